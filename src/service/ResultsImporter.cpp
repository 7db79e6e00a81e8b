/*
 * Imports contest results from answer-JSON files or folders into the database. importPaths expands
 * each folder into its .json, .jsonl and .gz files in sorted order. readFile reads each file, and
 * readText turns every answer into contest rows through CaixaResults, passes them through review
 * and drops contests that arrive twice with different content. write then upserts each file's rows
 * and counts, per game, the contests read and the contests that are new. Repairs, anomalies and
 * errors all go into one ImportReport, so one bad file or answer does not stop the others.
 */
#include "service/ResultsImporter.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "store/caixa/CaixaResults.h"
#include "store/db/StoreError.h"
#include "store/results/ContestValidator.h"
#include "store/results/ResultsCatalog.h"
#include "store/results/ResultsWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <sstream>
#include <zlib.h>

namespace vtx {

namespace {

int gameOfTable(std::string_view table)
{
    const ResultsTable* t = ResultsCatalog::find(table);
    // -1 marks a table the catalog does not know.
    return t ? t->game : -1;
}

bool isFirstTable(const ContestRow& r)
{
    const ResultsTable* t = ResultsCatalog::find(r.table);
    // Only rows of a game's first table are counted and looked up, so a contest whose answer fills
    // several tables is counted once.
    return t && gameTable(t->game, 1) == r.table;
}

std::string describe(const ContestRow& r)
{
    return r.table + " " + std::to_string(r.concurso);
}

bool importable(const std::filesystem::path& p)
{
    const std::string name = p.filename().string();
    for (const char* ext : { ".json", ".jsonl", ".gz" })
        if (name.size() > std::strlen(ext)
            && name.compare(name.size() - std::strlen(ext), std::string::npos, ext) == 0)
            return true;
    return false;
}

// Reads every stored contest number of each game's first table. A failed query throws StoreError,
// which importPaths records against the file being written.
std::map<int, std::set<int>> storedContests(QSqlDatabase& db, const std::set<int>& games)
{
    std::map<int, std::set<int>> out;
    for (int g : games) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT CONCURSO FROM %1").arg(QString::fromUtf8(gameTable(g, 1).data()))))
            throw StoreError("Falha ao ler " + std::string(gameTable(g, 1)));
        auto& set = out[g];
        while (q.next())
            set.insert(q.value(0).toInt());
    }
    return out;
}

} // namespace

ResultsImporter::ResultsImporter(ClubList clubs)
    : m_clubs(std::move(clubs))
{
}

bool ResultsImporter::review(std::vector<ContestRow>& rows, ImportReport& report) const
{
    // The rows are taken as one contest, and its game and number come from the first row. Empty
    // input and rejected contests both return false; a rejected contest is also reported and
    // emptied.
    if (rows.empty())
        return false;
    for (ContestRow& r : rows) {
        if (r.table == gameTable(kTimemania)) {
            const ClubList::Match m = m_clubs.match(r.extra);
            if (m.kind == ClubList::MatchKind::Repaired)
                report.repairs.push_back(
                    describe(r) + ": time \"" + r.extra + "\" corrigido para \"" + m.text + "\"");
            // The club text is replaced by the list's match even when no repair is reported.
            r.extra = m.text;
        }
    }
    const int game = gameOfTable(rows.front().table);
    const std::vector<ContestProblem> problems = ContestValidator::problems(game, rows);
    if (problems.empty())
        return true;
    report.anomalies.push_back(ContestValidator::describe(game, rows.front().concurso, problems) + " (não gravado)");
    rows.clear();
    return false;
}

namespace {

bool sameRow(const ContestRow& a, const ContestRow& b)
{
    // Every stored field is compared; two answers count as equal only when all their rows match in
    // order.
    return a.table == b.table && a.concurso == b.concurso && a.data == b.data && a.dezenas == b.dezenas
        && a.qtde == b.qtde && a.prem == b.prem && a.acumulado == b.acumulado && a.extra == b.extra;
}

} // namespace

std::vector<ContestRow> ResultsImporter::readText(
    const QByteArray& text, const std::string& source, ImportReport& report) const
{
    // Answers by game and contest, in the order first seen; a contest sent twice with different
    // content is not imported at all, since nothing tells which one is right.
    std::vector<std::vector<ContestRow>> answers;
    // Maps each (game, contest) pair to its index in answers.
    std::map<std::pair<int, int>, std::size_t> seen;
    std::set<std::size_t> conflicting;
    auto addAnswer = [&](const QJsonValue& v, const std::string& where) {
        if (!v.isObject()) {
            report.errors.push_back(where + ": a resposta não é um objeto JSON");
            return;
        }
        try {
            std::vector<ContestRow> r = CaixaResults::fromAnswer(v.toObject());
            // An answer that review refused is dropped here; review has already reported why.
            if (!review(r, report))
                return;
            const std::pair<int, int> key { gameOfTable(r.front().table), r.front().concurso };
            const auto it = seen.find(key);
            if (it == seen.end()) {
                seen.emplace(key, answers.size());
                answers.push_back(std::move(r));
                return;
            }
            const std::vector<ContestRow>& first = answers[it->second];
            const bool same = first.size() == r.size()
                && std::equal(first.begin(), first.end(), r.begin(), sameRow);
            // insert().second makes the anomaly appear once per contest however many copies
            // differ. For contest 100 sent as A, A, B, the B copy marks it conflicting and none of
            // its copies is imported.
            if (!same && conflicting.insert(it->second).second)
                report.anomalies.push_back(std::string(gameName(key.first)) + ", concurso "
                    + std::to_string(key.second) + ": duas respostas diferentes em " + source
                    + " (não gravado)");
        } catch (const std::exception& e) {
            report.errors.push_back(where + ": " + e.what());
        }
    };

    CaixaResults::forEachAnswer(
        text,
        [&](const QJsonValue& v, CaixaResults::Place place) {
            // The label uses the item number when it is positive, otherwise the line number when
            // that is positive, otherwise just the source. The third callback reports lines whose
            // JSON does not parse.
            if (place.item > 0)
                addAnswer(v, source + " item " + std::to_string(place.item));
            else if (place.line > 0)
                addAnswer(v, source + " linha " + std::to_string(place.line));
            else
                addAnswer(v, source);
        },
        [&](int line, const QString& why) {
            report.errors.push_back(
                source + " linha " + std::to_string(line) + ": JSON inválido (" + why.toStdString() + ")");
        });
    std::vector<ContestRow> rows;
    // Contests keep their first-seen order, and conflicting ones are left out entirely.
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (!conflicting.count(i))
            rows.insert(rows.end(), std::make_move_iterator(answers[i].begin()),
                std::make_move_iterator(answers[i].end()));
    return rows;
}

std::vector<ContestRow> ResultsImporter::readFile(
    const std::filesystem::path& file, ImportReport& report) const
{
    const std::string source = pathToUtf8(file);
    try {
        // Any exception from reading or parsing is recorded against the file, which then yields no
        // rows.
        return readText(CaixaResults::readCapped(file), source, report);
    } catch (const std::exception& e) {
        report.errors.push_back(source + ": " + e.what());
        return {};
    }
}

void ResultsImporter::write(QSqlDatabase& db, const std::vector<ContestRow>& rows, ImportReport& report)
{
    std::set<int> games;
    for (const ContestRow& r : rows)
        if (isFirstTable(r))
            games.insert(gameOfTable(r.table));
    // Stored contests must be read before the upsert, or every contest would look already present.
    const auto before = storedContests(db, games);
    ResultsWriter::upsert(db, rows);
    std::set<std::pair<int, int>> seen;
    for (const ContestRow& r : rows) {
        if (!isFirstTable(r))
            continue;
        const int g = gameOfTable(r.table);
        if (!seen.insert({ g, r.concurso }).second)
            continue;
        ImportReport::GameCount& c = report.games[g];
        ++c.contests;
        // at() finds g because games was built from the same rows with the same first-table test.
        if (!before.at(g).count(r.concurso))
            ++c.added;
    }
}

ImportReport ResultsImporter::importPaths(
    QSqlDatabase& db, const std::vector<std::filesystem::path>& paths) const
{
    ImportReport report;
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& p : paths) {
        std::error_code ec;
        // Error codes are used instead of exceptions, so an unreadable path falls through to the
        // not-found error or an empty folder.
        if (std::filesystem::is_directory(p, ec)) {
            std::vector<std::filesystem::path> inDir;
            for (const auto& entry : std::filesystem::directory_iterator(p, ec))
                if (entry.is_regular_file(ec) && importable(entry.path()))
                    inDir.push_back(entry.path());
            // Files in a folder are imported in name order, so a later file's upsert overrides an
            // earlier one for the same contest.
            std::sort(inDir.begin(), inDir.end());
            if (inDir.empty())
                report.errors.push_back(pathToUtf8(p) + ": nenhum arquivo de respostas (.json, .jsonl, .gz)");
            files.insert(files.end(), inDir.begin(), inDir.end());
        } else if (std::filesystem::is_regular_file(p, ec)) {
            files.push_back(p);
        } else {
            report.errors.push_back(pathToUtf8(p) + ": arquivo ou pasta não encontrado");
        }
    }
    for (const std::filesystem::path& f : files) {
        const std::vector<ContestRow> rows = readFile(f, report);
        // Each file is written on its own, so a failure writing one file is recorded and the
        // remaining files are still imported.
        try {
            write(db, rows, report);
        } catch (const std::exception& e) {
            report.errors.push_back(pathToUtf8(f) + ": " + e.what());
        }
    }
    return report;
}

std::string ResultsImporter::summary(const ImportReport& report)
{
    std::string out;
    for (const auto& [game, c] : report.games)
        out += std::string(gameName(game)) + ": " + std::to_string(c.contests) + " concursos lidos, "
            + std::to_string(c.added) + " novos\n";
    return out;
}

std::string ResultsImporter::problems(const ImportReport& report)
{
    // Lists repairs first, then anomalies, then errors, one line each.
    std::string out;
    for (const std::string& s : report.repairs)
        out += "correção: " + s + "\n";
    for (const std::string& s : report.anomalies)
        out += "anomalia: " + s + "\n";
    for (const std::string& s : report.errors)
        out += "erro: " + s + "\n";
    return out;
}

} // namespace vtx
