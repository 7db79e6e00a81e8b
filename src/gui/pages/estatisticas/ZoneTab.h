#pragma once

// Zona Premiada Mega Sena: each draw's place among all 50,063,860 combinations counted per
// interval (pie chart and "Posições Premiadas"), and the file of the combinations of chosen
// position intervals ("Processar Arquivo Posicionado").

#include "engine/statistics/TZonaPremiada.h"
#include "gui/pages/estatisticas/StatisticsTabFamily.h"

#include <QString>

#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace vtx::gui {

class ZoneTab : public StatisticsTabFamily {
    Q_OBJECT
public:
    static constexpr int kAba = 6;

    using StatisticsTabFamily::StatisticsTabFamily;

    QWidget* build(int tab) override;
    void clear(int tab) override;
    ExportacaoAba exportacao(int tab) const override;
    QAbstractItemView* listaDeDezenas(int tab) const override;
    QStringList selecao(int tab) const override;

    bool gerar();
    void adicionarIntervalo(qint64 inicio, qint64 fim);
    // The file of the combinations of the listed position intervals. False when refused or failed.
    bool gravarPosicionado(const QString& file);
    // "Posição da Aposta": where the player's own six numbers fall, beside the processed draws.
    bool posicaoAposta(const QString& aposta);
    // The report of the intervals and the positions as a PDF; `file` replaces the save dialog.
    bool exportarPdf(const QString& file = {});

private:
    void removerIntervalo();
    void escolherArquivo();

    QComboBox* m_sets = nullptr;
    QTableWidget* m_positions = nullptr;
    QTableWidget* m_intervalGrid = nullptr;
    QChartView* m_chart = nullptr;
    QTableWidget* m_fileIntervals = nullptr;
    QLineEdit* m_file = nullptr;
    QSpinBox* m_from = nullptr;
    QSpinBox* m_to = nullptr;
    QLineEdit* m_bet = nullptr;
    QLabel* m_betResult = nullptr;
    std::vector<IntervaloPosicao> m_intervals;
    ResultadoZona m_result;
};

} // namespace vtx::gui
