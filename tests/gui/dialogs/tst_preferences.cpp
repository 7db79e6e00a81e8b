// The preferences dialog: what it shows, what "OK" writes (with the cuts of its limits), and that
// cancelling writes nothing.

#include "core/settings/TVTXINI.h"
#include "gui/dialogs/Tform_config.h"
#include "support/FakeServices.h"
#include "support/TempSettings.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace vtx::gui;

namespace {
QByteArray bytesOf(const std::filesystem::path& p)
{
    QFile f(QString::fromStdString(p.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void typeInto(QSpinBox* spin, const QString& text)
{
    auto* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}
} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void averageIsCutToItsLimits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("0 vira 1") << QStringLiteral("0") << 1;
        QTest::newRow("75 vira 50") << QStringLiteral("75") << 50;
        QTest::newRow("dentro") << QStringLiteral("12") << 12;
        QTest::newRow("limite") << QStringLiteral("50") << 50;
    }
    void averageIsCutToItsLimits()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        Tform_config dialog(settings.file());
        dialog.show();
        typeInto(child<QSpinBox>(&dialog, "media_rateio"), typed);
        child<QPushButton>(&dialog, "botao_ok")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(vtx::TVTXINI(settings.file()).ReadInteger("config", "media_rateio", -1), stored);
    }

    void okWritesAllSevenKeys()
    {
        vtxtest::FakeServices fakes;
        QTemporaryDir dir;
        const auto file = vtxtest::TempSettings::emptyIn(dir);
        Tform_config dialog(file);
        // An empty file shows the defaults.
        QVERIFY(child<QCheckBox>(&dialog, "ativar_numerolinhas")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "ativar_marcador")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "ativar_atualizacao")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "tipo_layout_0")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "tipo_visual_0")->isChecked());
        QCOMPARE(child<QSpinBox>(&dialog, "media_rateio")->value(), 5);
        QCOMPARE(child<QLineEdit>(&dialog, "texto_rodape_impressao")->text(), QString());

        child<QCheckBox>(&dialog, "ativar_numerolinhas")->setChecked(false);
        child<QCheckBox>(&dialog, "ativar_marcador")->setChecked(false);
        child<QCheckBox>(&dialog, "ativar_atualizacao")->setChecked(false);
        child<QRadioButton>(&dialog, "tipo_layout_2")->click();
        child<QRadioButton>(&dialog, "tipo_visual_1")->click();
        // The footer takes at most 53 characters.
        QTest::keyClicks(child<QLineEdit>(&dialog, "texto_rodape_impressao"), QString(60, QLatin1Char('x')));
        typeInto(child<QSpinBox>(&dialog, "media_rateio"), QStringLiteral("9"));

        QSignalSpy applied(&dialog, &Tform_config::applied);
        child<QPushButton>(&dialog, "botao_ok")->click();
        QCOMPARE(applied.count(), 1);

        const vtx::TVTXINI ini(file);
        QCOMPARE(ini.ReadBool("config", "mostrarlinhas", true), false);
        QCOMPARE(ini.ReadBool("config", "ativarmarcador", true), false);
        QCOMPARE(ini.ReadBool("config", "ativaratualizacao", true), false);
        QCOMPARE(ini.ReadInteger("config", "tipo_layout", -1), 2);
        QCOMPARE(ini.ReadInteger("config", "estilo_layout", -1), 1);
        QCOMPARE(ini.ReadString("config", "texto_rodape", ""), std::string(53, 'x'));
        QCOMPARE(ini.ReadInteger("config", "media_rateio", -1), 9);
        QCOMPARE(ini.ReadSection("config").size(), std::size_t(7));

        // Opening again shows what was written.
        Tform_config again(file);
        QVERIFY(!child<QCheckBox>(&again, "ativar_marcador")->isChecked());
        QVERIFY(child<QRadioButton>(&again, "tipo_layout_2")->isChecked());
        QCOMPARE(child<QSpinBox>(&again, "media_rateio")->value(), 9);
    }

    void cancelAndEscapeWriteNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelAndEscapeWriteNothing()
    {
        QFETCH(bool, escape);
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        const QByteArray before = bytesOf(settings.file());
        Tform_config dialog(settings.file());
        dialog.show();
        child<QCheckBox>(&dialog, "ativar_numerolinhas")->setChecked(false);
        child<QRadioButton>(&dialog, "tipo_visual_2")->click();
        typeInto(child<QSpinBox>(&dialog, "media_rateio"), QStringLiteral("33"));
        QSignalSpy applied(&dialog, &Tform_config::applied);
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            child<QPushButton>(&dialog, "botao_cancelar")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(applied.count(), 0);
        QCOMPARE(bytesOf(settings.file()), before);
    }

    void storedLayoutBeyondTheEntriesIsKept()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        vtx::TVTXINI(settings.file()).WriteInteger("config", "tipo_layout", 7);
        Tform_config dialog(settings.file());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("tipo_layout_%1").arg(i))->isChecked());
        child<QPushButton>(&dialog, "botao_ok")->click();
        QCOMPARE(vtx::TVTXINI(settings.file()).ReadInteger("config", "tipo_layout", -1), 7);
    }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
