#pragma once
// The card print run without its window: the refusals checked before printing, the cards built
// from a range of bet lines (one record per card, bets laid into slots A, B, C, D), the footer,
// the quota digits and the variables each game's cards read.

#include "print/slips/SlipCard.h"
#include "print/slips/SlipTemplate.h"
#include "print/slips/TLayoutImpressao.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vtx {

class Progress;

struct SlipRefusal {
    std::string titulo;
    std::string texto;
};

// The page's choices for one run.
struct SlipRunInput {
    int jogo = 0;
    std::vector<std::string> linhas; // the lines of the print editor
    int inicio = 0; // 1-based range of lines
    int fim = 0;
    std::string origem; // a .txt file or a module tag ("[Filtro]")
    TLayoutImpressao layout;
    std::string habilitarCota = "-1"; // the game's "habilitar_cota" text
    int posicaoSurpresinha = 0;
    int posicaoTeimosinha = 0;
    int posicaoCota = 0;
};

class SlipPrintJob {
public:
    SlipPrintJob() = delete;

    // The first refusal of a bet print run, in the order the page checks them; nullopt when the
    // run may go on. The source-changed check belongs to the page and is not made here.
    static std::optional<SlipRefusal> validar(const SlipRunInput& in);
    // The checks made before any print, Surpresinha included: Teimosinha with a pool quota, and
    // the layout's largest bet against the first line.
    static std::optional<SlipRefusal> validarOpcoes(const SlipRunInput& in);

    // Every bet line of inicio..fim checked against the card before anything prints: numbers the
    // card has no box for, repeated numbers, a count the card's count boxes (or the game) do not
    // take or the layout's largest bet exceeds, a club or month missing or not in the installed
    // list, +Milionária trevos outside the card. The refusal names the first bad line.
    static std::optional<SlipRefusal> validarLinhas(const SlipRunInput& in, const SlipTemplate& tpl,
        const std::vector<std::string>& times, const std::vector<std::string>& meses);
    // The numbers per card a Surpresinha print may ask for on this card; refusal otherwise.
    static std::optional<SlipRefusal> validarSurpresinha(
        int jogo, const SlipTemplate& tpl, int dzMax, int numeros);
    // The number counts a bet may have on this card, ascending: the values of the card's count
    // boxes, or the game's rule when the card has none; none above the layout's largest bet.
    static std::vector<int> quantidadesAceitas(int jogo, const SlipTemplate& tpl, int dzMax);

    // The installed club (Timemania) or month (Dia de Sorte) names in file order, without the
    // selectors' "Aleatório" entry: the order of the boxes on the card. Empty for other games.
    // Throws std::runtime_error when the list cannot be read.
    static std::vector<std::string> nomesEspeciais(int jogo);
    // 0-based position of a club or month among those names, ignoring letter case and blanks
    // ("Flamengo/RJ" finds "FLAMENGO         /RJ"); -1 when absent.
    static int posicaoNome(const std::vector<std::string>& nomes, std::string_view nome);

    // Bets per card: 1 for Lotomania, Timemania and Super Sete, else the layout's value (at
    // least 1).
    static int apostasPorCartao(int jogo, int qtdeGrupo);

    // The cards of lines inicio..fim (1-based, clamped to the lines present). Team and month
    // positions are looked up with posicaoNome in the names of nomesEspeciais.
    static std::vector<SlipCard> montarCartoes(int jogo, const std::vector<std::string>& linhas, int inicio,
        int fim, int porCartao, TipoPapel papel, std::string_view rodape,
        const std::vector<std::string>& times, const std::vector<std::string>& meses,
        Progress* progress = nullptr);
    // c blank cards of a Surpresinha print.
    static std::vector<SlipCard> cartoesSurpresinha(int c);

    // A line break and the configured footer text, or the product name and the web address.
    static std::string rodape(std::string_view textoRodape);
    // ("-1"|"1".."9"|"maximo", "-1"|"0".."9"|"") for a quota count.
    static std::pair<std::string, std::string> digitosCota(int cota);
    // The variables a game's cards read; the others stay at their neutral values.
    static SlipVariables variaveis(int jogo, const TLayoutImpressao& layout, TipoPapel papel, int nSp,
        int nTm, int cota, bool apostaEspelho, int nTime, bool economica);
    // "impressao_jogo_" and the game name without accents, lower case, blanks as "_".
    static std::string nomeArquivoPdf(int jogo);
    // The lines of a bet file (Windows-1252 or UTF-8), blank lines kept out.
    static std::vector<std::string> lerLinhas(const std::filesystem::path& file);
};

} // namespace vtx
