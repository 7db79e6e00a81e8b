#include "gui/main/ShellResources.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initShellResourcesGlobal()
{
    Q_INIT_RESOURCE(shell_resources);
}

namespace vtx::gui {

void initShellResources()
{
    static const bool done = [] {
        initShellResourcesGlobal();
        return true;
    }();
    (void)done;
}

QString shellStyleSheet()
{
    initShellResources();
    QFile qss(QStringLiteral(":/vantrix.qss"));
    if (!qss.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(qss.readAll());
}

namespace {

// The wheel over a box the user never clicked belongs to the page under it: a filter list scrolled
// with the wheel must not change the filters' values on the way.
class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if ((qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) && !w->hasFocus()) {
                // Ignored, the event travels on to the parent, which scrolls.
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The editors' context menu: the Brazilian Portuguese catalogue of the editor component leaves it
// out, so the program carries its few words itself.
class EditorMenuTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
        int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "QsciScintilla") != 0 || !sourceText)
            return {};
        static const QHash<QByteArray, QString> words = {
            { QByteArrayLiteral("&Undo"), QStringLiteral("&Desfazer") },
            { QByteArrayLiteral("&Redo"), QStringLiteral("&Refazer") },
            { QByteArrayLiteral("Cu&t"), QStringLiteral("Recor&tar") },
            { QByteArrayLiteral("&Copy"), QStringLiteral("&Copiar") },
            { QByteArrayLiteral("&Paste"), QStringLiteral("Co&lar") },
            { QByteArrayLiteral("Delete"), QStringLiteral("Excluir") },
            { QByteArrayLiteral("Select All"), QStringLiteral("Selecionar Tudo") },
            { QByteArrayLiteral("Select all"), QStringLiteral("Selecionar tudo") },
        };
        return words.value(QByteArray(sourceText));
    }
};

// Qt's own dialogs and menus (file dialogs, print dialogs, the editors' context menu) in Brazilian
// Portuguese: Qt's translations where Qt keeps them, else beside the program (a Windows install).
void installTranslations(QApplication& app)
{
    const QStringList folders = { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QStringLiteral("/usr/share/qt6/translations") };
    app.installTranslator(new EditorMenuTranslator(&app));
    for (const char* name : { "qtbase_pt_BR", "qscintilla_pt_br" }) {
        auto* translator = new QTranslator(&app);
        bool loaded = false;
        for (const QString& folder : folders)
            if ((loaded = translator->load(QString::fromLatin1(name), folder)))
                break;
        if (loaded)
            app.installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace

void applyShellLook(QApplication& app)
{
    installTranslations(app);
    app.setStyleSheet(shellStyleSheet());
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/vantrix.svg")));
    app.installEventFilter(new WheelGuard(&app));
}

} // namespace vtx::gui
