#pragma once
// Reports of the statistics page, built as print-layer documents so the page only gathers its
// rows and hands the document to the report presenter (preview, printer) or writes the PDF:
//
//   const auto doc = print::StatisticsReports::lista(
//       print::StatisticsReports::Frequencia, "Mega Sena", 1, 2800, rows, QColor(0x20, 0x9e, 0x4f));
//   print::reportPresenter().preview(doc, this);        // "Visualizar"
//   doc.writePdf(file);                                 // "Exportar Dados PDF"
//
//   print::StatisticsReports::imprimirGrafico(printer, chart->grab().toImage(), title);  // charts

#include "engine/statistics/TLinhasColunasLotomania.h"
#include "engine/statistics/TRegiaoDemarcada.h"
#include "engine/statistics/TZonaPremiada.h"
#include "print/reports/ReportDocument.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

class QPagedPaintDevice;

namespace vtx::print {

class StatisticsReports {
public:
    StatisticsReports() = delete;

    enum Lista { Frequencia, Atrasos };

    // The Frequência or Atrasos list: "Estatísticas da <jogo>" / "Estatísticas de Atraso <jogo>",
    // the contest range line and the rows (number, count or delay) in three column groups headed
    // "QTDE" or "ATRASO", the heading band in the game's colour.
    static ReportDocument lista(Lista tipo, const QString& jogo, int inicio, int fim,
        const std::vector<std::pair<QString, QString>>& linhas, const QColor& cor = QColor(0x30, 0x60, 0xA0));

    // A table report of any statistic: title, a line under it, captions and rows; pages break
    // between rows. Zona Premiada pages and the region analysis use it with their own columns.
    static ReportDocument tabela(const QString& titulo, const QString& subtitulo, const QStringList& colunas,
        const std::vector<QStringList>& linhas, const QString& rodape = {});

    // "Exportar Dados PDF" of Região Demarcada: the regions as painted (colour swatch and numbers),
    // the totals per region with their share and, with `completa` ("Incluir Ánalise Concurso
    // Completo"), every draw's points per region.
    static ReportDocument regiao(const QString& jogo, int inicio, int fim, const std::vector<Regiao>& regioes,
        const ResultadoRegiao& resultado, bool completa);
    // The Lotomania lines and columns that did not come out: the card with its numbered lines and
    // columns, the summary and one row per draw in the grid's colours.
    static ReportDocument lotomania(int inicio, int fim, const ResultadoLotomania& resultado);
    // Zona Premiada Mega Sena: the draws per interval of positions with their share, then every
    // draw's position.
    static ReportDocument zonaPremiada(int conjuntos, int inicio, int fim, const ResultadoZona& resultado);

    // A chart on one landscape page, scaled to fit under its title; the number of pages (0 when
    // the device cannot be painted or the picture is empty).
    static int imprimirGrafico(QPagedPaintDevice& device, const QImage& grafico, const QString& titulo);
};

} // namespace vtx::print
