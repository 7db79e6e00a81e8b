#pragma once
// The block-colour dialog of a filter panel: twelve palette boxes and "Aplicar".

#include <QDialog>
#include <QList>
#include <cstdint>
#include <optional>

class QPushButton;

namespace vtx::gui {

class TFormBoxCor : public QDialog {
    Q_OBJECT
public:
    explicit TFormBoxCor(QWidget* parent = nullptr);

    // Opens the dialog modally; the chosen colour when closed with "Aplicar".
    static std::optional<std::uint32_t> Escolher(QWidget* parent);

    // Clicking box 0..11: thick border on it, thin on the others, its colour chosen, "Aplicar" enabled.
    void selecionar(int box);
    std::optional<std::uint32_t> escolhida() const { return m_escolhida; }

private:
    QList<QPushButton*> m_boxes; // RzPnCor1..RzPnCor12
    QPushButton* m_ok; // RzBtnOK
    std::optional<std::uint32_t> m_escolhida;
};

} // namespace vtx::gui
