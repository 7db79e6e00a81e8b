#include "service/ResultsSync.h"

#include "core/catalog/Games.h"
#include "store/caixa/CaixaResults.h"
#include "store/db/StoreError.h"
#include "store/results/MissingContests.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <algorithm>
#include <httplib.h>
#include <thread>

namespace vtx {

namespace {

// One operator answer is a few kilobytes; a source that sends megabytes is broken or hostile.
constexpr std::size_t kMaxAnswerBytes = 4u << 20;

// Why no answer came, as a sentence a user can act on (the library's own texts are English).
std::string noAnswer(httplib::Error error)
{
    switch (error) {
    case httplib::Error::Connection:
        return "não foi possível conectar (sem internet, ou o endereço está fora do ar)";
    case httplib::Error::Read:
    case httplib::Error::Write:
        return "a conexão caiu ou ficou sem resposta";
    case httplib::Error::SSLConnection:
    case httplib::Error::SSLLoadingCerts:
    case httplib::Error::SSLServerVerification:
        return "a conexão segura (HTTPS) falhou; o certificado do servidor não foi aceito";
    case httplib::Error::ExceedRedirectCount:
        return "redirecionamentos demais";
    default:
        return "sem resposta (" + httplib::to_string(error) + ")";
    }
}

// The wait a busy source asks for: Retry-After in seconds (dates are not worth parsing here),
// between 1 s and a minute; 5 s when it names none.
std::chrono::seconds retryAfter(const httplib::Response& res)
{
    const std::string value = res.get_header_value("Retry-After");
    int seconds = 5;
    if (!value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })
        && value.size() < 6)
        seconds = std::stoi(value);
    return std::chrono::seconds(std::clamp(seconds, 1, 60));
}

int newestStored(QSqlDatabase& db, int game)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(CONCURSO), 0) FROM %1")
                    .arg(QString::fromUtf8(gameTable(game, 1).data())))
        || !q.next())
        throw StoreError("Falha ao ler " + std::string(gameTable(game, 1)));
    return q.value(0).toInt();
}

} // namespace

bool SyncReport::ok() const
{
    for (const auto& [game, g] : games)
        if (!g.error.empty())
            return false;
    return true;
}

ResultsSync::ResultsSync(std::string base, const ResultsImporter& importer)
    : m_importer(importer)
{
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    const std::size_t scheme = base.find("://");
    const std::size_t pathStart = base.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (pathStart == std::string::npos) {
        m_schemeHost = base;
    } else {
        m_schemeHost = base.substr(0, pathStart);
        m_prefix = base.substr(pathStart);
    }
}

std::string ResultsSync::operatorName(int game)
{
    std::string file = CaixaResults::fileNameOfGame(game);
    const std::size_t dot = file.find('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

void ResultsSync::pause(std::chrono::milliseconds gap) const
{
    const auto until = m_lastRequest + gap;
    for (;;) {
        if (m_stop && m_stop->load())
            throw StoreError("interrompido");
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(until - now, std::chrono::milliseconds(50)));
    }
}

void ResultsSync::syncGame(QSqlDatabase& db, int game, SyncReport& report) const
{
    SyncReport::Game& g = report.games[game];
    const std::string name = operatorName(game);

    httplib::Client client(m_schemeHost);
    client.set_connection_timeout(10);
    client.set_read_timeout(60);
    client.set_keep_alive(true);
    client.set_follow_location(true);
    const httplib::Headers headers { { "User-Agent", "vantrix-results-service" },
        { "Accept", "application/json" } };

    // One answer of the source, checked to be the game's (and the contest asked for). Returns the
    // contest number and its rows, empty when the answer breaks the game's rules (reported).
    auto fetch = [&](const std::string& relative, int contest) -> std::pair<int, std::vector<ContestRow>> {
        const std::string path = m_prefix + relative;
        std::string body;
        bool tooBig = false;
        httplib::Result res { nullptr, httplib::Error::Unknown };
        for (int attempt = 0;; ++attempt) {
            pause(m_pacing);
            body.clear();
            res = client.Get(path, headers, [&](const char* data, std::size_t n) {
                if (body.size() + n > kMaxAnswerBytes) {
                    tooBig = true;
                    return false;
                }
                body.append(data, n);
                return true;
            });
            m_lastRequest = std::chrono::steady_clock::now();
            if (!res || (res->status != 429 && res->status != 503) || attempt == 2)
                break;
            pause(retryAfter(*res));
        }
        if (tooBig)
            throw StoreError(path + ": resposta grande demais");
        if (!res)
            throw StoreError(path + ": " + noAnswer(res.error()));
        if (res->status != 200)
            throw StoreError(path + ": resposta HTTP " + std::to_string(res->status));
        QJsonParseError err {};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(body), &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            throw StoreError(path + ": a resposta não é um objeto JSON");
        std::vector<ContestRow> rows = CaixaResults::fromAnswer(doc.object());
        if (rows.empty() || rows.front().table != gameTable(game, 1))
            throw StoreError(path + ": a resposta é de outro jogo");
        const int number = rows.front().concurso;
        if (contest > 0 && number != contest)
            throw StoreError(path + ": a resposta é do concurso " + std::to_string(number));
        m_importer.review(rows, report.import);
        return { number, std::move(rows) };
    };

    std::vector<ContestRow> pending;
    std::size_t pendingContests = 0;
    auto flush = [&] {
        if (pending.empty())
            return;
        ResultsImporter::write(db, pending, report.import);
        g.written += pendingContests;
        pending.clear();
        pendingContests = 0;
    };

    if (m_progress)
        m_progress(game, 0, 0);
    try {
        g.storedBefore = newestStored(db, game);
        auto newest = fetch("/" + name, 0);
        g.newest = newest.first;
        // Every contest up to the newest that the store lacks, holes below its newest included.
        const std::vector<int> missing = MissingContests::of(db, game, g.newest);
        int done = 0;
        if (m_progress)
            m_progress(game, 0, static_cast<int>(missing.size()));
        for (int c : missing) {
            if (m_progress && ++done % 10 == 0)
                m_progress(game, done, static_cast<int>(missing.size()));
            std::vector<ContestRow> rows
                = c == g.newest ? newest.second : fetch("/" + name + "/" + std::to_string(c), c).second;
            if (rows.empty())
                continue; // refused; named below
            pending.insert(pending.end(), rows.begin(), rows.end());
            if (++pendingContests >= m_batch)
                flush();
        }
        flush();
    } catch (const std::exception& e) {
        g.error = e.what();
        // Contests fetched before the failure are kept; the next run fetches the rest.
        try {
            flush();
        } catch (const std::exception& w) {
            g.error += std::string("; ") + w.what();
        }
    }
    if (g.newest > 0) {
        try {
            const std::vector<int> left = MissingContests::of(db, game, g.newest);
            if (!left.empty())
                g.error += (g.error.empty() ? "" : "; ") + std::string("concursos não obtidos: ")
                    + MissingContests::text(left);
        } catch (const std::exception& e) {
            g.error += (g.error.empty() ? "" : "; ") + std::string(e.what());
        }
    }
}

SyncReport ResultsSync::run(QSqlDatabase& db, std::vector<int> games) const
{
    if (games.empty())
        for (int g = 0; g < kGameCount; ++g)
            if (!operatorName(g).empty())
                games.push_back(g);
    SyncReport report;
    for (int g : games)
        syncGame(db, g, report);
    return report;
}

std::string ResultsSync::summary(const SyncReport& report)
{
    std::string out;
    for (const auto& [game, g] : report.games) {
        out += std::string(gameName(game)) + ": ";
        if (g.error.empty())
            out += g.written
                ? std::to_string(g.written) + " concursos novos (até " + std::to_string(g.newest) + ")"
                : "em dia (" + std::to_string(g.storedBefore) + ")";
        else
            out += std::to_string(g.written) + " concursos novos; falhou: " + g.error;
        out += "\n";
    }
    return out;
}

} // namespace vtx
