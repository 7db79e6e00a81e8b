#pragma once
// Zona Premiada Mega Sena: the position of each Mega Sena draw among the 50,063,860 combinations
// of six of 01..60 in ascending lexicographic order (the order of TComboSet mode 0), the number of
// draws in 5, 10 or 20 equal intervals of positions, and the text file of every combination whose
// position lies in a list of intervals.
//
// Positions are computed from binomial coefficients (combinatorial number system) instead of
// walking the enumeration: the answer is the same, without 50 million steps per statistic. The
// file still walks its intervals one combination at a time, starting at the first one.

#include "engine/statistics/SorteioEstatistica.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TTextosEstatisticas.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class Progress;

using CombinacaoMega = std::array<int, 6>; // ascending, 1..60

struct PosicaoSorteio {
    int concurso = 0;
    std::string dezenas; // the combination text
    std::int64_t posicao = 0;
    bool operator==(const PosicaoSorteio&) const = default;
};

struct IntervaloZona {
    std::int64_t inicio = 0;
    std::int64_t fim = 0;
    int qtde = 0; // draws whose position lies in [inicio, fim]
    std::string texto() const; // grid text "1 até 5006386"
    std::string rotulo() const; // pie slice label "1-5006386"
    bool operator==(const IntervaloZona&) const = default;
};

struct ResultadoZona {
    std::vector<PosicaoSorteio> posicoes; // by contest, ascending
    std::vector<IntervaloZona> intervalos;
    // Draws left out: numbers text that is not a combination text, or the numbers of a draw with a
    // lower contest number repeated.
    std::vector<int> ignorados;
};

// Where a player's own six numbers fall among the combinations and the intervals of a run.
struct PosicaoAposta {
    CombinacaoMega combinacao {};
    std::int64_t posicao = 0;
    int intervalo = 0; // 1-based interval of the chosen number of intervals
    std::int64_t inicio = 0; // that interval's positions
    std::int64_t fim = 0;
    int sorteiosNoIntervalo = -1; // draws of the run in it; -1 without a run
    int sorteios = 0; // draws of the run
    // The drawn combination nearest by position, when there was a run with draws.
    std::optional<PosicaoSorteio> maisProximo;
};

struct IntervaloPosicao {
    std::int64_t inicio = 0;
    std::int64_t fim = 0;
    bool operator==(const IntervaloPosicao&) const = default;
};

struct ArquivoPosicionado {
    std::int64_t linhas = 0; // combination lines written
    bool cancelado = false;
};

class TZonaPremiada {
public:
    TZonaPremiada() = delete;

    static constexpr std::int64_t kTotal = 50063860;
    static constexpr const char* kAnalisando = "Analisando 50.063.860 de posições. Aguarde...";
    static constexpr const char* kCriandoArquivo = "Criando arquivo de combinações posicionadas";
    static constexpr const char* kTituloGrafico = "Zona Premiada Posições Mega Sena";
    static constexpr const char* kTitulo1 = "COMBINAÇÕES POSICIONADAS MEGA SENA";
    static constexpr const char* kTitulo2 = "----------------------------------";

    // 1-based position; the numbers must be ascending within 1..60.
    static std::int64_t posicao(const CombinacaoMega& c);
    // The combination at a position from 1 to kTotal; throws std::out_of_range otherwise.
    static CombinacaoMega combinacao(std::int64_t posicao);
    // "01 02 03 04 05 06".
    static std::string texto(const CombinacaoMega& c);
    // A combination text (trailing blanks ignored): six ascending two-digit numbers of 01..60
    // joined by single blanks; nullopt for anything else.
    static std::optional<CombinacaoMega> lerTexto(std::string_view texto);

    // A player's bet: six different numbers of 1..60 in any order, separated by blanks, commas,
    // hyphens or semicolons; nullopt for anything else.
    static std::optional<CombinacaoMega> lerAposta(std::string_view texto);
    // The bet's position and interval (of `conjuntos` intervals); with a run's result, the draws
    // that fell in the same interval and the nearest drawn combination.
    static PosicaoAposta posicaoAposta(const CombinacaoMega& aposta, int conjuntos, const ResultadoZona* resultado);
    // The sentence the page shows for it.
    static std::string textoAposta(const PosicaoAposta& p);
    static MensagemEstatistica apostaInvalida();

    // conjuntos: 5, 10 or 20 intervals (any value from 1 works; the last interval ends at kTotal
    // div conjuntos × conjuntos).
    static ResultadoZona gerar(const std::vector<SorteioEstatistica>& sorteios, int conjuntos);

    // The twenty slice colours ("FF9933", ...) and a fresh shuffle of them, as each drawing of the
    // chart takes them.
    static const std::array<const char*, 20>& cores();
    static std::vector<std::string> coresEmbaralhadas(std::mt19937& gerador);

    // The export of the Posições Premiadas page (table "tb_exportacao").
    static TabelaExportacao exportacao(const ResultadoZona& resultado);

    // Adding (inicio, fim) to the interval list: "Valor Menor" when the start does not pass the last
    // end, "Valor Maior" when the start passes the end; nullopt when it may be appended.
    static std::optional<MensagemEstatistica> verificarIntervalo(
        const std::vector<IntervaloPosicao>& lista, std::int64_t inicio, std::int64_t fim);
    static MensagemEstatistica semSelecao(); // removing with no row selected
    // Before writing the file: no file name, then an empty list.
    static std::optional<MensagemEstatistica> verificarArquivo(
        const std::string& nomeArquivo, const std::vector<IntervaloPosicao>& lista);

    // Writes the positioned file (an existing file is replaced): the two heading lines, then one
    // combination text per position of the intervals, in position order; CR LF between lines and
    // none after the last. A stop keeps what was written, ending after the combination at which it
    // is noticed. Positions already written or outside 1..kTotal are skipped, so a list that lost
    // its order still gives each combination once, ascending. Throws std::runtime_error when the
    // file cannot be written.
    static ArquivoPosicionado gravarArquivo(const std::filesystem::path& arquivo,
        const std::vector<IntervaloPosicao>& lista, Progress& progresso);
};

} // namespace vtx
