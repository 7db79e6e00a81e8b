#pragma once
// Reads the lottery operator's public results answers (one JSON object per contest, as its results
// API sends them) and turns each answer into the row(s) of the results store: Dupla Sena gives one
// row per draw, every other game one row.
//
// Mapping decisions:
// - Prize tiers are placed by their description ("5 acertos", "Mês da Sorte", "4 acertos + 2
//   trevos"), never by their index, which changed meaning over the years (Dupla Sena, Lotomania).
// - Dupla Sena: the answer lists the first draw's tiers, then the second's, each best first; a tier
//   whose hit count is not below the previous one (or whose index is 5 or more) starts the second
//   draw, which goes to dupla_sena_02 with the numbers of "listaDezenasSegundoSorteio".
// - Numbers are two-digit tokens joined by blanks in the order sent (ascending; Lotomania keeps
//   "00" first). Super Sete's column digits become cell codes column x 10 + digit.
//   Timemania contest 1307 was drawn with 8 numbers and is kept so.
// - Timemania team: NUL padding removed, blank runs collapsed, no blanks around "/":
//   "BARRA FC         /SC" -> "BARRA FC/SC". Older free-form names keep their spelling.
// - Dia de Sorte month: early answers give its number "1".."12"; it is stored as the name later
//   answers use ("Janeiro" .. "Dezembro", "Março" with its cedilla).
// - +Milionária clovers: two-digit tokens, "03 05". A bet's single-digit clovers ("3 5") are found
//   in that text by the program's membership test, and so are zero-filled ones.
// - ACUMULADO is "valorAcumuladoProximoConcurso"; tiers an answer lacks stay 0.

#include "store/results/ContestRow.h"

#include <QByteArray>
#include <QJsonObject>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

class CaixaResults
{
public:
    // A gzip-compressed or plain file holding one answer per line, or a single answer (object) or a
    // list of answers (array) in the whole file. Throws StoreError when the file cannot be read or
    // an answer cannot be mapped.
    static std::vector<ContestRow> readFile(const std::filesystem::path& file);
    // The same for text already in memory.
    static std::vector<ContestRow> readText(const QByteArray& text);

    // Where an answer stood in a results text: `item` of a list document, `line` of a text with one
    // answer per line (both 0 for a document holding one answer).
    struct Place {
        int item = 0;
        int line = 0;
    };
    // Every answer of a results text: a whole JSON document (one answer, or a list of answers), else
    // one answer per line, blank lines skipped. A line that is no JSON goes to `broken` with the
    // parser's message; anything else, objects or not, to `answer`, which judges it.
    static void forEachAnswer(const QByteArray& text, const std::function<void(const QJsonValue&, Place)>& answer,
        const std::function<void(int line, const QString& why)>& broken);
    // The whole content of a gzip-compressed or plain file, refused with StoreError when it would
    // pass maxBytes once decompressed (a small file can unpack to gigabytes of blanks).
    static constexpr qsizetype kMaxFileBytes = qsizetype(64) << 20;
    static QByteArray readCapped(const std::filesystem::path& file, qsizetype maxBytes = kMaxFileBytes);
    // The row(s) of one answer. Members of the wrong JSON type are refused with StoreError, never
    // read as 0: numbers may come as JSON numbers or digit texts, money as numbers or decimal texts.
    static std::vector<ContestRow> fromAnswer(const QJsonObject& answer);

    // The recorded-answers file of a catalogue game ("megasena.jsonl.gz"); empty for the custom game.
    static std::string fileNameOfGame(int game);

    static std::string cleanTeam(std::string_view sent);
    // "1".."12" -> month name; anything else is returned trimmed, as sent.
    static std::string monthName(std::string_view sent);
};

} // namespace vtx
