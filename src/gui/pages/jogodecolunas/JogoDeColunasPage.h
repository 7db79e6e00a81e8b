#pragma once

#include "engine/generation/ColumnGames.h"
#include "gui/pages/ModulePage.h"

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace vtx::gui {

class ClampSpinBox;

// "Jogo de Colunas": the user spreads the game's numbers over 2 to 10 columns, each a grid of
// sublines of equal length, and the page writes every card that takes one subline from each column.
// Every number of the game is at any time either in the yellow list or in exactly one cell.
class JogoDeColunasPage : public ModulePage {
    Q_OBJECT
public:
    static constexpr int kColumns = 10;

    explicit JogoDeColunasPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    // Game change: empties the editor, clears every column to 1 × 1, sets the numbers-per-card
    // limits, refills the number list and refreshes the totals.
    void jgo_selecao_colunasExecute();
    // Number of columns in use changed.
    void jgo_colunas_totalcolunasChange();
    // The shown tab changed: "Linha:" and "Coluna:" follow its grid; the recorded cell is forgotten.
    void pg_colunasChange();
    // "Linha:" / "Coluna:" changed: resize the shown grid, returning the numbers of removed cells.
    void col_linhaChange();
    void col_colunaChange();
    // A cell of any grid was selected.
    void coluna01SelectCell(int row, int column);
    // Double-click on the number list: the selected number goes to the first empty cell of the
    // shown grid.
    void numero_colunasDblClick();
    // "Remover Número": the recorded cell's number goes back to the list.
    void RemoverNmero1Click();
    // "Limpar": asks, then clears the shown column.
    void bt_limparClick();
    // "Gerar".
    void acao_executarcolunasExecute();
    void refreshTotals();

    // Columns 1..10 as the generator sees them.
    ColumnGrid columnGrid(int column) const;
    int columnsInUse() const;
    // Column numbers text and column sublines text of column 1..10 (used by the pools).
    QString columnNumbersText(int column) const;
    QString columnSublinesText(int column) const;

private:
    QTableWidget* shownGrid() const;
    // Moves the number of every non-empty cell of the grid in rows [fromRow, rows) or columns
    // [fromColumn, columns) back to the list (the list is re-sorted once).
    void returnCells(QTableWidget* grid, int fromRow, int fromColumn);
    void clearColumn(QTableWidget* grid);
    void addToList(const QString& number);
    QString cellText(const QTableWidget* grid, int row, int column) const;
    void syncSizeBoxes();

    QComboBox* m_selector;
    ClampSpinBox* m_perCard; // jgo_colunas_qtdedezenascartao
    ClampSpinBox* m_columnCount; // jgo_colunas_totalcolunas
    QTabWidget* m_tabs; // pg_colunas
    std::array<QTableWidget*, kColumns> m_grids {};
    ClampSpinBox* m_rows; // col_linha
    ClampSpinBox* m_cells; // col_coluna
    QListWidget* m_list; // numero_colunas
    QPushButton* m_clear; // bt_limpar
    QMenu* m_popup; // pop_colunas
    QAction* m_removeAction; // RemoverNmero1
    QPushButton* m_generate; // botao_colunas_gerar
    QAction* m_generateAction; // acao_executarcolunas
    QLabel* m_totalCards;
    QLabel* m_totalMoney;
    BetEditor* m_memo;

    // The last selected cell; row -1 when none is recorded.
    int m_lastRow = -1;
    int m_lastColumn = -1;
};

} // namespace vtx::gui
