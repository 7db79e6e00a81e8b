// Plugins end to end with the example plugins built from plugins/: the manager's state and errors,
// installation from a file and from the command line, the "Plugins" menu with the commands and the
// "Sobre" box, refused plugins moved aside, a pending ".~pvt" update, deactivation and removal through
// "Aplicar", and installation and update from the repository of a real vantrix-results-service.

#include "core/settings/TVTXINI.h"
#include "gui/dialogs/plugins/TFormGerenciarPlugin.h"
#include "gui/dialogs/plugins/TFormRepositorioPlugins.h"
#include "gui/editor/BetEditor.h"
#include "gui/main/AppStart.h"
#include "gui/main/Tform_splash.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/pages/ModulePage.h"
#include "gui/plugins/PluginHost.h"
#include "gui/plugins/TKWPluginManager.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QScopeGuard>
#include <QtTest>

using namespace vtx::gui;

namespace {

// Id of the conferir_ultimo example plugin; it names the settings group "Plugins/<id>/..." where
// the manager keeps FileName, Active and Uninstall.
const QString kConferirId = QStringLiteral("{8B0F3C52-6A1D-4E7B-9C2A-3F5D1E7A9B01}");
// Id of the exportar_editor example plugin, used as a key in the same settings groups.
const QString kExportarId = QStringLiteral("{3E9A7D14-2B6C-4F80-A1D5-7C0B9E4F6A02}");

// Absolute path of an example plugin built beside the staged data, e.g. built("nivel14") gives
// "<staged>/../plugins/nivel14.pvt" with the ".." resolved; VTX_STAGED_DATA is pasted into the
// literal at compile time.
QString built(const char* name)
{
    return QDir(QStringLiteral(VTX_STAGED_DATA "/../plugins")).absoluteFilePath(QLatin1String(name) + QStringLiteral(".pvt"));
}

// Runs fn and returns the message of a PluginError it throws, or an empty string when nothing is
// thrown; any other exception type is not caught here.
QString errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const PluginError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

// Each test starts from a fresh data root, settings file and set of PluginHost hooks made by
// init() and undone by cleanup().
class TestPlugins : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    // Copy of the staged data; its root holds the Plugins folder and the main database used by
    // each window.
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    // Temporary directory holding estado.ini; it has to outlive store, which writes into it.
    std::unique_ptr<QTemporaryDir> settingsDir;
    // Settings given to PluginHost and to each manager, so managers and windows of one test read
    // the same plugin state.
    std::unique_ptr<QSettings> store;
    QStringList waitedOn; // the splash text at every pause
    // Points at the splash of a test that drives PluginHost::iniciar; while null, the wait hook
    // records an empty string.
    Tform_splash* splash = nullptr;
    // URLs sent to the open-url hook, in order.
    QStringList opened;
    // Number of restart requests seen by the restart hook.
    int restarts = 0;

    // Ends with a slash, so callers append file names directly.
    QString folder() const { return data->root() + QStringLiteral("/Plugins/"); }

    // Sets the four values the manager needs before it can list or install; managerErrorsAndState
    // shows the error raised when each one is missing.
    void configure(TKWPluginManager& m)
    {
        m.setSoftwareName(QStringLiteral("Vantrix Studio"));
        m.setFolder(folder());
        m.setMask(QStringLiteral("*.pvt"));
        m.setStore(store.get());
    }

    // Finds an action by object name and returns null if there is none, so callers check the
    // result before they use it.
    QAction* find(Tvantrix_principal& w, const QString& name)
    {
        return w.findChild<QAction*>(name);
    }

private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real folders. A missing example plugin
    // skips the whole suite.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!QFileInfo::exists(built("conferir_ultimo")))
            QSKIP("the example plugins were not built");
    }

    // The database of the new data root is registered before any window opens. The hooks capture
    // this, so they record into the members reset just below. outra_instancia is cleared so that
    // startup acts as the only running copy.
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
        vtx::Database::registerInstalled(data->root().toStdString());
        settingsDir = std::make_unique<QTemporaryDir>();
        store = std::make_unique<QSettings>(settingsDir->filePath(QStringLiteral("estado.ini")), QSettings::IniFormat);
        PluginHost::setStore(store.get());
        waitedOn.clear();
        opened.clear();
        restarts = 0;
        PluginHost::setWait([this](int) { waitedOn << (splash ? splash->status() : QString()); });
        PluginHost::setOpenUrl([this](const QString& url) { opened << url; });
        PluginHost::setRestart([this](Tvantrix_principal*) { ++restarts; });
        outra_instancia = false;
    }

    // Hooks and the store pointer are cleared before the objects they reach are destroyed; the
    // store is reset before its directory is removed.
    void cleanup()
    {
        PluginHost::setStore(nullptr);
        PluginHost::setWait({});
        PluginHost::setOpenUrl({});
        PluginHost::setRestart({});
        store.reset();
        settingsDir.reset();
        data.reset();
        fakes.reset();
    }

    // The errors follow the order in which the settings are checked: software name first, then the
    // folder, then the mask. Commands fails until a plugin has been loaded.
    void managerErrorsAndState()
    {
        TKWPluginManager m;
        QCOMPARE(errorOf([&] { m.IsActive(kConferirId); }), QStringLiteral("Define Software Root Key"));
        m.setSoftwareName(QStringLiteral("Vantrix Studio"));
        m.setStore(store.get());
        // List and Install check the folder before the mask, so both report the blank folder here.
        QCOMPARE(errorOf([&] { m.List(); }), QStringLiteral("DirPlugins is blank"));
        QCOMPARE(errorOf([&] { m.Install(built("conferir_ultimo"), true); }), QStringLiteral("DirPlugins is blank"));
        m.setFolder(folder());
        QCOMPARE(errorOf([&] { m.List(); }), QStringLiteral("Please define extension plugin"));
        QCOMPARE(errorOf([&] { m.Commands(); }), QStringLiteral("Not Actions. Call function LoadPlugin first"));
        m.setMask(QStringLiteral("*.pvt"));

        // A plugin without the "Active" value counts as active.
        QVERIFY(m.IsActive(kConferirId));
        QVERIFY(!m.IsInstalled(kConferirId));
        // The install goes through a ".instalando" subfolder, which holds no copy of the file
        // afterwards.
        QVERIFY(m.Install(built("conferir_ultimo"), false));
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral(".instalando/conferir_ultimo.pvt")));
        // Listing reads the name, version number, interface level and icon from the plugin file
        // itself.
        const TKWPluginList listed = m.List();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().name, QStringLiteral("Conferir Último Concurso"));
        QCOMPARE(listed.first().versionNumber, 1);
        QCOMPARE(listed.first().interfaceLevel, 15);
        QVERIFY(!listed.first().icon.isNull());
        QVERIFY(m.IsInstalled(kConferirId));
        QVERIFY(m.IsInstalledFile(built("conferir_ultimo")));
        // The store keeps the plugin's file name, relative to the folder, under its id.
        QCOMPARE(store->value(QStringLiteral("Plugins/%1/FileName").arg(kConferirId)).toString(), QStringLiteral("conferir_ultimo.pvt"));

        // LoadPlugin takes a name relative to the plugins folder and fills the command list that
        // Commands returns.
        QVERIFY(m.LoadPlugin(QStringLiteral("conferir_ultimo.pvt")));
        QCOMPARE(m.Commands().size(), 1);
        QCOMPARE(m.Commands().first().caption, QStringLiteral("Conferir último concurso"));
        // Only files of the plugins folder are loaded.
        QVERIFY(!m.LoadPlugin(QStringLiteral("../conferir_ultimo.pvt")));
        // An absolute path outside the folder is refused as well.
        QVERIFY(!m.LoadPlugin(built("exportar_editor")));

        // Deactivate and Activate switch the Active value in the store, and IsActive reads it
        // back.
        m.Deactivate(kConferirId);
        QVERIFY(!m.IsActive(kConferirId));
        m.Activate(kConferirId);
        QVERIFY(m.IsActive(kConferirId));
        // Marked for removal: the next listing deletes the file and the plugin is no longer installed.
        m.MarkUninstall(kConferirId);
        QVERIFY(m.IsMarkedUninstall(kConferirId));
        QVERIFY(!m.IsInstalled(kConferirId));
        // The listing is what deletes the marked file, so the plugin disappears from both the list
        // and the folder.
        QVERIFY(m.List().isEmpty());
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.pvt")));
        // A plugin for another interface level is not installed.
        QVERIFY(!m.Install(built("nivel14"), true));
        // The refused file is not copied into the folder.
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("nivel14.pvt")));
    }

    // The first window installs the plugin and is destroyed; the second, built afterwards, stands
    // for the next start and builds the plugin menu.
    void fileInstallMenuCommandAndAbout()
    {
        {
            Tvantrix_principal w;
            QAction* g1 = find(w, QStringLiteral("menu_gerenciar_plugins"));
            QVERIFY(g1 && g1->isEnabled());
            // The form works on the PluginHost that belongs to w.
            TFormGerenciarPlugin form(*PluginHost::instance(&w), &w);
            QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LblLbTotalPlugins"))->text(), QStringLiteral("Total de Plugin(s): 0"));
            // The fake file dialog returns the built plugin, and the caption check confirms which
            // dialog asked for it.
            fakes->fileDialogs.setNextFileName(built("conferir_ultimo"));
            form.instalarViaArquivo();
            QCOMPARE(fakes->fileDialogs.captions().last(), QStringLiteral("Instalar Plugin"));
            QCOMPARE(fakes->messenger.last().title, QStringLiteral("Instalação Plugin"));
            QCOMPARE(fakes->messenger.last().text,
                QStringLiteral("O Plugin Conferir Último Concurso foi instalado com sucesso. É necessário reiniciar o sistema "
                               "para concluir a instalação\n\nVersão: 1.0\n\nDescrição: Confere as apostas da página mostrada com "
                               "o último concurso guardado do jogo da página.\n\nDesenvolvedor: Brenmoor"));
            QCOMPARE(form.grade()->rowCount(), 1);
            QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LblLbTotalPlugins"))->text(), QStringLiteral("Total de Plugin(s): 1"));
            QVERIFY(QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.pvt")));

            // Installing the same file again ends in a Notice and no second row.
            fakes->fileDialogs.setNextFileName(built("conferir_ultimo"));
            form.instalarViaArquivo();
            QCOMPARE(fakes->messenger.last().kind, MsgKind::Notice);
            QVERIFY(fakes->messenger.last().text.startsWith(QStringLiteral("Este plugin já está instalado no sistema.")));
        }

        // The next start loads it into the menu.
        {
            // Stores Mega Sena contest 2750, so the command has a last contest to compare the bets
            // with.
            QSqlDatabase db = vtx::Database::connection(vtx::Database::kMain);
            vtx::ContestRow row;
            row.table = "mega_sena";
            row.concurso = 2750;
            row.data = "10/12/2026";
            row.dezenas = "04 18 27 33 41 58";
            vtx::ResultsWriter::upsert(db, { row });
        }
        Tvantrix_principal w;
        // Plugin submenus are named menu_plugin_<index> and their commands
        // plugin_<index>_comando_<n>, counted from zero.
        auto* sub = w.findChild<QMenu*>(QStringLiteral("menu_plugin_0"));
        QVERIFY(sub);
        QCOMPARE(sub->title(), QStringLiteral("Conferir Último Concurso"));
        QAction* command = find(w, QStringLiteral("plugin_0_comando_0"));
        QVERIFY(command);
        QCOMPARE(command->text(), QStringLiteral("Conferir último concurso"));
        QVERIFY(!command->icon().isNull());

        w.showPage(0);
        // Against 04 18 27 33 41 58 the first bet has 6 hits, the second shares only 04 (1 hit)
        // and the third shares 18 27 33 41 58 (5 hits); the expected message counts one bet for
        // each of these.
        w.page(0)->currentEditor()->setText(QStringLiteral("04 18 27 33 41 58\n01 02 03 04 05 06\n18 27 33 41 58 60"));
        fakes->messenger.clear();
        command->trigger();
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Conferir Último Concurso"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Mega Sena - Concurso 2750 (10/12/2026): 04 18 27 33 41 58\n\nApostas conferidas: 3\n6 acertos: 1\n"
                           "5 acertos: 1\n1 acerto: 1\n"));

        // Queues a reply for the fake messenger before the About box opens; after the box exactly
        // one URL, the plugin's help page, has reached the open-url hook.
        fakes->messenger.enqueue(200);
        find(w, QStringLiteral("plugin_0_sobre"))->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Conferir Último Concurso"));
        QVERIFY(fakes->messenger.last().text.startsWith(QStringLiteral("Versão: 1.0\n\nDescrição: Confere")));
        QVERIFY(fakes->messenger.last().text.endsWith(QStringLiteral("\n\nDesenvolvedor: Brenmoor")));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Success);
        QCOMPARE(fakes->messenger.last().links.first().caption, QStringLiteral("Ajuda / Suporte"));
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().endsWith(QStringLiteral("/plugins/conferir-ultimo-concurso")));
    }

    // Starting with a file argument installs it before loading. The wait hook records the splash
    // text at each pause: one before the install and one after it.
    void commandLineInstallAndExportCommand()
    {
        Tform_splash s;
        splash = &s;
        {
            PluginHost host(nullptr, &s);
            host.iniciar({ built("exportar_editor") });
            QCOMPARE(waitedOn,
                QStringList({ QStringLiteral("Instalando plugin exportar_editor.pvt"), QStringLiteral("Plugin instalado com sucesso ") }));
            QCOMPARE(s.status(), QStringLiteral("Carregando plugin exportar_editor.pvt"));
            // arquivos holds the names of the loaded files, relative to the folder.
            QCOMPARE(host.arquivos(), QStringList { QStringLiteral("exportar_editor.pvt") });
        }
        // The modification time proves that the second start does not copy the file again.
        const QDateTime installed = QFileInfo(folder() + QStringLiteral("exportar_editor.pvt")).lastModified();
        waitedOn.clear();
        {
            PluginHost host(nullptr, &s);
            // A path that already lies in the plugins folder is reported as installed and not
            // copied.
            host.iniciar({ folder() + QStringLiteral("exportar_editor.pvt") });
            QCOMPARE(waitedOn.first(), QStringLiteral("O plugin exportar_editor.pvt já está instalado"));
        }
        QCOMPARE(QFileInfo(folder() + QStringLiteral("exportar_editor.pvt")).lastModified(), installed);
        // Cleared before the window is built, so later waits record an empty string instead of
        // reading the splash.
        splash = nullptr;

        Tvantrix_principal w;
        QAction* csv = find(w, QStringLiteral("plugin_0_comando_0"));
        QVERIFY(csv);
        QCOMPARE(csv->text(), QStringLiteral("Exportar para CSV"));
        QCOMPARE(find(w, QStringLiteral("plugin_0_comando_1"))->text(), QStringLiteral("Exportar para HTML"));
        w.showPage(0);
        w.page(0)->currentEditor()->setText(QStringLiteral("01 02 03 04 05 06\n07 08 09 10 11 12"));
        // The target lies under the data root, so cleanup removes it with everything else.
        const QString target = data->root() + QStringLiteral("/apostas.csv");
        fakes->fileDialogs.setNextFileName(target);
        csv->trigger();
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Spaces become semicolons and each line ends in CRLF, including the last one.
        QCOMPARE(f.readAll(), QByteArray("01;02;03;04;05;06\r\n07;08;09;10;11;12\r\n"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Success);
    }

    // Three kinds of refused file: a different interface level, sem_info, and a file that is not a
    // library.
    void refusedPluginsAreMovedAsideAndReported()
    {
        // No install has run yet, so the folder may not exist.
        QDir().mkpath(folder());
        QVERIFY(QFile::copy(built("nivel14"), folder() + QStringLiteral("nivel14.pvt")));
        QVERIFY(QFile::copy(built("sem_info"), folder() + QStringLiteral("sem_info.pvt")));
        QFile junk(folder() + QStringLiteral("lixo.pvt"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("não é uma biblioteca");
        junk.close();

        Tvantrix_principal w;
        QVERIFY(!w.findChild<QMenu*>(QStringLiteral("menu_plugin_0")));
        // Refused files are moved into this subfolder and not deleted.
        const QString failed = folder() + QStringLiteral("falhou/");
        for (const char* name : { "nivel14.pvt", "sem_info.pvt", "lixo.pvt" }) {
            QVERIFY2(QFileInfo::exists(failed + QLatin1String(name)), name);
            QVERIFY2(!QFileInfo::exists(folder() + QLatin1String(name)), name);
        }
        // The check is on the message's title, kind and the two file names nivel14.pvt and
        // lixo.pvt.
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Plugin"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Error);
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("nivel14.pvt")));
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("lixo.pvt")));
        TFormGerenciarPlugin form(*PluginHost::instance(&w), &w);
        // Refused files leave no row in the manager's grid.
        QCOMPARE(form.grade()->rowCount(), 0);

        // A second file of the same name does not overwrite the first one moved aside.
        QVERIFY(QFile::copy(built("nivel14"), folder() + QStringLiteral("nivel14.pvt")));
        // Building a second window repeats the startup scan, which gives the new copy a " (2)"
        // suffix because the folder already holds one of that name.
        Tvantrix_principal again;
        QVERIFY(QFileInfo::exists(failed + QStringLiteral("nivel14 (2).pvt")));
    }

    // A ".~pvt" file beside an installed plugin is an update waiting for the next start.
    void pendingUpdateReplacesThePlugin()
    {
        TKWPluginManager m;
        configure(m);
        QVERIFY(m.Install(built("conferir_ultimo"), true));
        QVERIFY(QFile::copy(built("conferir_ultimo_v2"), folder() + QStringLiteral("conferir_ultimo.~pvt")));

        // A second copy of the program leaves the update alone.
        Tform_splash s;
        splash = &s;
        // With another copy of the program marked as running, startup neither applies nor removes
        // the waiting file.
        outra_instancia = true;
        {
            PluginHost host(nullptr, &s);
            host.iniciar({});
        }
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.~pvt")));
        outra_instancia = false;
        waitedOn.clear();
        {
            PluginHost host(nullptr, &s);
            host.iniciar({});
            // Applying the update causes two pauses, one before and one after, and the loaded
            // plugin then reports version number 2.
            QCOMPARE(waitedOn,
                QStringList({ QStringLiteral("Atualizando plugin conferir_ultimo.~pvt"), QStringLiteral("Plugin atualizado com sucesso") }));
            QCOMPARE(host.plugins().size(), 1);
            QCOMPARE(host.plugins().first().versionNumber, 2);
        }
        splash = nullptr;
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.~pvt")));
        // ReadInfo reads the version string from the file that now sits under the plain ".pvt"
        // name.
        QCOMPARE(m.ReadInfo(folder() + QStringLiteral("conferir_ultimo.pvt")).version, QStringLiteral("2.0"));
    }

    void deactivateAndDeleteThroughApply()
    {
        {
            TKWPluginManager m;
            configure(m);
            QVERIFY(m.Install(built("conferir_ultimo"), true));
            // Two plugins give the grid two rows, and menu_plugin_1 shows that both were loaded.
            QVERIFY(m.Install(built("exportar_editor"), true));
        }
        {
            Tvantrix_principal w;
            QVERIFY(w.findChild<QMenu*>(QStringLiteral("menu_plugin_1")));
            // Runs when the manager opens modally from the menu action; the guard closes the
            // dialog even if a QVERIFY returns early, so trigger() is not left blocked.
            vtxtest::onNextModal([](QWidget* modal) {
                const auto closeAtEnd = qScopeGuard([modal] {
                    if (modal->isVisible())
                        modal->close();
                });
                auto* grid = modal->findChild<QTableWidget*>(QStringLiteral("NxGrdPlugins"));
                auto* ativar = modal->findChild<QPushButton*>(QStringLiteral("RzBtnAtivar"));
                auto* desativar = modal->findChild<QPushButton*>(QStringLiteral("RzBtnDesativar"));
                // Row 0 is active, so only Desativar is enabled; after the click the two buttons
                // swap.
                grid->selectRow(0);
                QVERIFY(!ativar->isEnabled() && desativar->isEnabled());
                desativar->click();
                QVERIFY(ativar->isEnabled() && !desativar->isEnabled());
                // Deleting row 1 asks for confirmation; Aplicar then saves the changes and asks
                // for a restart.
                grid->selectRow(1);
                vtxtest::clickButton(modal, QStringLiteral("RzBtnDeletar"));
                vtxtest::clickButton(modal, QStringLiteral("RzBtnAplicar"));
            });
            find(w, QStringLiteral("menu_gerenciar_plugins"))->trigger();
            // Aplicar asks for exactly one restart and sets the window's reiniciar_programa flag.
            QCOMPARE(restarts, 1);
            QVERIFY(w.reiniciar_programa);
            QVERIFY(fakes->messenger.contains(QStringLiteral("Plugin"),
                QStringLiteral("Ao remover este plugin, o arquivo será removido. Tem certeza que deseja continuar?")));
            QCOMPARE(fakes->messenger.last().text,
                QStringLiteral("Para que essas alterações tenham sucesso, o sistema vai ser programado para ser reniciado"));
        }
        // Writes pending values to disk and reads back what others wrote, so the checks see the
        // dialog's changes. Row 0 turned out to be conferir_ultimo and row 1 exportar_editor.
        store->sync();
        QCOMPARE(store->value(QStringLiteral("Plugins/%1/Active").arg(kConferirId)).toBool(), false);
        QCOMPARE(store->value(QStringLiteral("Plugins/%1/Uninstall").arg(kExportarId)).toBool(), true);

        // At the next start the inactive plugin keeps its file but gets no menu, and the file
        // marked for removal is deleted.
        Tvantrix_principal w;
        QVERIFY(!w.findChild<QMenu*>(QStringLiteral("menu_plugin_0")));
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.pvt")));
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("exportar_editor.pvt")));
        TFormGerenciarPlugin form(*PluginHost::instance(&w), &w);
        QCOMPARE(form.grade()->rowCount(), 1);
        // estados pairs each plugin id with its state, here the inactive state.
        QCOMPARE(form.estados().first(), qMakePair(kConferirId, int(TFormGerenciarPlugin::kInativo)));
    }

    // Needs a running service binary, or the test is skipped.
    void repositoryInstallAndUpdate()
    {
        const QString service = QStringLiteral(VTX_STAGED_DATA "/../src/service/vantrix-results-service");
        if (!QFileInfo(service).isExecutable())
            QSKIP("vantrix-results-service was not built");
        QTemporaryDir repo;
        // Writes the plugin files and the repositorio.json index. QFile::copy fails when the
        // destination exists, so the "||" accepts the exportar_editor copy left by an earlier
        // call.
        const auto publish = [&](const char* file, int versionId) {
            QFile::remove(repo.filePath(QStringLiteral("conferir_ultimo.pvt")));
            QVERIFY(QFile::copy(built(file), repo.filePath(QStringLiteral("conferir_ultimo.pvt"))));
            QVERIFY(QFile::copy(built("exportar_editor"), repo.filePath(QStringLiteral("exportar_editor.pvt")))
                || QFileInfo::exists(repo.filePath(QStringLiteral("exportar_editor.pvt"))));
            // Entry a has no price and shows as "Grátis". Entry b's price "19.9" shows as "R$
            // 19,90". version_id is the number that update checks compare.
            QJsonObject a { { QStringLiteral("guid"), kConferirId }, { QStringLiteral("name"), QStringLiteral("Conferir Último Concurso") },
                { QStringLiteral("description"), QStringLiteral("Confere o último concurso") }, { QStringLiteral("date"), QStringLiteral("2026-12-01") },
                { QStringLiteral("version"), versionId == 1 ? QStringLiteral("1.0") : QStringLiteral("2.0") },
                { QStringLiteral("version_id"), versionId }, { QStringLiteral("file"), QStringLiteral("conferir_ultimo.pvt") },
                { QStringLiteral("license_id"), QStringLiteral("1") }, { QStringLiteral("compatible_versions"), QStringLiteral("2.9") },
                { QStringLiteral("link_help"), QStringLiteral("https://ajuda.invalid/conferir") } };
            QJsonObject b { { QStringLiteral("guid"), kExportarId }, { QStringLiteral("name"), QStringLiteral("Exportar Editor") },
                { QStringLiteral("description"), QStringLiteral("Exporta") }, { QStringLiteral("date"), QStringLiteral("2026-12-01") },
                { QStringLiteral("version"), QStringLiteral("1.0") }, { QStringLiteral("version_id"), 1 },
                { QStringLiteral("file"), QStringLiteral("exportar_editor.pvt") }, { QStringLiteral("license_id"), QStringLiteral("2") },
                { QStringLiteral("price"), QStringLiteral("19.9") } };
            // Truncate makes a second publish replace the whole index.
            QFile index(repo.filePath(QStringLiteral("repositorio.json")));
            QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate));
            index.write(QJsonDocument(QJsonObject { { QStringLiteral("plugins"), QJsonArray { a, b } } }).toJson());
        };
        publish("conferir_ultimo", 1);

        QProcess server;
        // Port 0 lets the service choose a free port, which it reports on its first line of
        // output.
        server.start(service, { QStringLiteral("serve"), QStringLiteral("--db"), repo.filePath(QStringLiteral("r.db")),
                                  QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--quiet"),
                                  QStringLiteral("--plugins-dir"), repo.path() });
        QVERIFY(server.waitForStarted(10000));
        QByteArray line;
        // Collects output until a newline arrives; the port is everything after the first ':' of
        // that text, trimmed, so no colon may come before it.
        QTRY_VERIFY_WITH_TIMEOUT((line += server.readAllStandardOutput()).contains('\n'), 15000);
        const QString port = QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());

        Tvantrix_principal w;
        // Points the plugin repository setting of this window at the local service.
        w.iniConfig().WriteString("config", "servidor_plugins", "http://127.0.0.1:" + port.toStdString());
        TFormGerenciarPlugin form(*PluginHost::instance(&w), &w);
        bool checked = false;
        // The busy indicator of the listing is modal too: wait for the repository window.
        std::function<void(QWidget*)> drive = [&](QWidget* modal) {
            auto* repository = qobject_cast<TFormRepositorioPlugins*>(modal);
            if (!repository) {
                vtxtest::onNextModal(drive);
                return;
            }
            // A failed check must not leave the window open with the test waiting on it.
            const auto closeAtEnd = qScopeGuard([modal] { modal->close(); });
            QVERIFY(!repository->falhou());
            QCOMPARE(repository->lista().size(), 2);
            // Cards follow the order of the index: card_0 is conferir_ultimo and card_1 is
            // exportar_editor.
            QWidget* free = modal->findChild<QWidget*>(QStringLiteral("card_0"));
            QWidget* paid = modal->findChild<QWidget*>(QStringLiteral("card_1"));
            QVERIFY(free->findChild<QLabel*>(QStringLiteral("LblInformacao"))->text().endsWith(QStringLiteral(" | Grátis")));
            QVERIFY(paid->findChild<QLabel*>(QStringLiteral("LblInformacao"))->text().endsWith(QStringLiteral(" | Comercial R$ 19,90")));
            // The ISO date from the index appears as day/month/year.
            QCOMPARE(free->findChild<QLabel*>(QStringLiteral("LblVersao"))->text(), QStringLiteral("Versão: 1.0 - 01/12/2026"));
            auto* install = free->findChild<QToolButton*>(QStringLiteral("BtnInstalar"));
            QCOMPARE(install->toolTip(), QStringLiteral("Instala Plugin Conferir Último Concurso"));
            // After the install the same button's tooltip says that the plugin is already
            // installed.
            install->click();
            QCOMPARE(fakes->messenger.last().title, QStringLiteral("Instalação Plugin"));
            QCOMPARE(install->toolTip(), QStringLiteral("Plugin já instalado"));
            // The help button sends the entry's link_help to the open-url hook.
            free->findChild<QToolButton*>(QStringLiteral("BtnAjuda"))->click();
            checked = true;
        };
        vtxtest::onNextModal(drive);
        form.instalarViaRepositorio();
        // Proves that the checks in drive ran, so the test cannot pass without reaching the
        // repository window.
        QVERIFY(checked);
        QCOMPARE(opened, QStringList { QStringLiteral("https://ajuda.invalid/conferir") });
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.pvt")));
        QCOMPARE(form.grade()->rowCount(), 1);

        // The index still carries version_id 1, the installed version, so nothing is downloaded.
        form.atualizarPlugins();
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Todos os plugins já estão atualizados"));

        // With version_id 2 the update is saved as ".~pvt", to be applied at the next start as in
        // pendingUpdateReplacesThePlugin, while the grid already shows 2.0.
        publish("conferir_ultimo_v2", 2);
        form.atualizarPlugins();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Atualização Plugin"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("O Plugin Conferir Último Concurso foi atualizado com sucesso. É necessário reiniciar o sistema para "
                           "concluir a atualização\n\nVersão: 2.0\n\nData: 14/12/2026"));
        QVERIFY(QFileInfo::exists(folder() + QStringLiteral("conferir_ultimo.~pvt")));
        QCOMPARE(form.grade()->item(0, TFormGerenciarPlugin::NxColVersao)->text(), QStringLiteral("2.0"));

        // Without the service the update names the failure.
        server.terminate();
        server.waitForFinished(5000);
        form.atualizarPlugins();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Servidor Plugin"));
    }
};

// The class is declared in this file, so the moc output has to be included here.
QTEST_MAIN(TestPlugins)
#include "tst_plugins.moc"
