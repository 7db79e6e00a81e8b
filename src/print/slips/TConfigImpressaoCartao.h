#pragma once
// Reads and writes the layout file "config\informacao_impressao.ini": per game section the card
// layouts, their templates, calibration offsets, bets per card, largest bet and the Surpresinha,
// Teimosinha and quota options. Every call opens the file afresh.

#include "print/slips/TLayoutImpressao.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class TConfigImpressaoCartao {
public:
    TConfigImpressaoCartao() = delete;

    // The installed layout file below the data root.
    static std::filesystem::path arquivoPadrao();
    // The section of a game code: "Mega Sena" .. "Milionária"; empty for Personalizado and
    // unknown codes (they have no cards).
    static std::string secao(int jogo);
    // The game code of a selector text with the section names above; any other text gives 0.
    static int codigoJogo(std::string_view texto);

    static TLayoutImpressao LerLayout(const std::filesystem::path& ini, int jogo, int posicao);
    static TListaLayoutImpressao ListarLayouts(const std::filesystem::path& ini, int jogo);
    // The layout names in display order.
    static std::vector<std::string> NomesLayouts(const std::filesystem::path& ini, int jogo);
    static int LayoutPadrao(const std::filesystem::path& ini, int jogo);
    static void SalvarLayoutPadrao(const std::filesystem::path& ini, int jogo, int indice);
    static void SalvarMedidas(
        const std::filesystem::path& ini, int jogo, int indice, double topo, double esquerda);
    // "escala_x_" + i and "escala_y_" + i: the printer's stretch of layout i (1 = none).
    static void SalvarEscala(
        const std::filesystem::path& ini, int jogo, int indice, double escalaX, double escalaY);
    static bool A4Desabilitado(const std::filesystem::path& ini, int jogo);

    // Layout index shown at a display position ("ordem_visualizacao"; identity without it).
    // Throws std::invalid_argument when the item is not a number.
    static int indiceDaPosicao(const std::filesystem::path& ini, int jogo, int posicao);
    // Display position of a layout index; -1 when the order list does not hold it.
    static int posicaoDoIndice(const std::filesystem::path& ini, int jogo, int indice);
};

} // namespace vtx
