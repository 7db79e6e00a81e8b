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
class QStackedWidget;
class QToolButton;

namespace vtx {
struct FilterCounters;
}

namespace vtx::gui {

class FiltrosLista;
class FiltrosLotes;
class TLyFiltro;

// "Filtros": the wiring of the page. The filter list (FiltrosLista), the batch page
// (FiltrosLotes) and the run (FiltrosExecucao) live in their own classes; the page holds the game
// box, the source field, the editor, the counters and the mode, and saves them in the workspace.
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

    FiltrosLista* lista() const { return m_lista; }
    FiltrosLotes* lotes() const { return m_lotesPagina; }

    // The filter list in panel order.
    std::vector<TFiltroInfo> filtros() const;
    QList<TLyFiltro*> paineis() const;
    // Replaces the list (a filter-list file or a workspace) and reapplies the custom-game locks.
    void setFiltros(const std::vector<TFiltroInfo>& filtros);
    // The filter-list text (workspace key "filtros_selecionados") and back. A malformed text shows
    // its message, leaves the list as it was and answers false.
    QString filtrosTexto() const;
    bool setFiltrosTexto(const QString& texto);
    TLyFiltro* AdicionarPainel(const TFiltroInfo& info);
    void RemoverPainel(TLyFiltro* panel);
    void RemoverTodos();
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
    QString ArquivosParaTexto() const;
    void TextoParaArquivos(const QString& texto);

    // The source label that the module import fills.
    QLineEdit* sourceField() const { return m_arquivo; }
    // Back to "Cartões:", "Eliminados:" and "Redução:", and no count on the panels.
    void resetCounters();

private:
    void executarEditor(int jogo, const std::vector<TFiltroInfo>& lista, const QString& exportFile);
    void executarLotes(int jogo, const std::vector<TFiltroInfo>& lista, const QString& exportFile);
    void mostrarContadores(const FilterCounters& c);
    void exportar(const QString& exportFile, const std::string& texto);
    void mostrar(const std::string& titulo, const std::string& texto, int tipo);

    QComboBox* m_selecao; // filtro_selecao
    QLineEdit* m_arquivo; // filtro_arquivo
    QToolButton* m_fonte; // filtros_dropmenu
    FiltrosLista* m_lista;
    QCheckBox* m_exportar; // ChkExpJgoEliminados
    QLabel* m_cartoes; // filtro_total_cartoes
    QLabel* m_eliminados; // filtro_eliminados
    QLabel* m_reducao; // filtro_reducao
    QPushButton* m_filtrar; // filtro_bt_filtrar
    QCheckBox* m_lotes; // ChkFiltroLotes
    QStackedWidget* m_paginas; // JvPgListFiltro
    BetEditor* m_memo; // filtro_memo
    FiltrosLotes* m_lotesPagina; // JVPagFiltroLotes
};

} // namespace vtx::gui
