#pragma once
// "Cartela": one bet line on a drawing of its card, its numbers red where the typed result drew them
// and black where it did not, so the user can compare it with the paper ticket.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vtx::gui {

class Tform_cartela : public QDialog {
    Q_OBJECT
public:
    // lines: the bets as the page checks them; resultado: the drawn numbers as typed
    // (+Milionária: numbers " | " trevos).
    Tform_cartela(int game, QStringList lines, QString resultado, QWidget* parent = nullptr);

    // Board geometry of a game: the cell captions in order and the number of columns.
    static QStringList captions(int game);
    static int columns(int game);

    // "Buscar" with the number typed in "Cartela Nº": paints that line. False when the number was
    // refused (with its message).
    bool bt_buscaClick();

    int cellCount() const { return int(m_cells.size()); }
    QPushButton* cell(int index) const { return m_cells.value(index); }
    // "clRed", "clBlack" or empty (not on the line) for a cell.
    QString mark(int index) const;

private:
    void paintLine(const QString& line);
    int cellOf(const QString& token) const;

    int m_game;
    QStringList m_lines;
    QString m_resultado;
    QList<QPushButton*> m_cells;
    QLineEdit* m_numero;
    QPushButton* m_busca;
    QLabel* m_trevos;
};

} // namespace vtx::gui
