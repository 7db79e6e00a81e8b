#pragma once
// A contest list answer of the results web service: a JSON array of contest objects. Members are
// read by name; a member that is missing or of the wrong kind throws ResultsApiError, so a broken
// answer fails its game instead of writing a half-filled row. A tier that a tier object does not
// list (tiers added to a game in later years) reads as 0.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>

namespace vtx {

class TListaConcursos {
public:
    TListaConcursos() = default;
    // Throws ResultsApiError when the text is not a JSON array of objects.
    static TListaConcursos FromJson(const QByteArray& text);

    int Count() const { return static_cast<int>(m_items.size()); }

    int AsInteger(int i, const QString& member) const;
    // The member as sent, checked to be a date "yyyy-mm-dd".
    QString AsDate(int i, const QString& member) const;
    // Null reads as an empty text.
    QString AsText(int i, const QString& member) const;
    // Null reads as 0.
    double AsNumber(int i, const QString& member) const;
    // Member `tier` of the tier object `member` ("ganhadores", "premiacoes_2_sorteio", ...).
    std::int64_t TierInteger(int i, const QString& member, const QString& tier) const;
    double TierNumber(int i, const QString& member, const QString& tier) const;

private:
    QJsonObject item(int i) const;

    QJsonArray m_items;
};

} // namespace vtx
