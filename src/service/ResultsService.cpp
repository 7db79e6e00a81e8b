#include "service/ResultsService.h"

#include "service/ServiceAnswers.h"
#include "store/db/Database.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace vtx {

namespace {

ResultsService::Reply error(int status, const QString& message)
{
    QJsonObject o;
    o.insert(QStringLiteral("erro"), message);
    o.insert(QStringLiteral("status"), status);
    return { status, QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString() };
}

std::vector<std::string_view> segments(std::string_view path)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        out.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// A contest number as a path segment: decimal digits only, at most nine of them.
std::optional<int> contestNumber(std::string_view s)
{
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.front() == '-' || s.front() == '+')
        return std::nullopt;
    return value;
}

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

ResultsService::ResultsService(QString databaseName, Options options)
    : m_databaseName(std::move(databaseName))
    , m_options(std::move(options))
{
}

bool ResultsService::tokenMatches(std::string_view sent) const
{
    // Compared in time independent of where the texts differ.
    const std::string& token = m_options.token;
    unsigned char diff = sent.size() == token.size() ? 0 : 1;
    for (std::size_t i = 0; i < sent.size(); ++i)
        diff |= static_cast<unsigned char>(sent[i] ^ token[i % (token.empty() ? 1 : token.size())]);
    return diff == 0 && !token.empty();
}

std::string ResultsService::newestAnswer()
{
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(m_cacheMutex);
        if (m_newest && now - m_newestTime < m_options.newestCacheTime)
            return *m_newest;
    }
    QSqlDatabase db = Database::connection(m_databaseName);
    auto fresh = std::make_shared<const std::string>(ServiceAnswers::newestContests(db).toStdString());
    std::lock_guard lock(m_cacheMutex);
    m_newest = fresh;
    m_newestTime = now;
    return *fresh;
}

ResultsService::Reply ResultsService::handle(std::string_view path)
{
    const std::vector<std::string_view> parts = segments(path);
    // "", "v1", "json", token, ...
    if (parts.size() < 4 || !parts[0].empty() || parts[1] != "v1" || parts[2] != "json")
        return error(404, QStringLiteral("Caminho desconhecido"));
    if (!tokenMatches(parts[3]))
        return error(401, QStringLiteral("Token de acesso inválido"));

    try {
        if (parts.size() == 6 && parts[4] == "info" && parts[5] == "ultimosconcursos")
            return { 200, newestAnswer() };

        if (parts.size() == 8 && parts[5] == "listar") {
            const std::optional<int> game = ServiceAnswers::gameOfKey(parts[4]);
            if (!game)
                return error(404, QStringLiteral("Jogo desconhecido: %1").arg(qs(parts[4].substr(0, 40))));
            const std::optional<int> first = contestNumber(parts[6]);
            const std::optional<int> last = contestNumber(parts[7]);
            if (!first || !last)
                return error(400, QStringLiteral("Os concursos devem ser números inteiros não negativos"));
            if (*first > *last)
                return error(400,
                    QStringLiteral("O primeiro concurso (%1) é maior que o último (%2)")
                        .arg(*first)
                        .arg(*last));
            if (static_cast<long long>(*last) - *first + 1 > m_options.maxRange)
                return error(400,
                    QStringLiteral("Intervalo grande demais: no máximo %1 concursos por pedido")
                        .arg(m_options.maxRange));
            QSqlDatabase db = Database::connection(m_databaseName);
            return { 200, ServiceAnswers::contestList(db, *game, *first, *last).toStdString() };
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro ao ler o banco de resultados: %s\n", e.what());
        return error(500, QStringLiteral("Falha ao ler o banco de resultados"));
    }
    return error(404, QStringLiteral("Caminho desconhecido"));
}

std::string ResultsService::loggablePath(std::string_view path) const
{
    constexpr std::size_t kMaxLogged = 300;
    std::string out;
    const std::vector<std::string_view> parts
        = segments(path.substr(0, std::min(path.size(), std::size_t(4096))));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += '/';
        out += (i == 3 && parts.size() > 3 && parts[1] == "v1") ? std::string_view("***") : parts[i];
    }
    if (!m_options.token.empty())
        for (std::size_t at = out.find(m_options.token); at != std::string::npos;
             at = out.find(m_options.token, at))
            out.replace(at, m_options.token.size(), "***");
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    if (out.size() > kMaxLogged)
        out = out.substr(0, kMaxLogged) + "...";
    return out;
}

} // namespace vtx
