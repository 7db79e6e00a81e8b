/*
 * Parses a contest list answer once, checking that it is a JSON array of objects, and then reads
 * single members on demand through typed accessors. Each accessor goes through item() and
 * require(), which throw ResultsApiError naming the contest's position from 1 and the member. A
 * caller reading a row therefore stops at the first bad member.
 */
#include "net/results/TListaConcursos.h"

#include "net/results/ResultsApiError.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace vtx {

namespace {

// Positions count from 1, so index 0 is reported as "concurso 1 da lista".
[[noreturn]] void fail(int i, const QString& member, const char* why)
{
    throw ResultsApiError(QStringLiteral("concurso %1 da lista: membro \"%2\" %3")
                              .arg(i + 1)
                              .arg(member, QString::fromUtf8(why))
                              .toStdString());
}

QJsonValue require(const QJsonObject& o, int i, const QString& member)
{
    const auto it = o.constFind(member);
    if (it == o.constEnd())
        fail(i, member, "ausente");
    return *it;
}

// Numbers may arrive as JSON numbers or as numeric texts; both are accepted.
bool toNumber(const QJsonValue& v, double& out)
{
    // Non-finite values are refused and null reads as 0. A text such as " 12.5 " gives 12.5, while
    // "abc", booleans, arrays and objects fail.
    if (v.isDouble()) {
        out = v.toDouble();
        return std::isfinite(out);
    }
    if (v.isNull()) {
        out = 0;
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        out = v.toString().trimmed().toDouble(&ok);
        return ok && std::isfinite(out);
    }
    return false;
}

bool toInteger(const QJsonValue& v, std::int64_t& out)
{
    double d = 0;
    // Fractions fail (2.5), and so do magnitudes above 9e15; that bound lies below 2^53, where
    // every whole double converts exactly. The text "3.0" gives 3.
    if (!toNumber(v, d) || d != std::floor(d) || std::fabs(d) > 9.0e15)
        return false;
    out = static_cast<std::int64_t>(d);
    return true;
}

} // namespace

TListaConcursos TListaConcursos::FromJson(const QByteArray& text)
{
    QJsonParseError err {};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    // The offset tells where in the answer the parser gave up.
    if (err.error != QJsonParseError::NoError)
        throw ResultsApiError("a lista de concursos do serviço não é JSON válido (erro na posição "
            + std::to_string(err.offset) + ")");
    if (!doc.isArray())
        throw ResultsApiError("a resposta do serviço não é uma lista de concursos");
    TListaConcursos list;
    list.m_items = doc.array();
    // Every item is checked here, so item() can later convert without testing its kind.
    for (qsizetype i = 0; i < list.m_items.size(); ++i)
        if (!list.m_items.at(i).isObject())
            throw ResultsApiError("a lista de concursos do serviço tem um item que não é um concurso");
    return list;
}

QJsonObject TListaConcursos::item(int i) const
{
    // Out-of-range indexes throw instead of returning an empty object.
    if (i < 0 || i >= Count())
        throw ResultsApiError("concurso fora da lista: " + std::to_string(i));
    return m_items.at(i).toObject();
}

int TListaConcursos::AsInteger(int i, const QString& member) const
{
    std::int64_t v = 0;
    // The value is narrowed to int only after the range check, so 3000000000 fails even though it
    // is whole.
    if (!toInteger(require(item(i), i, member), v) || v < std::numeric_limits<int>::min()
        || v > std::numeric_limits<int>::max())
        fail(i, member, "não é um número inteiro");
    return static_cast<int>(v);
}

QString TListaConcursos::AsDate(int i, const QString& member) const
{
    const QJsonValue v = require(item(i), i, member);
    // Only a string of exactly 10 characters that Qt reads as a valid ISO date passes; a date
    // written without leading zeros fails on length.
    const QString text = v.toString().trimmed();
    if (!v.isString() || text.size() != 10 || !QDate::fromString(text, Qt::ISODate).isValid())
        fail(i, member, "não é uma data aaaa-mm-dd");
    return text;
}

QString TListaConcursos::AsText(int i, const QString& member) const
{
    const QJsonValue v = require(item(i), i, member);
    if (v.isNull())
        return {};
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    fail(i, member, "não é um texto");
}

double TListaConcursos::AsNumber(int i, const QString& member) const
{
    double d = 0;
    if (!toNumber(require(item(i), i, member), d))
        fail(i, member, "não é um número");
    return d;
}

std::int64_t TListaConcursos::TierInteger(int i, const QString& member, const QString& tier) const
{
    const QJsonValue group = require(item(i), i, member);
    if (!group.isObject())
        fail(i, member, "não é um objeto de faixas");
    const QJsonObject tiers = group.toObject();
    const auto it = tiers.constFind(tier);
    // An absent tier reads as 0, but a tier that is present with the wrong kind throws, naming it
    // as member.tier.
    if (it == tiers.constEnd())
        return 0;
    std::int64_t v = 0;
    if (!toInteger(*it, v))
        fail(i, member + QLatin1Char('.') + tier, "não é um número inteiro");
    return v;
}

double TListaConcursos::TierNumber(int i, const QString& member, const QString& tier) const
{
    const QJsonValue group = require(item(i), i, member);
    if (!group.isObject())
        fail(i, member, "não é um objeto de faixas");
    const QJsonObject tiers = group.toObject();
    const auto it = tiers.constFind(tier);
    if (it == tiers.constEnd())
        return 0;
    double d = 0;
    if (!toNumber(*it, d))
        fail(i, member + QLatin1Char('.') + tier, "não é um número");
    return d;
}

} // namespace vtx
