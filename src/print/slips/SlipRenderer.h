#pragma once
// Draws cards: the boxes a card's bets and options mark, placed from the card template and moved
// by the printer calibration, painted one card per page. The preview, the printer and the PDF
// file all go through paint(), so they show the same marks.
//
// On "Volantes CEF" only the marks and the title are printed (the official card is in the
// printer); on "Papel A4" the card's boxes and captions are drawn as well, so the sheet reads on
// its own.

#include "print/slips/SlipCard.h"
#include "print/slips/SlipTemplate.h"

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace vtx {

struct SlipMark {
    std::string parte; // "numero", "quantidade", "surpresinha", "teimosinha", "cota_dezenas",
                       // "cota_unidade", "cota_maximo", "espelho", "time", "mes", "trevo"
    int slot = 0;
    int indice = 0; // box index inside its block
    SlipRect caixa; // millimetres on the page
};

class SlipRenderer {
public:
    SlipRenderer(SlipTemplate tpl, int jogo, TipoPapel papel, SlipVariables vars);

    // Club names drawn beside the club boxes on plain paper (SlipPrintJob::nomesEspeciais).
    void setTimes(std::vector<std::string> times) { m_times = std::move(times); }

    // Where the card sits on the page: the A4 margin on plain paper, the calibration on cards.
    double origemX() const;
    double origemY() const;
    // Page size in millimetres.
    double paginaLargura() const;
    double paginaAltura() const;

    std::vector<SlipMark> marcas(const SlipCard& card) const;
    // Whether the card's title is printed (a Surpresinha card has none).
    bool mostraTitulo() const { return m_vars.nSp == 0; }

    // One page per card; the number of pages painted, 0 when the device cannot be painted.
    int paint(QPagedPaintDevice& device, const std::vector<SlipCard>& cards) const;
    // Writes the PDF, replacing the file only when complete; false with a reason otherwise.
    bool writePdf(const std::filesystem::path& file, const std::vector<SlipCard>& cards, const QString& title,
        QString* error = nullptr) const;

    // The calibration page, printed on a blank slip (or an A4 sheet): millimetre rulers along the
    // paper's top and left edges, the card's boxes outlined where the current calibration puts
    // them, and the crosses A (first number box) and B (last number box) with how to turn what
    // the user measures into "Topo", "Esquerda" and the scale per axis.
    int paintCalibracao(QPagedPaintDevice& device, const QString& layout) const;
    bool writeCalibracaoPdf(const std::filesystem::path& file, const QString& layout, QString* error = nullptr) const;
    // Where the crosses A and B are printed (their centres, millimetres on the page).
    std::pair<std::pair<double, double>, std::pair<double, double>> crucesCalibracao() const;

private:
    double escalaX() const;
    double escalaY() const;
    // A box of the template placed on the page: calibration offset and stretch applied.
    SlipRect colocar(const SlipRect& r) const;
    void paintCard(QPainter& p, double scale, const SlipCard& card) const;
    void paintBoxes(QPainter& p, double scale) const;

    SlipTemplate m_tpl;
    int m_jogo;
    TipoPapel m_papel;
    SlipVariables m_vars;
    std::vector<std::string> m_times;
};

} // namespace vtx
