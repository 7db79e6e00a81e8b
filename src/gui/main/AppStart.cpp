#include "gui/main/AppStart.h"

#include "core/settings/DataPaths.h"
#include "core/settings/DataRootSeed.h"
#include "gui/main/SelfTestMessenger.h"
#include "gui/main/ShellResources.h"
#include "gui/main/Tform_splash.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/services/AppContext.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimer>
#include <cstring>
#include <memory>

namespace vtx::gui {

bool outra_instancia = false;

namespace {

constexpr const char* kFileVersion = "2.9.5.830";

std::filesystem::path toPath(const QString& s)
{
    const QByteArray u = s.toUtf8();
    return pathFromUtf8(std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

void setDataFolders()
{
    setDefaultDataRoot(toPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Brenmoor/Vantrix Studio")));
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty())
        setDefaultDocuments(toPath(docs + QStringLiteral("/Vantrix Studio")));
}

// A lock in the temporary folder stands for "a main window already exists".
std::unique_ptr<QLockFile> noteOtherInstance()
{
    auto lock = std::make_unique<QLockFile>(
        QDir::temp().filePath(QStringLiteral("vantrix-studio-%1.lock").arg(qEnvironmentVariable("USER"))));
    lock->setStaleLockTime(0);
    outra_instancia = !lock->tryLock(0);
    return lock;
}

// True only for a base that opens and whose results tables (those with a CONCURSO column; the base
// also keeps its schema version) hold no row; an unreadable base is left alone.
bool resultsBaseIsEmpty(const std::filesystem::path& file)
{
    const QString name = QStringLiteral("vtx_seed_check");
    bool empty = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QString::fromStdString(pathToUtf8(file)));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QStringList tables;
            QSqlQuery list(db);
            if (list.exec(QStringLiteral("SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS "
                                       "(SELECT 1 FROM pragma_table_info(m.name) WHERE name = 'CONCURSO')")))
                while (list.next())
                    tables << list.value(0).toString();
            empty = !tables.isEmpty();
            for (const QString& t : tables) {
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("SELECT EXISTS(SELECT 1 FROM \"%1\")").arg(t)) || !q.next()
                    || q.value(0).toInt() != 0) {
                    empty = false;
                    break;
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return empty;
}

// An installed program (the Debian package) keeps its data under share/vantrix-studio; a user's
// data root is made from it on first start and completed by later versions. Failures leave the
// installed-files check below to name what is missing.
void seedFromInstalledData(const std::filesystem::path& root)
{
    if (root.empty())
        return;
    try {
        seedDataRoot(installedDataDir(toPath(QCoreApplication::applicationDirPath())), root, resultsBaseIsEmpty);
    } catch (const std::exception&) {
    }
}

} // namespace

std::optional<QString> installedFilesProblem(const std::filesystem::path& dataRoot)
{
    const auto missing = firstMissingInstalledFile(dataRoot);
    if (!missing)
        return std::nullopt;
    QString text = QString::fromStdString(missingInstalledFileMessage(*missing));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

int checkInstalledFiles(
    const std::filesystem::path& dataRoot, const std::function<void(const QString&)>& warn)
{
    const auto problem = installedFilesProblem(dataRoot);
    if (!problem)
        return 0;
    if (warn)
        warn(*problem);
    return 1;
}

void fixFormats()
{
    // Brazilian Portuguese gives "," as decimal separator, "." for thousands and dd/MM/yyyy.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

int startApplication(int argc, char** argv)
{
    bool selfTest = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--self-test") == 0)
            selfTest = true;

    QApplication app(argc, argv);
    initShellResources();
    QApplication::setApplicationName(QStringLiteral("Vantrix Studio"));
    QApplication::setOrganizationName(QStringLiteral("Kestwell"));
    QApplication::setApplicationVersion(QString::fromLatin1(kFileVersion));

    fixFormats();
    const auto instanceLock = noteOtherInstance();

    installQtServices();
    // The self test runs unattended: messages are printed, never waited for.
    SelfTestMessenger selfTestMessenger;
    if (selfTest) {
        AppContext ctx = appContext();
        ctx.messenger = &selfTestMessenger;
        setAppContext(ctx);
    }
    applyShellLook(app);
    setDataFolders();

    auto splash = std::make_unique<Tform_splash>();
    splash->show();
    splash->setStatus(QStringLiteral("Carregando ..."), Qt::black, false);
    splash->setVersion(QStringLiteral("Versão: ") + QString::fromLatin1(kFileVersion));
    QApplication::processEvents();

    std::filesystem::path root;
    try {
        root = dataRoot();
    } catch (const std::exception&) {
    }
    seedFromInstalledData(root);
    const int check = checkInstalledFiles(root, [&](const QString& text) {
        splash->hide();
        if (selfTest) {
            selfTestMessenger.simple(
                nullptr, QString::fromUtf8(kAppTitle.data(), kAppTitle.size()), text, MsgKind::Error);
            return;
        }
        QMessageBox box(QMessageBox::Warning, QString::fromUtf8(kAppTitle.data(), kAppTitle.size()), text,
            QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    });
    if (check != 0)
        return check;

    // The results, statistics, print and pool databases, and the scratch in-memory one, are bound to
    // the data root for the whole run; the main thread keeps its connections open.
    Database::registerInstalled(root);
    try {
        for (const QString& name : { Database::kMain, Database::kStatistics, Database::kMemory })
            Database::connection(name);
    } catch (const std::exception& e) {
        splash->hide();
        messenger().simple(nullptr, QString::fromUtf8(kAppTitle.data(), kAppTitle.size()),
            QStringLiteral("Não foi possível abrir as bases de dados do programa.\r\n")
                + QString::fromUtf8(e.what()),
            MsgKind::Error);
        return 1;
    }

    Tvantrix_principal window(splash.get());
    showMainWindow(window);
    QTimer::singleShot(500, splash.get(), [&splash] { splash.reset(); });

    QStringList args = QCoreApplication::arguments().mid(1);
    args.removeAll(QStringLiteral("--self-test"));
    std::optional<QSize> screen;
    // The unattended self test must not leave settings behind (the resolution warning writes one).
    if (!selfTest && window.screen())
        screen = window.screen()->size();
    window.afterShow(args, screen);

    if (selfTest) {
        QApplication::processEvents();
        return 0;
    }
    return app.exec();
}

} // namespace vtx::gui
