#pragma once
// "Atualização de Resultados Via Internet": asks the results web service for the newest contest of
// every game, lists the games that are behind and downloads the missing contests of the chosen
// ones into the results store. The network and database work runs in a worker thread, so the
// window keeps painting and answering; the dialog only shows what the worker reports.

#include "net/results/ResultsUpdater.h"

#include <QDialog>
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QThread;

namespace vtx {
class TVTXINI;
}

namespace vtx::gui {

class BusyAnimation;
class UpdateWorker;

class Tform_atualizar_novo_resultados : public QDialog {
    Q_OBJECT
public:
    struct Options {
        QString baseUrl; // "http://host:port"
        QString token;
        // No outside service: the program's own is synced from `source` (the operator's public
        // results, `pacingMs` between requests) and started on a loopback port for this dialog;
        // baseUrl and token are then its own.
        bool embedded = false;
        QString source;
        int pacingMs = 300;
        // Opens the results base in the worker thread; unset: the program's main results connection.
        std::function<QSqlDatabase()> openDatabase;
        int stallTimeoutMs = 15000; // a request with no byte moving this long fails
        int startDelayMs = 1000; // the analysis starts this long after the dialog is shown
    };

    enum Page { PageConnection = 0, PageError = 1, PageUpdate = 2, PageSuccess = 3 };

    explicit Tform_atualizar_novo_resultados(Options options, QWidget* parent = nullptr);
    ~Tform_atualizar_novo_resultados() override;

    // Options from the settings file: "servidor_resultados" (empty or "embutido": the embedded
    // service), "token_resultados", "fonte_resultados" and "intervalo_fonte_ms" of [config].
    static Options optionsFrom(const TVTXINI& config);
    // Opens the dialog modally with the settings of the data root's config.ini.
    static void Executar(QWidget* owner);
    static void Executar(QWidget* owner, const TVTXINI& config);

    // Runs the analysis now (the delayed start and "Tentar" call it).
    void analisar();
    // "Atualizar".
    void atualizar();

    bool busy() const { return m_busy; }
    int currentPage() const;
    const std::vector<UpdateGame>& games() const { return m_games; }
    QCheckBox* gameBox(int index) const { return m_boxes[std::size_t(index)]; }

Q_SIGNALS:
    // The analysis ended (ok: every game was compared).
    void analysisFinished(bool ok);
    // The update ended (ok: every chosen game was brought up to date).
    void updateFinished(bool ok);
    // After every update run, failed or not: the results module reloads its query.
    void resultsChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void buildUi();
    void showGame(int index);
    void onStatus(const QString& text);
    void onAnalysed(bool ok, const std::vector<UpdateGame>& games, const QString& why);
    void onUpdated(bool ok, const std::vector<UpdateGame>& games);
    void setGroupEnabled(bool on);
    void readChecks();

    Options m_options;
    std::vector<UpdateGame> m_games;
    bool m_busy = false;
    bool m_updating = false;
    bool m_started = false;
    std::shared_ptr<std::atomic_bool> m_stop;

    QThread* m_thread = nullptr;
    UpdateWorker* m_worker = nullptr;

    QLabel* m_heading = nullptr;
    QGroupBox* m_group = nullptr;
    std::vector<QCheckBox*> m_boxes;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_connectionText = nullptr;
    BusyAnimation* m_animation = nullptr;
    QLabel* m_errorText = nullptr;
    QLabel* m_errorDetail = nullptr; // the contests each failed game could not get
    QLabel* m_gameText = nullptr;
    QLabel* m_contestText = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_successText = nullptr;
    QPushButton* m_update = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_retry = nullptr;
};

} // namespace vtx::gui
