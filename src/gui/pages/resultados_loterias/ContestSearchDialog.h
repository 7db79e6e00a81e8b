#pragma once
// The input task dialog of the contest search: an instruction, a short explanation, one text field
// and the buttons "Cancelar" and "Buscar".

#include <QDialog>
#include <optional>

class QLineEdit;

namespace vtx::gui {

class ContestSearchDialog : public QDialog {
    Q_OBJECT
public:
    explicit ContestSearchDialog(QWidget* parent = nullptr);

    QString entry() const;

    // Shows the dialog modally; the entry when "Buscar" was pressed, nothing when cancelled.
    static std::optional<QString> ask(QWidget* owner);

private:
    QLineEdit* m_entry = nullptr;
};

} // namespace vtx::gui
