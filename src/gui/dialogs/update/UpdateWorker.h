#pragma once
// The update dialog's worker: lives in its own thread and owns everything that blocks there (the
// service client with its HTTP requests, the results connection, the inserts). Reports reach the
// dialog as functions queued to the dialog's thread.

#include "net/results/ResultsUpdater.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace vtx {
class TLoteriasVTXAPI;
}

namespace vtx::gui {

class UpdateWorker : public QObject {
    Q_OBJECT
public:
    struct Reports {
        std::function<void(const QString&)> status;
        std::function<void(int index, const UpdateGame& game)> game;
        std::function<void(int contest, int total)> contest;
        std::function<void(bool ok, const std::vector<UpdateGame>& games, const QString& why)> analysed;
        std::function<void(bool ok, const std::vector<UpdateGame>& games)> updated;
    };

    UpdateWorker(QString baseUrl, QString token, std::function<QSqlDatabase()> openDatabase,
        int stallTimeoutMs, std::shared_ptr<std::atomic_bool> stop, QObject* receiver, Reports reports);
    ~UpdateWorker() override;

    // Readies the service before each analysis, in the worker's thread (the embedded service syncs
    // and starts here): sets its address and token, or returns false with why. `notes` says what
    // it could not do without failing (the analysis goes on and reports them as its `why`).
    struct ServiceReady {
        QString baseUrl;
        QString token;
        QString why;
        QString notes;
    };
    using ServiceStarter = std::function<bool(ServiceReady& ready, const std::function<void(const QString&)>& status,
        const std::atomic_bool* stop)>;
    void setServiceStarter(ServiceStarter starter) { m_starter = std::move(starter); }

    // Both run in the worker's thread; the client survives between them, so the newest-contests
    // answer is asked once per dialog (unless it failed).
    void analyse(std::vector<UpdateGame> games);
    void update(std::vector<UpdateGame> games);
    // Frees the client and the thread's database connections; call in the worker's thread.
    void release();

private:
    bool prepare(QString* why);
    void post(std::function<void()> f);
    UpdateEvents events(const std::vector<UpdateGame>& games);

    QString m_baseUrl;
    QString m_token;
    std::function<QSqlDatabase()> m_openDatabase;
    int m_timeoutMs;
    std::shared_ptr<std::atomic_bool> m_stop;
    QPointer<QObject> m_receiver;
    Reports m_reports;
    std::unique_ptr<TLoteriasVTXAPI> m_api;
    ServiceStarter m_starter;
    QSqlDatabase m_db;
};

} // namespace vtx::gui
