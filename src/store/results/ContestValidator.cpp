#include "store/results/ContestValidator.h"

#include "core/catalog/Games.h"
#include "store/results/ResultsCatalog.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <set>
#include <sstream>

namespace vtx
{

namespace
{

    constexpr std::array<const char*, 12> kMonths { "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro" };

    constexpr std::size_t kMaxShown = 80;
    constexpr std::size_t kMaxClub = 60;

    std::string shown(const std::string& text)
    {
        std::string s = text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text;
        for (char& c : s)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = '?';
        return "\"" + s + "\"";
    }

    std::string two(int v)
    {
        return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
    }

    bool isTwoDigits(const std::string& t)
    {
        return t.size() == 2 && t[0] >= '0' && t[0] <= '9' && t[1] >= '0' && t[1] <= '9';
    }

    // Tokens separated by single blanks, nothing before the first or after the last.
    bool splitTokens(const std::string& text, std::vector<std::string>& out)
    {
        out.clear();
        if (text.empty())
            return true;
        std::size_t start = 0;
        for (;;) {
            const std::size_t blank = text.find(' ', start);
            const std::string tok = text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
            if (tok.empty())
                return false;
            out.push_back(tok);
            if (blank == std::string::npos)
                return true;
            start = blank + 1;
        }
    }

    void checkNumbers(int game, int contest, const std::string& text, const std::string& field,
        std::vector<ContestProblem>& out)
    {
        const GameRules& rules = gameRules(game);
        std::vector<std::string> tokens;
        if (text.empty()) {
            out.push_back({ field, "nenhuma dezena sorteada" });
            return;
        }
        if (!splitTokens(text, tokens)) {
            out.push_back({ field, "dezenas fora do formato \"01 02 03\": " + shown(text) });
            return;
        }
        const int expected = (game == kTimemania && contest == 1307) ? 8 : rules.drawn;
        if (static_cast<int>(tokens.size()) != expected) {
            out.push_back({ field,
                std::to_string(tokens.size()) + " dezenas em vez de " + std::to_string(expected) + " ("
                    + shown(text) + ")" });
            return;
        }
        std::set<int> seen;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const std::string& t = tokens[i];
            if (!isTwoDigits(t)) {
                out.push_back({ field, "dezena ilegível " + shown(t) });
                return;
            }
            int v = (t[0] - '0') * 10 + (t[1] - '0');
            if (game == kSuperSete) {
                // Cell codes: column x 10 + digit, the columns in order.
                if (v / 10 != static_cast<int>(i) + 1) {
                    out.push_back({ field,
                        "coluna " + std::to_string(i + 1) + " com o código " + t + " (esperado "
                            + std::to_string(i + 1) + "0 a " + std::to_string(i + 1) + "9)" });
                    return;
                }
                continue;
            }
            if (game == kLotomania && v == 0)
                v = 100;
            if (v < rules.first || v > rules.last) {
                out.push_back({ field,
                    "dezena " + t + " fora do volante (" + two(rules.first) + " a "
                        + (game == kLotomania ? std::string("00") : two(rules.last)) + ")" });
                return;
            }
            if (!seen.insert(v).second) {
                out.push_back({ field, "dezena " + t + " repetida (" + shown(text) + ")" });
                return;
            }
        }
    }

    void checkMoney(const ContestRow& r, int game, const std::string& suffix, std::vector<ContestProblem>& out)
    {
        const GameRules& rules = gameRules(game);
        auto slotName = [&](int slot) -> std::string {
            if (slot == rules.extraSlot && rules.extraSlot >= 0)
                return game == kTimemania ? "time do coração" : "mês da sorte";
            for (const TierSlot& t : rules.tiers)
                if (t.slot == slot) {
                    if (game == kMilionaria)
                        return std::to_string(t.hits / 10) + " acertos + " + std::to_string(t.hits % 10)
                            + " trevos";
                    return std::to_string(t.hits) + " acertos";
                }
            return "faixa " + std::to_string(slot);
        };
        const ResultsTable* t = ResultsCatalog::find(r.table);
        if (!t)
            return;
        for (int s : t->slots) {
            const auto i = static_cast<std::size_t>(s);
            if (r.qtde[i] < 0)
                out.push_back({ "ganhadores" + suffix + " (" + slotName(s) + ")",
                    "número negativo: " + std::to_string(r.qtde[i]) });
            if (!std::isfinite(r.prem[i]) || r.prem[i] < 0)
                out.push_back({ "prêmio" + suffix + " (" + slotName(s) + ")", "valor inválido" });
        }
        if (!std::isfinite(r.acumulado) || r.acumulado < 0)
            out.push_back({ "acumulado", "valor inválido" });
    }

    void checkRow(int game, const ContestRow& r, const std::string& suffix, std::vector<ContestProblem>& out)
    {
        if (r.concurso < 1)
            out.push_back({ "concurso", "número de concurso inválido: " + std::to_string(r.concurso) });
        checkNumbers(game, r.concurso, r.dezenas, "dezenas" + suffix, out);
        if (!ContestValidator::isStoreDate(r.data))
            out.push_back({ "data", "data inválida " + shown(r.data) });
        if (game == kMilionaria) {
            std::vector<std::string> tokens;
            bool ok = splitTokens(r.extra, tokens) && tokens.size() == 2;
            for (const std::string& t : tokens)
                ok = ok && isTwoDigits(t) && t >= "01" && t <= "06";
            if (ok && tokens[0] == tokens[1])
                ok = false;
            if (!ok)
                out.push_back({ "trevos", "dois trevos diferentes de 1 a 6 esperados, veio " + shown(r.extra) });
        } else if (game == kDiaDeSorte) {
            if (!ContestValidator::isMonthName(r.extra))
                out.push_back({ "mês", "mês da sorte inválido " + shown(r.extra) });
        } else if (game == kTimemania) {
            const bool control = std::any_of(r.extra.begin(), r.extra.end(),
                [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
            if (r.extra.empty() || r.extra.size() > kMaxClub || control)
                out.push_back({ "time do coração", "time do coração inválido " + shown(r.extra) });
        }
        checkMoney(r, game, suffix, out);
    }

} // namespace

bool ContestValidator::isMonthName(const std::string& text)
{
    return std::any_of(kMonths.begin(), kMonths.end(), [&](const char* m) { return text == m; });
}

bool ContestValidator::isStoreDate(const std::string& s)
{
    if (s.size() != 10 || s[2] != '/' || s[5] != '/')
        return false;
    for (int i : { 0, 1, 3, 4, 6, 7, 8, 9 })
        if (s[static_cast<std::size_t>(i)] < '0' || s[static_cast<std::size_t>(i)] > '9')
            return false;
    const int d = std::stoi(s.substr(0, 2));
    const int m = std::stoi(s.substr(3, 2));
    const int y = std::stoi(s.substr(6, 4));
    const auto today = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    if (y < 1994 || y > static_cast<int>(today.year()) + 1)
        return false;
    const std::chrono::year_month_day date { std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
        std::chrono::day(static_cast<unsigned>(d)) };
    return date.ok();
}

std::vector<ContestProblem> ContestValidator::rowProblems(const ContestRow& row)
{
    std::vector<ContestProblem> out;
    const ResultsTable* t = ResultsCatalog::find(row.table);
    if (!t) {
        out.push_back({ "tabela", "tabela de resultados desconhecida " + shown(row.table) });
        return out;
    }
    const bool second = t->game == kDuplaSena && gameTable(kDuplaSena, 2) == row.table;
    checkRow(t->game, row, second ? " do 2º sorteio" : "", out);
    return out;
}

std::vector<ContestProblem> ContestValidator::problems(int game, const std::vector<ContestRow>& rows)
{
    std::vector<ContestProblem> out;
    if (gameTable(game, 1).empty()) {
        out.push_back({ "jogo", "jogo sem tabela de resultados" });
        return out;
    }
    const std::size_t expected = game == kDuplaSena ? 2 : 1;
    if (rows.size() != expected) {
        out.push_back({ game == kDuplaSena ? "sorteios" : "linhas",
            game == kDuplaSena ? "a Dupla Sena precisa dos dois sorteios" : "uma linha por concurso esperada" });
        return out;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ContestRow& r = rows[i];
        if (r.table != gameTable(game, static_cast<int>(i) + 1)) {
            out.push_back({ "tabela", "linha na tabela " + shown(r.table) });
            return out;
        }
        checkRow(game, r, i == 1 ? " do 2º sorteio" : "", out);
    }
    if (game == kDuplaSena) {
        if (rows[0].concurso != rows[1].concurso || rows[0].data != rows[1].data)
            out.push_back({ "sorteios", "os dois sorteios não são do mesmo concurso e data" });
    }
    return out;
}

std::string ContestValidator::sentence(int game, int contest, const ContestProblem& p)
{
    std::ostringstream s;
    s << gameName(game) << ", concurso " << contest << ", " << p.field << ": " << p.what;
    return s.str();
}

std::string ContestValidator::describe(int game, int contest, const std::vector<ContestProblem>& problems)
{
    if (problems.empty())
        return {};
    std::string out = std::string(gameName(game)) + ", concurso " + std::to_string(contest) + ", ";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        if (i)
            out += "; ";
        out += problems[i].field + ": " + problems[i].what;
    }
    return out;
}

} // namespace vtx
