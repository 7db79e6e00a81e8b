#pragma once

// Região Demarcada: the board of the game's numbers painted in chosen colours, each colour a
// region counted per draw and over the range; the study files (.revt), "Limpar Região" and the
// "Incluir Ánalise Concurso Completo" choice of the region report.

#include "engine/statistics/TRegiaoDemarcada.h"
#include "gui/pages/estatisticas/StatisticsTabFamily.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace vtx::gui {

class RegionTab : public StatisticsTabFamily {
    Q_OBJECT
public:
    static constexpr int kAba = 7;

    using StatisticsTabFamily::StatisticsTabFamily;

    QWidget* build(int tab) override;
    void clear(int tab) override;
    ExportacaoAba exportacao(int tab) const override;

    void pintarCaixa(int box);
    bool gerar();
    void limpar();
    bool incluirAnaliseCompleta() const;
    bool salvarEstudo(const QString& file);
    bool abrirEstudo(const QString& file);
    // "Exportar Dados PDF": the regions, totals and (with "Incluir Ánalise Concurso Completo") the
    // per-draw rows as a PDF; `file` replaces the save dialog.
    bool exportarPdf(const QString& file = {});

private:
    void rebuildBoard(const std::map<int, std::string>& colours = {});
    void pedirSalvar();
    void pedirAbrir();

    QComboBox* m_colour = nullptr;
    QWidget* m_board = nullptr;
    std::vector<CaixaRegiao> m_boxes;
    ResultadoRegiao m_result;
    std::vector<Regiao> m_regions;
    QCheckBox* m_fullAnalysis = nullptr;
    QTableWidget* m_rows = nullptr;
    QTableWidget* m_totals = nullptr;
};

} // namespace vtx::gui
