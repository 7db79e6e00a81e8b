#pragma once
// Região Demarcada: the user paints the boxes of a number board; each colour other than white is
// a region. Per draw, how many drawn numbers lie in each region; per region, the total and its
// share in per cent. The painted board is kept in a region study file (INI, ".revt").

#include "engine/statistics/SorteioEstatistica.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TTextosEstatisticas.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vtx {

// One box of the board. Box 0 stands for the game's number 100 ("00").
struct CaixaRegiao {
    int caixa = 0;
    std::string nome; // "botao_7"
    std::string legenda; // "07"; "00" for box 0
    int esquerda = 0;
    int topo = 0;
    std::string cor = "clWhite";
    bool operator==(const CaixaRegiao&) const = default;
};

struct Regiao {
    std::string cor; // the colour text, the region's key
    std::string dezenas; // the captions of its boxes by box number, joined by blanks
    bool operator==(const Regiao&) const = default;
};

// A row of `regiao_resultado` and of "tb_est_regiao".
struct LinhaRegiao {
    int concurso = 0;
    std::string cor;
    int qtde = 0;
    bool operator==(const LinhaRegiao&) const = default;
};

// A row of `regiao_resultado_geral`.
struct TotalRegiao {
    std::string cor;
    int qtde = 0;
    int porcentagem = 0;
    bool operator==(const TotalRegiao&) const = default;
};

struct ResultadoRegiao {
    std::vector<LinhaRegiao> linhas; // per draw in the order read, per region in region order
    std::vector<TotalRegiao> geral; // by total, descending
};

// A region study file as read back.
struct EstudoRegiao {
    int indiceJogo = 0; // position of the game in the tab's game box
    std::map<int, std::string> cores; // box number → colour text, as found in the file
};

class TRegiaoDemarcada {
public:
    TRegiaoDemarcada() = delete;

    static constexpr const char* kBranco = "clWhite";
    // Rows of odd contests are shaded in this platform colour (blue-green-red).
    static constexpr std::uint32_t kCinza = 0x00DADADA;

    // The 21 colours of `regiao_cor`, white first.
    static const std::array<const char*, 21>& coresDisponiveis();

    // The boxes of a game's board: numbers inicio..fim ("inicio" 0 means 1..100), `colunas` boxes
    // per row (0: a single row), 32 pixels apart from (30, 10). `cores`: colours of a study file
    // by box number; boxes it does not name are white.
    static std::vector<CaixaRegiao> tabuleiro(
        int inicio, int fim, int colunas, const std::map<int, std::string>& cores = {});

    // The regions in the order their colours first appear by box number.
    static std::vector<Regiao> regioes(const std::vector<CaixaRegiao>& tabuleiro);
    // "Região sem seleção" when no box has a colour other than white.
    static std::optional<MensagemEstatistica> verificarRegioes(const std::vector<CaixaRegiao>& tabuleiro);

    // How many blank-separated items of the draw's numbers occur as a piece of the region's text.
    static int contar(const std::string& dezenas, const std::string& textoRegiao);

    // sorteios in the order the store returned them.
    static ResultadoRegiao processar(
        const std::vector<SorteioEstatistica>& sorteios, const std::vector<Regiao>& regioes);

    // The shares of the totals: 100 / overall × total rounded half to even, then a sum of 99 or
    // 101 is brought to 100 on the row before the first one that differs from the first row.
    static void porcentagens(std::vector<TotalRegiao>& geral);

    static bool linhaSombreada(int concurso) { return concurso % 2 != 0; }

    // The export table: one record per draw and region (concurso, cor, pontos), a blank record,
    // then one per region with its total and share (in the cor, pontos and porcentagem fields).
    static TabelaExportacao exportacao(const ResultadoRegiao& r, const std::vector<Regiao>& regioes,
        const std::string& nomeJogo, int inicio, int fim);

    // The numeric colour of "temp_lista_cores" ("$" is hexadecimal; platform names are read too).
    static std::optional<std::uint32_t> corNumero(const std::string& cor);

    // Writes the study file afresh: section "cores" with one key per box by box number, then
    // "indice" of section "jogo". Throws std::runtime_error when it cannot be written.
    static void gravarEstudo(
        const std::filesystem::path& arquivo, const std::vector<CaixaRegiao>& tabuleiro, int indiceJogo);
    static EstudoRegiao lerEstudo(const std::filesystem::path& arquivo);
};

} // namespace vtx
