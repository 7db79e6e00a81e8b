#pragma once
// The JSON answers of the results web service, read from a results store.
//
// Newest contests: {"<key>": {"concurso": n, "data": "yyyy-mm-dd"}, ...} with one member per
// service key ("megasena" ... "milionaria"); a game without rows has concurso 0 and data "".
// Contest list: an array of contest objects in contest order with "concurso", "data",
// "acumulado", "dezenas", "ganhadores" and "premiacoes" (members named by the tier: "6", "15",
// "0", "62" ...); Dupla Sena has each of the last three per draw with the suffixes "_1_sorteio"
// and "_2_sorteio"; Timemania adds "ganhadores_time", "premiacao_time", "time_coracao", Dia de
// Sorte "ganhadores_mes", "premiacao_mes", "mes", +Milionária "trevos". Texts are the stored ones
// (Super Sete numbers are cell codes, the team is in the club list's form, the month a name,
// clovers two-digit tokens), so a client that stores them gets the same rows. A stored contest that
// breaks its game's rules is left out of the lists (and logged), so no client stores it.

#include <QByteArray>
#include <QSqlDatabase>
#include <optional>
#include <string>
#include <string_view>

namespace vtx {

class ServiceAnswers {
public:
    // The key of a catalogue game in the service's paths and answers ("megasena", "duplasena",
    // "diasorte" ...: the service's game names, not the update dialog's "mega_sena" ...); empty
    // for the custom game.
    static std::string_view serviceKey(int game);
    // The catalogue game of a service key; nullopt for an unknown key.
    static std::optional<int> gameOfKey(std::string_view key);

    // Throw StoreError when the store cannot be read.
    static QByteArray newestContests(QSqlDatabase& db);
    static QByteArray contestList(QSqlDatabase& db, int game, int first, int last);

    // "dd/mm/yyyy" -> "yyyy-mm-dd"; a text in another form is returned unchanged.
    static std::string isoDate(std::string_view stored);
};

} // namespace vtx
