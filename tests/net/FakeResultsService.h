#pragma once
// The results web service as the client sees it, served by FakeHttpServer: the newest-contests and
// contest-list paths with the token in the path, over contests the test puts in. `fault` lets a
// test replace the answer of chosen requests.

#include "net/FakeHttpServer.h"
#include "core/catalog/Games.h"
#include "net/results/TLoterias.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

namespace vtxtest {

inline const std::string kServiceToken = "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np";

// The tier member names of a game, best first.
inline std::vector<const char*> serviceTierNames(vtx::TLoterias g)
{
    using L = vtx::TLoterias;
    switch (g) {
    case L::lMegaSena:
        return { "6", "5", "4" };
    case L::lQuina:
        return { "5", "4", "3", "2" };
    case L::lDuplaSena:
        return { "6", "5", "4", "3" };
    case L::lLotofacil:
        return { "15", "14", "13", "12", "11" };
    case L::lLotomania:
        return { "20", "19", "18", "17", "16", "15", "0" };
    case L::lTimemania:
        return { "7", "6", "5", "4", "3" };
    case L::lDiaSorte:
        return { "7", "6", "5", "4" };
    case L::lSuperSete:
        return { "7", "6", "5", "4", "3" };
    case L::lMilionaria:
        return { "62", "61", "52", "51", "42", "41", "32", "31", "22", "21" };
    }
    return {};
}

inline std::vector<QString> serviceTiers(vtx::TLoterias g)
{
    std::vector<QString> out;
    for (const char* t : serviceTierNames(g))
        out.push_back(QString::fromLatin1(t));
    return out;
}

// A complete, deterministic and valid contest answer of a game: tier t of contest n has t+n
// winners and a prize of (t+1)*1000.5 + n; numbers differ per contest; Dupla Sena's second draw
// differs from the first.
inline QJsonObject sampleContest(vtx::TLoterias g, int n)
{
    QJsonObject c;
    c[QStringLiteral("concurso")] = n;
    c[QStringLiteral("data")] = QStringLiteral("2024-%1-%2")
                                    .arg(1 + n % 12, 2, 10, QLatin1Char('0'))
                                    .arg(1 + n % 28, 2, 10, QLatin1Char('0'));
    c[QStringLiteral("acumulado")] = 1000000.25 + n;
    // Numbers that obey the game's rules: the drawn count, on the board, distinct, ascending as
    // two-digit tokens (Lotomania's 100 is "00"); Super Sete gives the cell codes of its columns.
    const auto numbers = [n, g](int offset) {
        const vtx::GameRules& rules = vtx::gameRules(vtx::catalogueGame(g));
        QStringList l;
        if (g == vtx::TLoterias::lSuperSete) {
            for (int col = 0; col < rules.drawn; ++col)
                l << QString::number((col + 1) * 10 + (n + offset + col * 3) % 10);
            return l.join(QLatin1Char(' '));
        }
        const int span = rules.last - rules.first + 1;
        for (int k = 0; k < rules.drawn; ++k) {
            const int v = rules.first + (n + offset + k * 7) % span;
            l << QStringLiteral("%1").arg(v == 100 ? 0 : v, 2, 10, QLatin1Char('0'));
        }
        l.sort();
        return l.join(QLatin1Char(' '));
    };
    const auto tiers = [&](int bump) {
        QJsonObject w, p;
        int t = 0;
        for (const QString& name : serviceTiers(g)) {
            w[name] = t + n + bump;
            p[name] = (t + 1) * 1000.5 + n + bump;
            ++t;
        }
        return std::pair { w, p };
    };
    if (g == vtx::TLoterias::lDuplaSena) {
        for (int draw : { 1, 2 }) {
            const QString sfx = QStringLiteral("_%1_sorteio").arg(draw);
            auto [w, p] = tiers(draw == 2 ? 100 : 0);
            c[QStringLiteral("dezenas") + sfx] = numbers(draw == 2 ? 3 : 0);
            c[QStringLiteral("ganhadores") + sfx] = w;
            c[QStringLiteral("premiacoes") + sfx] = p;
        }
        return c;
    }
    auto [w, p] = tiers(0);
    c[QStringLiteral("dezenas")] = numbers(0);
    c[QStringLiteral("ganhadores")] = w;
    c[QStringLiteral("premiacoes")] = p;
    if (g == vtx::TLoterias::lTimemania) {
        c[QStringLiteral("ganhadores_time")] = 40 + n;
        c[QStringLiteral("premiacao_time")] = 7.5;
        c[QStringLiteral("time_coracao")] = QStringLiteral("BARRA FC/SC");
    } else if (g == vtx::TLoterias::lDiaSorte) {
        c[QStringLiteral("ganhadores_mes")] = 50 + n;
        c[QStringLiteral("premiacao_mes")] = 2.5;
        c[QStringLiteral("mes")] = QStringLiteral("Março");
    } else if (g == vtx::TLoterias::lMilionaria) {
        c[QStringLiteral("trevos")] = QStringLiteral("3 5");
    }
    return c;
}

class FakeResultsService {
public:
    FakeResultsService()
        : m_server([this](const std::string& path) { return answer(path); })
    {
    }

    std::string baseUrl() const { return m_server.baseUrl(); }
    std::vector<std::string> paths() const { return m_server.paths(); }

    // Serves contests 1..newest of a game (generated by sampleContest) and reports `newest`.
    void fill(vtx::TLoterias g, int newest, int from = 1)
    {
        std::lock_guard lock(m_mutex);
        auto& list = m_contests[std::string(vtx::serviceKey(g))];
        for (int n = from; n <= newest; ++n)
            list[n] = sampleContest(g, n);
        m_newest[std::string(vtx::serviceKey(g))] = newest;
    }
    void put(vtx::TLoterias g, const QJsonObject& contest)
    {
        std::lock_guard lock(m_mutex);
        m_contests[std::string(vtx::serviceKey(g))][contest.value(QStringLiteral("concurso")).toInt()]
            = contest;
    }
    void setNewest(vtx::TLoterias g, int newest)
    {
        std::lock_guard lock(m_mutex);
        m_newest[std::string(vtx::serviceKey(g))] = newest;
    }
    // A handler that may take over a request (path as sent); nullopt lets the service answer.
    void setFault(std::function<std::optional<FakeResponse>(const std::string&)> f)
    {
        std::lock_guard lock(m_mutex);
        m_fault = std::move(f);
    }

private:
    FakeResponse answer(const std::string& path)
    {
        std::lock_guard lock(m_mutex);
        if (m_fault)
            if (auto r = m_fault(path))
                return *r;
        std::vector<std::string> parts;
        std::stringstream ss(path);
        for (std::string s; std::getline(ss, s, '/');)
            if (!s.empty())
                parts.push_back(s);
        if (parts.size() < 3 || parts[0] != "v1" || parts[1] != "json")
            return { 404, R"({"erro":"caminho desconhecido"})" };
        if (parts[2] != kServiceToken)
            return { 401, R"({"erro":"token inválido"})" };
        if (parts.size() == 5 && parts[3] == "info" && parts[4] == "ultimosconcursos") {
            QJsonObject all;
            for (const auto& [key, newest] : m_newest)
                all[QString::fromStdString(key)] = QJsonObject { { QStringLiteral("concurso"), newest },
                    { QStringLiteral("data"), QStringLiteral("2026-08-19") } };
            return { 200, QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString() };
        }
        if (parts.size() == 7 && parts[4] == "listar") {
            const int first = std::stoi(parts[5]);
            const int last = std::stoi(parts[6]);
            if (first > last || last - first >= 5000)
                return { 400, R"({"erro":"intervalo inválido"})" };
            QJsonArray out;
            const auto& games = m_contests[parts[3]];
            for (auto it = games.lower_bound(first); it != games.end() && it->first <= last; ++it)
                out.append(it->second);
            return { 200, QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString() };
        }
        return { 404, R"({"erro":"caminho desconhecido"})" };
    }

    std::mutex m_mutex;
    std::map<std::string, std::map<int, QJsonObject>> m_contests;
    std::map<std::string, int> m_newest;
    std::function<std::optional<FakeResponse>(const std::string&)> m_fault;
    FakeHttpServer m_server; // last: stops before the data it reads goes
};

} // namespace vtxtest
