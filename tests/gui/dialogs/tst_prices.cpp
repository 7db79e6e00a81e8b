// The prices dialog and the custom game's window: what they show, what "OK" writes, and that the
// other way out writes nothing.

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/settings/TVTXINI.h"
#include "gui/dialogs/Tform_config_cartao.h"
#include "gui/dialogs/Tform_personalizador.h"
#include "support/FakeServices.h"
#include "support/TempSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

using namespace vtx::gui;

namespace {
QByteArray bytesOf(const std::filesystem::path& p)
{
    QFile f(QString::fromStdString(p.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestPrices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void groupsAndItems()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        Tform_config_cartao dialog(settings.file());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configuração Parâmetros Jogos"));
        auto* tree = dialog.propertyList();
        const QList<QPair<QString, int>> expected { { QStringLiteral("Mega Sena"), 15 },
            { QStringLiteral("Dupla Sena 1 e 2"), 10 }, { QStringLiteral("Lotofácil"), 6 },
            { QStringLiteral("Lotomania"), 1 }, { QStringLiteral("Quina"), 11 },
            { QStringLiteral("Timemania"), 1 }, { QStringLiteral("Dia de Sorte"), 10 },
            { QStringLiteral("Super Sete"), 15 }, { QStringLiteral("Milionária"), 1 } };
        QCOMPARE(tree->topLevelItemCount(), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(tree->topLevelItem(i)->text(0), expected[i].first);
            QCOMPARE(tree->topLevelItem(i)->childCount(), expected[i].second);
        }
        QVERIFY(dialog.item(QStringLiteral("Mega Sena"), QStringLiteral("06 Números R$")));
        QVERIFY(dialog.item(QStringLiteral("Mega Sena"), QStringLiteral("20 Números R$")));
        QVERIFY(dialog.item(QStringLiteral("Quina"), QStringLiteral("05 Números R$")));
        QVERIFY(dialog.item(QStringLiteral("Lotomania"), QStringLiteral("50 Números R$")));
        QVERIFY(dialog.item(QStringLiteral("Super Sete"), QStringLiteral("21 Números R$")));
        // Stored texts are shown unchanged.
        const vtx::TVTXINI ini(settings.file());
        QCOMPARE(dialog.item(QStringLiteral("Mega Sena"), QStringLiteral("06 Números R$"))->text(1),
            QString::fromStdString(ini.ReadString("Mega Sena", "6", "?")));
    }

    void shownTextsAndMonthPrizeDefault()
    {
        vtxtest::FakeServices fakes;
        QTemporaryDir dir;
        const auto file = vtxtest::TempSettings::emptyIn(dir);
        vtx::TVTXINI(file).WriteString("Quina", "7", "abc");
        Tform_config_cartao dialog(file);
        QCOMPARE(dialog.item(QStringLiteral("Quina"), QStringLiteral("07 Números R$"))->text(1),
            QStringLiteral("abc"));
        QCOMPARE(dialog.item(QStringLiteral("Quina"), QStringLiteral("08 Números R$"))->text(1), QString());
        QCOMPARE(dialog.item(QStringLiteral("Dia de Sorte"), QStringLiteral("Valor Mês"))->text(1),
            QStringLiteral("2,50"));
    }

    void okWritesEveryItemAndEmptyReadsZero()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        Tform_config_cartao dialog(settings.file());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // Type a new Dupla Sena price through the item editor.
        auto* tree = dialog.propertyList();
        auto* dupla = dialog.item(QStringLiteral("Dupla Sena 1 e 2"), QStringLiteral("07 Números R$"));
        tree->setCurrentItem(dupla);
        tree->editItem(dupla, 1);
        auto* editor = tree->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("19,25"));

        dialog.item(QStringLiteral("Mega Sena"), QStringLiteral("06 Números R$"))->setText(1, QString());
        dialog.item(QStringLiteral("Timemania"), QStringLiteral("10 Números R$"))
            ->setText(1, QStringLiteral("4,00"));
        dialog.item(QStringLiteral("Dia de Sorte"), QStringLiteral("Valor Mês"))
            ->setText(1, QStringLiteral("3,00"));
        dialog.findChild<QPushButton*>(QStringLiteral("botao_ok"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const vtx::TVTXINI ini(settings.file());
        QVERIFY(ini.ValueExists("Mega Sena", "6"));
        QCOMPARE(ini.ReadString("Mega Sena", "6", "?"), std::string());
        QCOMPARE(ini.ReadFloat("Mega Sena", "6", 0.0), 0.0);
        vtx::TInfoJogo mega(settings.file());
        mega.Load(vtx::kMegaSena, 0);
        QCOMPARE(mega.Preco(6), 0.0);
        // Both Dupla Sena draws read the one section.
        QCOMPARE(ini.ReadFloat("Dupla Sena 2", "7", 0.0), 19.25);
        QCOMPARE(ini.ReadFloat("Dupla Sena 1", "7", 0.0), 19.25);
        QCOMPARE(ini.ReadFloat("TimeMania", "10", 0.0), 4.0);
        QCOMPARE(ini.ReadFloat("Dia de Sorte", "PREMIACAO_MES", 0.0), 3.0);
    }

    void impossiblePricesAreRefused()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        const QByteArray before = bytesOf(settings.file());
        Tform_config_cartao dialog(settings.file());
        auto* quina = dialog.item(QStringLiteral("Quina"), QStringLiteral("07 Números R$"));
        for (const QString& typed : { QStringLiteral("abc"), QStringLiteral("0,00"), QStringLiteral("-5") }) {
            quina->setText(1, typed);
            dialog.findChild<QPushButton*>(QStringLiteral("botao_ok"))->click();
            QVERIFY(dialog.result() != int(QDialog::Accepted));
            QVERIFY2(fakes.messenger.last().text.contains(QStringLiteral("Quina, 07 Números R$")),
                qPrintable(fakes.messenger.last().text));
            QCOMPARE(bytesOf(settings.file()), before);
        }
        // Brazilian amounts are read as such: "R$ 1.500,00" is one thousand five hundred reais.
        quina->setText(1, QStringLiteral("R$ 1.500,00"));
        dialog.findChild<QPushButton*>(QStringLiteral("botao_ok"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(vtx::TVTXINI(settings.file()).ReadFloat("Quina", "7", 0.0), 1500.0);
    }

    void customGameRefusesAGameThatCannotExist()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        const QByteArray before = bytesOf(settings.file());
        Tform_personalizador window(settings.file());
        window.show();
        auto spin = [&](const char* name) { return window.findChild<QSpinBox*>(QString::fromLatin1(name)); };
        spin("pers_inicio")->setValue(30);
        spin("pers_fim")->setValue(10);
        window.findChild<QPushButton*>(QStringLiteral("botao_ok"))->click();
        QVERIFY(window.isVisible());
        QVERIFY2(fakes.messenger.last().text.contains(QStringLiteral("deve ser maior que o Inicio")),
            qPrintable(fakes.messenger.last().text));
        QCOMPARE(bytesOf(settings.file()), before);
        spin("pers_inicio")->setValue(1);
        spin("pers_fim")->setValue(10);
        spin("pers_dezenas")->setValue(5);
        spin("pers_maxdez")->setValue(12); // more numbers than the board has
        window.findChild<QPushButton*>(QStringLiteral("botao_ok"))->click();
        QVERIFY(window.isVisible());
        QCOMPARE(bytesOf(settings.file()), before);
    }

    void cancelWritesNothing()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        const QByteArray before = bytesOf(settings.file());
        Tform_config_cartao dialog(settings.file());
        dialog.show();
        dialog.item(QStringLiteral("Quina"), QStringLiteral("05 Números R$"))
            ->setText(1, QStringLiteral("99"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(bytesOf(settings.file()), before);
    }

    void customGameWindow()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        {
            vtx::TVTXINI ini(settings.file());
            ini.WriteInteger("Personalizado", "inicio", 0);
            ini.WriteInteger("Personalizado", "fim", 40);
            ini.WriteInteger("Personalizado", "prem_inicio", 3);
            ini.WriteInteger("Personalizado", "prem_fim", 5);
            ini.WriteInteger("Personalizado", "dezena", 5);
            ini.WriteInteger("Personalizado", "max", 12);
            ini.WriteBool("Personalizado", "showcaixa", true);
        }
        Tform_personalizador window(settings.file());
        QVERIFY(window.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window.windowFlags() & Qt::Tool, Qt::Tool);
        window.show();
        auto spin = [&](const char* name) { return window.findChild<QSpinBox*>(QString::fromLatin1(name)); };
        QCOMPARE(spin("pers_inicio")->value(), 0);
        QCOMPARE(spin("pers_fim")->value(), 40);
        QCOMPARE(spin("pers_cart_inicio")->value(), 3);
        QCOMPARE(spin("pers_cart_fim")->value(), 5);
        QCOMPARE(spin("pers_dezenas")->value(), 5);
        QCOMPARE(spin("pers_maxdez")->value(), 12);
        QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("show_caixa"))->isChecked());
        QCOMPARE(spin("pers_inicio")->minimum(), 0);
        QCOMPARE(spin("pers_fim")->minimum(), 1);
        QCOMPARE(spin("pers_maxdez")->maximum(), 99);

        // "Fechar" writes nothing.
        const QByteArray before = bytesOf(settings.file());
        spin("pers_fim")->setValue(70);
        window.findChild<QPushButton*>(QStringLiteral("botao_fechar"))->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(bytesOf(settings.file()), before);

        // Showing again reloads; "OK" writes the seven keys and closes.
        window.show();
        QCOMPARE(spin("pers_fim")->value(), 40);
        spin("pers_fim")->setValue(80);
        spin("pers_maxdez")->setValue(15);
        window.findChild<QCheckBox*>(QStringLiteral("show_caixa"))->setChecked(false);
        window.findChild<QPushButton*>(QStringLiteral("botao_ok"))->click();
        QVERIFY(!window.isVisible());
        const vtx::TVTXINI ini(settings.file());
        QCOMPARE(ini.ReadInteger("Personalizado", "fim", -1), 80);
        QCOMPARE(ini.ReadInteger("Personalizado", "max", -1), 15);
        QCOMPARE(ini.ReadInteger("Personalizado", "inicio", -1), 0);
        QCOMPARE(ini.ReadInteger("Personalizado", "prem_inicio", -1), 3);
        QCOMPARE(ini.ReadBool("Personalizado", "showcaixa", true), false);
    }
};

QTEST_MAIN(TestPrices)
#include "tst_prices.moc"
