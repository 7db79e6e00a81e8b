#include "net/results/ClubListSync.h"

#include "core/catalog/TeamMonthPick.h"
#include "core/files/AtomicFile.h"
#include "core/text/TextCase.h"
#include "core/text/TextCodec.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace vtx {

namespace {

// The comparison form of a club: upper case, runs of blanks as one, none around the state's "/"
// (the list pads names to a column, the operator's answers often do not).
std::string key(std::string_view text)
{
    std::string out;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank && c != '/' && out.back() != '/')
            out += ' ';
        blank = false;
        out += c;
    }
    return toUpperPt(out);
}

} // namespace

std::vector<std::string> addDrawnClubs(QSqlDatabase db, const std::filesystem::path& cpsFile)
{
    std::set<std::string> listed;
    for (const std::string& name : loadTeamMonthNames(cpsFile))
        listed.insert(key(name));

    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT TIME_CORACAO FROM timemania ORDER BY CONCURSO")))
        throw std::runtime_error("Não foi possível ler os clubes sorteados da Timemania: "
            + q.lastError().text().toStdString());
    std::vector<std::string> added;
    while (q.next()) {
        std::string club = q.value(0).toString().trimmed().toStdString();
        if (club.empty() || !listed.insert(key(club)).second)
            continue;
        added.push_back(std::move(club));
    }
    if (added.empty())
        return added;

    std::ifstream in(cpsFile, std::ios::binary);
    if (!in)
        throw std::runtime_error("O arquivo " + cpsFile.string() + " não foi encontrado.");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    if (!text.empty() && text.back() != '\n')
        text += "\r\n";
    // A list the user saved as UTF-8 stays UTF-8; the installed one is Windows-1252.
    const bool utf8 = std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
        && isValidUtf8(text);
    for (const std::string& club : added)
        text += (utf8 ? club : utf8ToCp1252(club)) + "\r\n";
    saveFileAtomically(cpsFile, text);
    return added;
}

} // namespace vtx
