// "Conferir Último Concurso": checks the bets of the shown page against the newest stored result of
// the page's game and shows how many bets reached each number of hits.
#include "plugin_icons.h"
#include "vantrix_plugin.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef VTX_EXAMPLE_VERSION
// When the build defines no version, version 1 is used, which picks the first date and version
// string in InfoPlugin.
#define VTX_EXAMPLE_VERSION 1
#endif

namespace {

const char* const kTitle = "Conferir Último Concurso";

// The two-digit numbers of a text, up to a " | " that starts a special part (month, club, clovers).
std::vector<std::string> numbersOf(const std::string& text)
{
    // Example: "1 02 33 | Flamengo" gives "01", "02" and "33"; single digits get a leading zero so
    // they match the drawn numbers as set entries.
    std::vector<std::string> out;
    std::string token;
    // The appended space ends the last number with a non-digit, so it is pushed inside the loop.
    for (char c : text + " ") {
        if (c == '|')
            break;
        if (c >= '0' && c <= '9') {
            token += c;
        } else {
            if (!token.empty())
                out.push_back(token.size() == 1 ? "0" + token : token);
            token.clear();
        }
    }
    // A token is left here only when the loop broke at '|' straight after a digit.
    if (!token.empty())
        out.push_back(token);
    return out;
}

void conferir(const VtxHost* host)
{
    void* ctx = host->context;
    const int32_t game = host->current_game(ctx);
    // Pages with no game, Personalizado pages and Super Sete pages are refused with a notice
    // before anything is read.
    if (game == VTX_GAME_NONE || game == VTX_GAME_PERSONALIZADO || game == VTX_GAME_SUPER_SETE) {
        host->message(ctx, kTitle, "Escolha uma página com apostas de um jogo da Caixa (Super Sete e Personalizado não são conferidos).",
            VTX_MSG_NOTICE);
        return;
    }
    const std::string bets = host->editor_text(ctx);
    const std::string name = host->game_name(ctx, game);
    const char* last = host->last_result(ctx, game);
    // A null result means the game has no stored draw.
    if (!last) {
        host->message(ctx, kTitle,
            ("Não há resultados guardados de " + name + ". Atualize os resultados pela internet.").c_str(),
            VTX_MSG_NOTICE);
        return;
    }
    // "contest|date|numbers"
    const std::string result = last;
    // The result is split at its first two '|'; the numbers part may carry its own " | " special
    // part, which numbersOf stops at.
    const auto p1 = result.find('|');
    const auto p2 = result.find('|', p1 + 1);
    const std::string contest = result.substr(0, p1);
    const std::string date = result.substr(p1 + 1, p2 - p1 - 1);
    const std::string drawnText = result.substr(p2 + 1);
    const std::vector<std::string> drawnList = numbersOf(drawnText);
    // A set gives quick lookups; a number drawn twice counts once.
    const std::set<std::string> drawn(drawnList.begin(), drawnList.end());

    // std::greater orders the map from the most hits down, so the report lists the best bets
    // first.
    std::map<int, int, std::greater<int>> byHits;
    int lines = 0;
    std::istringstream in(bets);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> numbers = numbersOf(line);
        // Lines with no numbers, blank ones among them, are neither checked nor counted.
        if (numbers.empty())
            continue;
        int hits = 0;
        for (const std::string& n : numbers)
            hits += drawn.count(n) ? 1 : 0;
        ++byHits[hits];
        ++lines;
    }
    // Reached when the editor is empty or holds only lines without numbers.
    if (lines == 0) {
        host->message(ctx, kTitle, "Não há apostas no editor desta página.", VTX_MSG_NOTICE);
        return;
    }
    std::string text = name + " - Concurso " + contest + " (" + date + "): " + drawnText + "\n\n";
    text += "Apostas conferidas: " + std::to_string(lines) + "\n";
    for (const auto& [hits, count] : byHits)
        text += std::to_string(hits) + (hits == 1 ? " acerto: " : " acertos: ") + std::to_string(count) + "\n";
    host->message(ctx, kTitle, text.c_str(), VTX_MSG_SUCCESS);
}

const VtxPluginCommand kCommands[] = { { "Conferir último concurso", "ICON_CONFERIR", conferir } };

} // namespace

extern "C" VTX_PLUGIN_EXPORT const VtxPluginInfo* InfoPlugin(void)
{
    // The command count 1 matches the single entry of kCommands.
    static const VtxPluginInfo info = { "{8B0F3C52-6A1D-4E7B-9C2A-3F5D1E7A9B01}", kTitle,
        "Confere as apostas da página mostrada com o último concurso guardado do jogo da página.",
        VTX_EXAMPLE_VERSION == 1 ? "01/12/2026" : "14/12/2026", VTX_EXAMPLE_VERSION == 1 ? "1.0" : "2.0",
        VTX_EXAMPLE_VERSION, "Brenmoor", VTX_PLUGIN_INTERFACE_LEVEL, "conferir-ultimo-concurso", kCommands, 1,
        kPluginIcons, kPluginIconCount };
    return &info;
}
