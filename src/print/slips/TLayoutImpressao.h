#pragma once
// One card layout of a game as the layout file describes it: where it sits in the page's layout
// box, its printer calibration, how many bets a card holds, the largest bet it accepts, its
// "Surpresinha", "Teimosinha" and pool-quota options and its two template files.

#include <string>
#include <vector>

namespace vtx {

struct TTemplateLayout {
    std::string volanteCef; // template of the paper type "Volantes CEF"
    std::string papelA4; // template of the paper type "Papel A4"
};

struct TLayoutImpressao {
    int indice = -1; // position in the key "layout"
    int posicao = -1; // display position in the layout box
    std::string nome;
    double topo = 0; // calibration, centimetres
    double esquerda = 0;
    // How much the printer stretches the card, per axis (1: none); measured on the calibration page.
    double escalaX = 1;
    double escalaY = 1;
    int totalCota = 0;
    std::vector<std::string> listaCota; // "0" first (no pool), then the counts offered
    bool cotaHabilitada = false;
    std::vector<std::string> surpresinha;
    std::vector<std::string> teimosinha;
    int qtdeGrupo = 0; // bets printed on one card
    int dzMax = 0; // largest count of numbers per bet (0: no limit)
    TTemplateLayout templates;
};

using TListaLayoutImpressao = std::vector<TLayoutImpressao>;

} // namespace vtx
