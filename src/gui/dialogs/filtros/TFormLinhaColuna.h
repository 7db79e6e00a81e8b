#pragma once
// The pattern dialog of the line and column filters: one field per horizontal (line mode) or
// vertical (column mode) house of the game's card, at most ten, and their running total.

#include <QDialog>
#include <QList>
#include <QString>
#include <optional>

class QLabel;
class QSpinBox;

namespace vtx::gui {

class TFormLinhaColuna : public QDialog {
    Q_OBJECT
public:
    // houses: the game's "ler_casah" (line mode) or "ler_casav" (column mode).
    TFormLinhaColuna(bool linhas, int houses, const QString& valor, QWidget* parent = nullptr);

    // Opens the dialog modally; the joined pattern when closed with "Aplicar".
    static std::optional<QString> Editar(QWidget* parent, bool linhas, int houses, const QString& valor);

    // The field values joined with "-".
    QString valor() const;
    int total() const;
    QSpinBox* campo(int i) const { return m_campos.value(i); }
    int campos() const { return int(m_campos.size()); }

private:
    void atualizarTotal();

    QList<QSpinBox*> m_campos;
    QLabel* m_total; // LblTotal
};

} // namespace vtx::gui
