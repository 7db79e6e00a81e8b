// "Exportar Editor": writes the bets of the shown page's editor as a CSV sheet (one number per
// column, the special part in a last column) or as an HTML table.
#include "plugin_icons.h"
#include "vantrix_plugin.h"

#include <sstream>
#include <string>
#include <vector>

#ifndef VTX_EXAMPLE_LEVEL
// By default the plugin declares the host's own interface level; built with another level, it
// declares that level and takes the other id and the "(antigo)" title.
#define VTX_EXAMPLE_LEVEL VTX_PLUGIN_INTERFACE_LEVEL
#endif

namespace {

const char* const kTitle = "Exportar Editor";

struct Bet {
    std::vector<std::string> numbers;
    // Left empty when the line has no '|'.
    std::string special; // after " | ": month, club or clovers
};

// Strips spaces, tabs and CR from both ends, so a CR LF line ending leaves no CR behind; an
// all-blank string gives an empty result.
std::string trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<Bet> betsOf(const std::string& text)
{
    std::vector<Bet> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Bet bet;
        // Only the first '|' splits the line; everything after it, trimmed, becomes the special
        // part.
        const auto bar = line.find('|');
        if (bar != std::string::npos) {
            bet.special = trim(line.substr(bar + 1));
            line = line.substr(0, bar);
        }
        std::istringstream words(line);
        std::string w;
        // Numbers are kept as written, with no padding or check that they are numeric.
        while (words >> w)
            bet.numbers.push_back(w);
        // A line with nothing before the '|' is dropped even when it has a special part.
        if (!bet.numbers.empty())
            out.push_back(bet);
    }
    return out;
}

std::string csvField(const std::string& s)
{
    // A field is quoted only when it holds ';', '"' or a newline, and inner quotes are doubled:
    // a"b becomes "a""b".
    if (s.find_first_of(";\"\n") == std::string::npos)
        return s;
    std::string q = "\"";
    for (char c : s)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Escapes &, <, > and " so the bet text shows as text inside the table.
std::string html(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Asks for the file, writes it and tells the user; `render` turns the bets into the file's text.
void exportar(const VtxHost* host, const char* filter, std::string (*render)(const std::vector<Bet>&, const std::string&))
{
    void* ctx = host->context;
    // The editor is parsed before any dialog, so an empty page gives a notice without asking for a
    // file.
    const std::vector<Bet> bets = betsOf(host->editor_text(ctx));
    if (bets.empty()) {
        host->message(ctx, kTitle, "Não há apostas no editor desta página.", VTX_MSG_NOTICE);
        return;
    }
    const char* chosen = host->save_file_name(ctx, kTitle, filter);
    // A null name means the dialog was cancelled; nothing is written and nothing is shown.
    if (!chosen)
        return;
    const std::string path = chosen;
    const std::string data = render(bets, host->game_name(ctx, host->current_game(ctx)));
    // When the host reports a failed write, the user sees an error and no success message.
    if (!host->write_file(ctx, path.c_str(), data.data(), static_cast<uint32_t>(data.size()))) {
        host->message(ctx, kTitle, ("Não foi possível gravar o arquivo " + path).c_str(), VTX_MSG_ERROR);
        return;
    }
    host->message(ctx, kTitle, (std::to_string(bets.size()) + " aposta(s) exportada(s) para " + path).c_str(),
        VTX_MSG_SUCCESS);
}

// One row per bet, numbers separated by ';', the special part in one extra column, rows ending in
// CR LF; the game name is not used.
std::string renderCsv(const std::vector<Bet>& bets, const std::string&)
{
    std::string out;
    for (const Bet& b : bets) {
        for (std::size_t i = 0; i < b.numbers.size(); ++i)
            out += (i ? ";" : "") + csvField(b.numbers[i]);
        if (!b.special.empty())
            out += ";" + csvField(b.special);
        out += "\r\n";
    }
    return out;
}

std::string renderHtml(const std::vector<Bet>& bets, const std::string& game)
{
    // Without a game name the title is just "Apostas".
    const std::string title = game.empty() ? std::string("Apostas") : "Apostas - " + game;
    std::string out = "<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>" + html(title)
        + "</title></head>\n<body><h1>" + html(title) + "</h1>\n<table border=\"1\" cellpadding=\"4\">\n";
    int n = 0;
    for (const Bet& b : bets) {
        // The first cell numbers the rows from 1.
        out += "<tr><td>" + std::to_string(++n) + "</td>";
        for (const std::string& number : b.numbers)
            out += "<td>" + html(number) + "</td>";
        if (!b.special.empty())
            out += "<td>" + html(b.special) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n</body></html>\n";
}

void exportarCsv(const VtxHost* host)
{
    exportar(host, "Planilha CSV (*.csv)", renderCsv);
}

void exportarHtml(const VtxHost* host)
{
    exportar(host, "Página HTML (*.html)", renderHtml);
}

// Both commands go through exportar, differing only in the file filter and the renderer.
const VtxPluginCommand kCommands[] = {
    { "Exportar para CSV", "ICON_CSV", exportarCsv },
    { "Exportar para HTML", "ICON_HTML", exportarHtml },
};

} // namespace

extern "C" VTX_PLUGIN_EXPORT const VtxPluginInfo* InfoPlugin(void)
{
    // The command count 2 matches the two entries of kCommands.
    static const VtxPluginInfo info = {
#if VTX_EXAMPLE_LEVEL == VTX_PLUGIN_INTERFACE_LEVEL
        "{3E9A7D14-2B6C-4F80-A1D5-7C0B9E4F6A02}", kTitle,
#else
        "{C41D9E2B-5A7F-4B36-8E10-94D2F7A3B503}", "Exportar Editor (antigo)",
#endif
        "Exporta as apostas do editor da página mostrada para uma planilha CSV ou uma página HTML.", "01/12/2026",
        "1.0", 1, "Brenmoor", VTX_EXAMPLE_LEVEL, "exportar-editor", kCommands, 2, kPluginIcons, kPluginIconCount
    };
    return &info;
}
