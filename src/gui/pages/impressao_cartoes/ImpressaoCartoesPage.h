#pragma once

#include "gui/pages/ModulePage.h"
#include "gui/services/ModuleImport.h"
#include "print/slips/TLayoutImpressao.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace vtx::gui {

// "Imprimir Cartões": bet lines marked on the official slips ("Volantes CEF") or on A4 sheets,
// previewed, printed or written to PDF; blank "Surpresinha" slips too.
class ImpressaoCartoesPage : public ModulePage {
    Q_OBJECT
public:
    enum Saida { Visualizar = 0, Pdf = 1, Impressora = 2 };

    explicit ImpressaoCartoesPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    // Game change: the game's layouts, the default one chosen; the print range cleared.
    void impressao_selecaoChange();
    // Layout change: its calibration and its Surpresinha, Teimosinha and quota options.
    void layout_volanteChange();
    // Paper type change: "Papel A4" prints without calibration ("Medidas" disabled, offsets 0).
    void tipo_papelChange();
    // "Salvar Definições": the offsets and scales of the page saved for the selected layout.
    bool impressao_btsalvarClick();
    // "Definir Layout Padrão": the selected layout becomes the game's default.
    bool bt_salvar_layoutClick();
    // The calibration page of the selected layout with the page's measures.
    bool imprimirCalibracao(Saida saida, const QString& pdfFile = {});
    // A print run; `pdfFile` replaces the save dialog (tests). False when refused or cancelled.
    bool imprimir(Saida saida, const QString& pdfFile = {});
    // The module import into this page from a source of the import menu.
    bool importFrom(int source);
    // The Surpresinha cards asked for (tests answer the dialog here): cards, numbers per card.
    void setSurpresinhaAnswer(int cards, int numbers) { m_surpresinhaAnswer = { cards, numbers }; }
    // Cards of the last run that got past every check.
    int lastCardCount() const { return m_lastCards; }

private:
    int game() const;
    vtx::TLayoutImpressao selectedLayout() const;
    bool askToSave(const vtx::TLayoutImpressao& layout);
    bool refreshFromSource();

    QComboBox* m_selector;
    QLineEdit* m_source;
    QToolButton* m_sourceMenu;
    BetEditor* m_memo;
    QSpinBox* m_first;
    QSpinBox* m_last;
    QComboBox* m_paper;
    QComboBox* m_layout;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_left;
    QGroupBox* m_measures;
    QDoubleSpinBox* m_scaleX;
    QDoubleSpinBox* m_scaleY;
    QComboBox* m_surpresinha;
    QComboBox* m_teimosinha;
    QComboBox* m_quota;
    QComboBox* m_fill;
    QCheckBox* m_mirror;
    QPushButton* m_preview;
    std::vector<int> m_surpresinhaAnswer;
    ImportConsumer m_consumer;
    QString m_lastPdfFolder;
    int m_lastCards = 0;
};

} // namespace vtx::gui
