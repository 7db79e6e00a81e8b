#pragma once
// The Combinações page: the user splits the game's numbers into groups on the number board, may
// mark fixed numbers, and the page writes one card per choice of groups (to its editor or to a
// series of split files that the editor pages through). The page file holds the layout, the game,
// the totals and the workspace; CombinacoesRows.cpp the group and fixed rows on the board;
// CombinacoesRun.cpp the generation, the split files and the export.

#include "gui/pages/ModulePage.h"
#include "gui/widgets/NumberBoard.h"

#include <QStringList>
#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace vtx::gui {

class CombinacoesPage : public ModulePage {
    Q_OBJECT
public:
    explicit CombinacoesPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return comb_seletor_jogos; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    NumberBoard* board() const { return m_board; }
    // "n;numbers" of every group row, in list order.
    QStringList groupRowTexts() const;
    QString fixedRowText() const;
    // The numbers of each group row, in list order (pools).
    QStringList groupTexts() const;
    int numbersPerGroup() const;
    // The split files of the last split generation and the block shown (-1: none).
    const std::vector<std::filesystem::path>& splitFiles() const { return m_splitFiles; }
    int blockPosition() const { return m_block; }
    // Game code and draw of the selector's entry.
    int game() const { return m_game; }

    // The handlers, callable from the page's buttons and from tests.
    void combft_selecaojogoExecute();
    void combft_selecionadasquadroExecute(int row);
    void combft_dezenasfixasExecute();
    void cellClicked(int number);
    void combft_qtdegruposExecute();
    void combft_gerarcombaleatoriaExecute();
    void combft_deletarlinhaExecute();
    void combft_deletartodaslinhasExecute();
    void combft_clear_dzfixExecute();
    void combinacaft_gerar_combExecute();
    void combft_backcombExecute();
    void combft_nextcombExecute();
    void c_06Click();
    void combft_exportarExecute();

    // Refreshes "Total Cartão: " / "Total R$: ".
    void refreshTotals();
    double cardPrice() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class EditRow { None, Group, Fixed };

    void buildUi();
    void resetForGame();
    void updateActions();
    void rewriteEditedRow();
    void setDezEsc(int count);
    QString groupNumbers(int row) const;
    void setGroupNumbers(int row, const QString& numbers);
    void renumberRows();
    void freeNumbersOf(const QString& line);
    static QList<int> numbersOf(const QString& line);
    void loadBlock();
    std::filesystem::path combFolder() const;

    QComboBox* comb_seletor_jogos = nullptr;
    QSpinBox* comb_quantidade_grupos = nullptr;
    QSpinBox* comb_dezenas_grupos = nullptr;
    QSpinBox* comb_dezenas_cartao = nullptr;
    QTreeWidget* comb_dezenas = nullptr;
    QTreeWidget* comb_dezenas_fixas = nullptr;
    NumberBoard* m_board = nullptr;
    QLabel* comb_dez_esc = nullptr;
    QLabel* comb_total_cartao = nullptr;
    QLabel* comb_total_real = nullptr;
    QCheckBox* div_comb = nullptr;
    QLineEdit* nome_arquivo_comb = nullptr;
    QSpinBox* divisao_comb = nullptr;
    BetEditor* comb_memo = nullptr;
    QPushButton* comb_bt_gerar = nullptr;
    QPushButton* m_btRandom = nullptr;
    QPushButton* m_btDeleteRow = nullptr;
    QPushButton* m_btDeleteAll = nullptr;
    QPushButton* m_btClearFixed = nullptr;
    QPushButton* m_btBack = nullptr;
    QPushButton* m_btNext = nullptr;
    QPushButton* m_btFolder = nullptr;
    QPushButton* m_btExport = nullptr;

    int m_game = 0;
    int m_draw = 0;
    int m_first = 1;
    int m_last = 60;
    EditRow m_editing = EditRow::None;
    int m_editRow = -1;
    QString m_buffer;
    int m_count = 0;
    std::vector<std::filesystem::path> m_splitFiles;
    int m_block = -1;
    QString m_lastExport;
};

} // namespace vtx::gui
