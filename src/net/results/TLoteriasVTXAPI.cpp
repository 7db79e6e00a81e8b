/*
 * Talks to the results web service through an HttpFetcher. fetch() joins the trimmed base with a
 * path carrying the percent-encoded token, and it turns a failed transfer or a non-200 status into
 * ResultsApiError with the token masked. NewestContest() downloads the newest-contests object only
 * while no copy is cached, then picks the current game's member from that text on each call.
 * ListContests() fetches one range for the current game and keeps the raw answer in m_listText.
 */
#include "net/results/TLoteriasVTXAPI.h"

#include "net/results/QtHttpFetcher.h"
#include "net/results/ResultsApiError.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QUrl>

namespace vtx {

namespace {

QString keyOf(TLoterias game)
{
    const std::string_view k = serviceKey(game);
    return QString::fromLatin1(k.data(), static_cast<qsizetype>(k.size()));
}

} // namespace

TLoteriasVTXAPI::TLoteriasVTXAPI(QString token, QString baseUrl, std::unique_ptr<HttpFetcher> fetcher)
    : m_token(std::move(token))
    , m_base(std::move(baseUrl).trimmed())
    , m_http(std::move(fetcher))
{
    // Trailing slashes are removed so that base plus "/v1/..." never doubles them; "base//"
    // becomes "base".
    while (m_base.endsWith(QLatin1Char('/')))
        m_base.chop(1);
}

TLoteriasVTXAPI::~TLoteriasVTXAPI() = default;

QString TLoteriasVTXAPI::masked(QString text) const
{
    // Both the raw token and its percent-encoded form are hidden, because the URLs in the messages
    // carry the encoded form.
    if (!m_token.isEmpty()) {
        text.replace(m_token, QStringLiteral("***"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(m_token)), QStringLiteral("***"));
    }
    return text;
}

QByteArray TLoteriasVTXAPI::fetch(const QString& path)
{
    // With no fetcher given, a QtHttpFetcher with its defaults is created on first use, so it
    // belongs to the thread making the first request.
    if (!m_http)
        m_http = std::make_unique<QtHttpFetcher>();
    // Counted before the request, so failed attempts count too.
    ++m_requests;
    const QString url = m_base + path;
    const HttpReply reply = m_http->get(url);
    if (!reply.transferred)
        throw ResultsApiError(
            masked(QStringLiteral("Sem resposta do serviço de resultados (%1): %2.").arg(url, reply.error))
                .toStdString());
    if (reply.status != 200)
        throw ResultsApiError(masked(QStringLiteral("O serviço de resultados recusou o pedido %1 (resposta HTTP %2).")
                                         .arg(url)
                                         .arg(reply.status))
                                  .toStdString());
    return reply.body;
}

UltimoConcurso TLoteriasVTXAPI::NewestContest()
{
    if (m_newestText.isEmpty()) {
        const QString token = QString::fromLatin1(QUrl::toPercentEncoding(m_token));
        QByteArray text
            = fetch(QStringLiteral("/v1/json/") + token + QStringLiteral("/info/ultimosconcursos"));
        QJsonParseError err {};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            throw ResultsApiError("a resposta do serviço com os últimos concursos não é um objeto JSON válido");
        // Cached only after it parses as an object, so a bad answer is fetched again on the next
        // call.
        m_newestText = std::move(text);
    }
    const QJsonObject all = QJsonDocument::fromJson(m_newestText).object();
    const QString key = keyOf(m_game);
    const QJsonValue member = all.value(key);
    if (!member.isObject())
        throw ResultsApiError("a resposta do serviço com os últimos concursos não traz o jogo \"" + key.toStdString() + "\"");
    const QJsonObject o = member.toObject();
    const QJsonValue concurso = o.value(QStringLiteral("concurso"));
    // The number may arrive as text or as a JSON number; a missing member reads as -1 and fails
    // the check below.
    const double n = concurso.isString() ? concurso.toString().toDouble() : concurso.toDouble(-1);
    // Negative or fractional values such as 2700.5 fail.
    if (n < 0 || n != static_cast<double>(static_cast<int>(n)))
        throw ResultsApiError("último concurso de \"" + key.toStdString() + "\" ausente ou inválido");
    UltimoConcurso result;
    result.game = m_game;
    result.concurso = static_cast<int>(n);
    // Taken as sent; it is empty when absent or not a string.
    result.data = o.value(QStringLiteral("data")).toString();
    return result;
}

TListaConcursos TLoteriasVTXAPI::ListContests(int first, int last)
{
    const QString token = QString::fromLatin1(QUrl::toPercentEncoding(m_token));
    // Concatenated, not arg()-filled: an encoded token may itself hold "%" followed by digits.
    m_listText = fetch(QStringLiteral("/v1/json/") + token + QLatin1Char('/') + keyOf(m_game)
        + QStringLiteral("/listar/") + QString::number(first) + QLatin1Char('/') + QString::number(last));
    return TListaConcursos::FromJson(m_listText);
}

} // namespace vtx
