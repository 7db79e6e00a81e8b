#pragma once
// The batch page of Filtros (JVPagFiltroLotes): the grid of input text files with its three
// buttons and total, the output file name and the lines per output file. It owns the file list and
// answers it as the engine's batch request reads it.

#include "engine/filters/TFiltroArquivo.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace vtx::gui {

class FiltrosLotes : public QWidget {
    Q_OBJECT
public:
    explicit FiltrosLotes(QWidget* parent = nullptr);

    TListaFiltroArquivo arquivos() const;
    int totalArquivos() const;
    QLineEdit* saida() const { return m_saida; } // EdtArquivoFiltrado
    QSpinBox* linhasPorArquivo() const { return m_linhasPorArquivo; } // SpnQtdeLinhasFiltro

    // Adds each file unless the grid has its path already or it does not exist; selects the last row.
    void AdicionarArquivos(const QStringList& caminhos);
    void BtnAdicionarArquivoClick();
    void BtnDeletarArquivoClick();
    void BtnLimparTudoClick();
    void BtnArquivoFiltroClick();
    // The workspace form of the file list (full paths joined with ";") and back (added to the grid).
    QString ArquivosParaTexto() const;
    void TextoParaArquivos(const QString& texto);
    // No file, no output name, 5000 lines per file.
    void limpar();
    void limparArquivos();

private:
    void atualizarTotal();

    QTableWidget* m_grade; // NxGridArqFiltros
    QLabel* m_total; // LblTotalArqFiltro
    QLineEdit* m_saida;
    QSpinBox* m_linhasPorArquivo;
};

} // namespace vtx::gui
