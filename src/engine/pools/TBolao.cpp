/*
 * Builds pool receipts. dispor lays the bets out as numbered "CartNNNN" rows in one to three
 * columns. cotas joins those rows with CRLF when bets are included and puts the same data on every
 * quota. The module builders produce the participating numbers, prize text and group lines for
 * random, combination and column games. colunasOferecidas uses the same 23 and 44 character widths
 * that dispor pads to. modelo picks a report template name from two flags.
 */
#include "engine/pools/TBolao.h"

#include "core/betline/BetLine.h"

#include <cstdio>

namespace vtx {

namespace {

// Strips blanks, tabs, CR and LF at both ends; an all-blank string gives "".
std::string trimmed(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return {};
    const std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

std::string number4(std::size_t n)
{
    char buf[32];
    // Minimum width four: 7 gives "0007", while 12345 keeps all five digits.
    std::snprintf(buf, sizeof buf, "%04zu", n);
    return buf;
}

// Pads to `width` counting characters, not bytes (bets may hold accented months and clubs).
std::string padded(const std::string& s, std::size_t width)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "Março" counts 5
    // although it takes 6 bytes. A text already at or over `width` comes back unchanged.
    std::size_t chars = 0;
    for (unsigned char c : s)
        chars += (c & 0xC0) != 0x80 ? 1 : 0;
    return chars >= width ? s : s + std::string(width - chars, ' ');
}

} // namespace

std::vector<int> TBolao::colunasOferecidas(const std::string& primeiraLinha)
{
    // A 30-character trimmed line, for example, gives {1, 2}, because it fits the 44-character
    // column but not the 23-character one.
    const std::size_t n = trimmed(primeiraLinha).size();
    if (n <= 23)
        return { 1, 2, 3 };
    if (n <= 44)
        return { 1, 2 };
    return { 1 };
}

std::vector<std::string> TBolao::dispor(const std::vector<std::string>& apostas, int colunas, bool delimitador, bool negrito)
{
    std::vector<std::string> rows;
    const std::string sep = delimitador ? "|" : " ";
    // In one column the bet is neither trimmed nor padded, and bold wraps only "CartNNNN".
    if (colunas <= 1) {
        for (std::size_t i = 0; i < apostas.size(); ++i)
            rows.push_back(negrito ? "<b>Cart" + number4(i + 1) + "</b> - " + apostas[i]
                                   : "Cart" + number4(i + 1) + " - " + apostas[i]);
        return rows;
    }
    // Any count above two pads to 23 characters.
    const std::size_t width = colunas == 2 ? 44 : 23;
    for (std::size_t i = 0; i < apostas.size(); i += std::size_t(colunas)) {
        std::string row;
        for (int c = 0; c < colunas; ++c) {
            const std::size_t k = i + std::size_t(c);
            const bool present = k < apostas.size();
            // Between present cells this adds "  |  " with the delimiter or five blanks without
            // it; before an absent cell it adds two blanks.
            if (c > 0)
                row += " " + (present ? " " + sep + " " : std::string()) + " ";
            // Cells past the last bet in the final row leave their numbering and bet text empty.
            const std::string cart = present ? "Cart" : "";
            const std::string num = present ? number4(k + 1) + " -" : "";
            const std::string bet = present ? padded(trimmed(apostas[k]), width) : "";
            row += negrito ? "<b>" + cart + num + "</b> " + bet : cart + num + " " + bet;
        }
        // Trailing blanks of the padding carry nothing.
        const std::size_t end = row.find_last_not_of(' ');
        rows.push_back(end == std::string::npos ? std::string() : row.substr(0, end + 1));
    }
    return rows;
}

std::vector<CotaBolao> TBolao::cotas(const DadosBolao& d, const std::vector<std::string>& apostas)
{
    std::string jogos;
    if (d.incluirJogos)
        for (const std::string& row : dispor(apostas, d.colunas, d.delimitador && d.colunas > 1, d.negrito)) {
            if (!jogos.empty())
                jogos += "\r\n";
            jogos += row;
        }
    std::vector<CotaBolao> out;
    // A quota count of zero or less gives no receipts. Each receipt differs only in its four-digit
    // number.
    for (int i = 1; i <= d.qtdeCotas; ++i)
        out.push_back({ number4(std::size_t(i)), d.concurso, d.modalidade, std::to_string(d.qtdeCotas), d.valorCota,
            d.premiacao, d.titulo, jogos, d.dezenasParticipantes, d.info, d.grupos });
    return out;
}

ModuloBolao TBolao::aleatorios()
{
    return { "Dezenas Aleatórias", "Verificar se as dezenas sorteadas estão nos jogos das dezenas aleatórias", {} };
}

ModuloBolao TBolao::combinacoes(const std::vector<std::string>& grupos, int dezenasPorGrupo)
{
    ModuloBolao m;
    std::string all;
    // Each group goes into the joint text with a trailing blank before the whole text is
    // normalised at once. Each group also gets a "Grupo01 - " style line.
    for (std::size_t i = 0; i < grupos.size(); ++i) {
        all += grupos[i] + " ";
        char head[32];
        std::snprintf(head, sizeof head, "Grupo%02zu - ", i + 1);
        if (!m.grupos.empty())
            m.grupos += "\r\n";
        m.grupos += head + grupos[i];
    }
    m.dezenas = normalizeLine(all, true);
    m.premiacao = "São " + std::to_string(grupos.size()) + " grupos com " + std::to_string(dezenasPorGrupo)
        + " dezenas cada um. Há premiação ocorre acertando às XX dezenas em até XX grupos";
    return m;
}

ModuloBolao TBolao::colunas(const std::vector<std::vector<std::vector<std::string>>>& colunas)
{
    ModuloBolao m;
    std::string all;
    auto line = [&m](const std::string& text) {
        if (!m.grupos.empty())
            m.grupos += "\r\n";
        m.grupos += text;
    };
    // Each column gives a "Coluna NN" line and then a "Sublinha NN: " line per row. Empty cells
    // are skipped, and every row's cells also go into the joint number text.
    for (std::size_t c = 0; c < colunas.size(); ++c) {
        char head[32];
        std::snprintf(head, sizeof head, "Coluna %02zu", c + 1);
        line(head);
        for (std::size_t r = 0; r < colunas[c].size(); ++r) {
            std::string cells;
            for (const std::string& cell : colunas[c][r])
                if (!cell.empty())
                    cells += cell + " ";
            all += cells;
            std::snprintf(head, sizeof head, "Sublinha %02zu: ", r + 1);
            line(head + normalizeLine(cells, true));
        }
    }
    m.dezenas = normalizeLine(all, true);
    m.premiacao = "Em cada coluna deverá acertar um grupo completo de sublinhas para que a premiação ocorra. Em caso de "
                  "dezenas sorteadas em sublinhas diferentes na mesma coluna, deverá somar as sublinhas de cada coluna "
                  "com mais pontos.";
    return m;
}

std::string TBolao::modelo(bool grupos, bool jogos)
{
    // For example, modelo(true, false) gives "bolao_relatorio10.vrl".
    return std::string("bolao_relatorio") + (grupos ? "1" : "0") + (jogos ? "1" : "0") + ".vrl";
}

} // namespace vtx
