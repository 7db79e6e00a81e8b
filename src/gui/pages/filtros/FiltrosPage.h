#pragma once

#include "engine/filters/TFiltroArquivo.h"
#include "engine/filters/TFiltroInfo.h"
#include "gui/pages/ModulePage.h"

#include <QList>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QVBoxLayout;

namespace vtx::gui {

class TLyFiltro;

// "Filtros": the filter list as panels, and the run that removes the bets an active filter
// eliminates, from the page's editor or from a batch of text files.
class FiltrosPage : public ModulePage {
    Q_OBJECT
public:
    explicit FiltrosPage(QWidget* parent = nullptr);
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    QComboBox* gameSelector() const override { return m_selecao; }
    bool runMainAction() override;

    // The filter list in panel order.
    std::vector<TFiltroInfo> filtros() const;
    QList<TLyFiltro*> paineis() const { return m_paineis; }
    // Replaces the list (a filter-list file or a workspace) and reapplies the custom-game locks.
    void setFiltros(const std::vector<TFiltroInfo>& filtros);
    // The filter-list text (workspace key "filtros_selecionados") and back. A malformed text shows
    // its message, leaves the list as it was and answers false.
    QString filtrosTexto() const;
    bool setFiltrosTexto(const QString& texto);
    // Appends one panel at the end of the list.
    TLyFiltro* AdicionarPainel(const TFiltroInfo& info);
    void RemoverPainel(TLyFiltro* panel);
    void RemoverTodos();

    // Adding a chosen kind and colour: the custom-game refusal, the repeated-kind question, then the
    // new panel. False when nothing was added.
    bool AdicionarFiltro(int filtro, std::uint32_t cor);

    void BtnAdicionarFiltroClick();
    void BtnLimparFiltrosClick();
    void BtnSalvarFiltrosClick();
    void BtnCarregarFiltrosClick();
    // Game change: empties the source field and reapplies the locks.
    void jgos_selecao_filtroExecute();
    // "Filtrar".
    void jgos_filtro_filtrarExecute();
    void ChkFiltroLotesClick();

    // The batch's file list.
    void AdicionarArquivos(const QStringList& caminhos);
    void BtnAdicionarArquivoClick();
    void BtnDeletarArquivoClick();
    void BtnLimparTudoClick();
    void BtnArquivoFiltroClick();
    TListaFiltroArquivo arquivos() const;
    // The workspace form of the file list (full paths joined with ";") and back.
    QString ArquivosParaTexto() const;
    void TextoParaArquivos(const QString& texto);

    // The source label that the module import fills.
    QLineEdit* sourceField() const { return m_arquivo; }
    // Back to "Cartões:", "Eliminados:" and "Redução:".
    void resetCounters();

private:
    void executarEditor(int jogo, const std::vector<TFiltroInfo>& lista, const QString& exportFile);
    void executarLotes(int jogo, const std::vector<TFiltroInfo>& lista, const QString& exportFile);
    void aplicarTravas();
    void exportar(const QString& exportFile, const std::string& texto);
    void atualizarTotalArquivos();
    void mostrar(const std::string& titulo, const std::string& texto, int tipo);

    QComboBox* m_selecao; // filtro_selecao
    QLineEdit* m_arquivo; // filtro_arquivo
    QToolButton* m_fonte; // filtros_dropmenu
    QScrollArea* m_scroll; // ScrBoxFiltros
    QVBoxLayout* m_lista;
    QList<TLyFiltro*> m_paineis;
    QCheckBox* m_exportar; // ChkExpJgoEliminados
    QLabel* m_cartoes; // filtro_total_cartoes
    QLabel* m_eliminados; // filtro_eliminados
    QLabel* m_reducao; // filtro_reducao
    QPushButton* m_filtrar; // filtro_bt_filtrar
    QCheckBox* m_lotes; // ChkFiltroLotes
    QStackedWidget* m_paginas; // JvPgListFiltro
    BetEditor* m_memo; // filtro_memo
    QTableWidget* m_grade; // NxGridArqFiltros
    QLabel* m_totalArquivos; // LblTotalArqFiltro
    QLineEdit* m_saida; // EdtArquivoFiltrado
    QSpinBox* m_linhasPorArquivo; // SpnQtdeLinhasFiltro
};

} // namespace vtx::gui
