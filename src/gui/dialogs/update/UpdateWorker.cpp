#include "gui/dialogs/update/UpdateWorker.h"

#include "core/settings/DataPaths.h"
#include "net/results/QtHttpFetcher.h"
#include "net/results/TLoteriasVTXAPI.h"
#include "store/db/Database.h"

#include <QMetaObject>
#include <exception>

namespace vtx::gui {

UpdateWorker::UpdateWorker(QString baseUrl, QString token, std::function<QSqlDatabase()> openDatabase,
    int stallTimeoutMs, std::shared_ptr<std::atomic_bool> stop, QObject* receiver, Reports reports)
    : m_baseUrl(std::move(baseUrl))
    , m_token(std::move(token))
    , m_openDatabase(std::move(openDatabase))
    , m_timeoutMs(stallTimeoutMs)
    , m_stop(std::move(stop))
    , m_receiver(receiver)
    , m_reports(std::move(reports))
{
}

UpdateWorker::~UpdateWorker() = default;

void UpdateWorker::post(std::function<void()> f)
{
    if (m_receiver)
        QMetaObject::invokeMethod(m_receiver.data(), std::move(f), Qt::QueuedConnection);
}

bool UpdateWorker::prepare(QString* why)
{
    try {
        if (!m_api)
            m_api = std::make_unique<TLoteriasVTXAPI>(
                m_token, m_baseUrl, std::make_unique<QtHttpFetcher>(m_timeoutMs));
        if (!m_db.isValid() || !m_db.isOpen())
            m_db = m_openDatabase ? m_openDatabase() : Database::connection(Database::kMain);
        return true;
    } catch (const std::exception& e) {
        *why = QString::fromUtf8(e.what());
        return false;
    }
}

UpdateEvents UpdateWorker::events(const std::vector<UpdateGame>& games)
{
    UpdateEvents ev;
    ev.status = [this](const QString& s) { post([r = m_reports.status, s] { r(s); }); };
    ev.gameChanged = [this, &games](int index) {
        post([r = m_reports.game, index, g = games[std::size_t(index)]] { r(index, g); });
    };
    ev.contest = [this](int contest, int total) {
        post([r = m_reports.contest, contest, total] { r(contest, total); });
    };
    return ev;
}

void UpdateWorker::analyse(std::vector<UpdateGame> games)
{
    QString why;
    QString notes;
    if (m_starter) {
        ServiceReady ready { m_baseUrl, m_token, {}, {} };
        const bool started = m_starter(
            ready, [this](const QString& s) { post([r = m_reports.status, s] { r(s); }); }, m_stop.get());
        if (!started) {
            post([r = m_reports.analysed, games, why = ready.why] { r(false, games, why); });
            return;
        }
        if (ready.baseUrl != m_baseUrl || ready.token != m_token)
            m_api.reset();
        m_baseUrl = ready.baseUrl;
        m_token = ready.token;
        notes = ready.notes;
    }
    bool ok = prepare(&why);
    if (ok) {
        ResultsUpdater updater(*m_api, m_db);
        ok = updater.analyse(games, events(games), &why);
    }
    if (ok)
        why = notes;
    post([r = m_reports.analysed, ok, games, why] { r(ok, games, why); });
}

void UpdateWorker::update(std::vector<UpdateGame> games)
{
    QString why;
    bool ok = prepare(&why);
    if (ok) {
        ResultsUpdater updater(*m_api, m_db);
        try {
            updater.setClubList(dataFile("config\\times.cps"));
        } catch (const std::exception&) {
            // No data folder (a store opened on its own): the club list is left alone.
        }
        ok = updater.update(games, events(games), m_stop.get());
    } else {
        for (UpdateGame& g : games)
            if (g.checked) {
                g.error = why;
                g.shownCaption = ResultsUpdater::failedCaption(g);
            }
    }
    post([r = m_reports.updated, ok, games] { r(ok, games); });
}

void UpdateWorker::release()
{
    m_api.reset();
    const QString name = m_db.isValid() ? m_db.connectionName() : QString();
    m_db = QSqlDatabase();
    Database::closeThreadConnections();
    if (!name.isEmpty() && QSqlDatabase::contains(name))
        QSqlDatabase::removeDatabase(name);
}

} // namespace vtx::gui
