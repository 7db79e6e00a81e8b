#pragma once
// The board on which a "Conjunto de Dezenas" value is clicked for Super Sete and +Milionária, whose
// bet selectors pick a whole bet (seven columns, trevos) instead of a set of numbers. Super Sete
// shows its seven columns of digits (each cell the code column x 10 + digit); +Milionária its
// numbers from the game's first to its last. It owns only the chosen cells.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <map>
#include <optional>

class QLabel;
class QPushButton;

namespace vtx::gui {

class TSeletorConjunto : public QDialog {
    Q_OBJECT
public:
    // `jogo`: kSuperSete or kMilionaria; `inicio` and `fim`: the game's number range.
    TSeletorConjunto(int jogo, int inicio, int fim, const QString& nomeJogo, QWidget* parent = nullptr);

    // Marks the numbers of a blank-separated text that are cells of the board.
    void marcar(const QString& texto);
    // The chosen numbers, ascending, two digits each, joined by single blanks.
    QString texto() const;
    int escolhidas() const;
    // The cell of a number (BtnDezena followed by its two digits), or null.
    QPushButton* celula(int numero) const;

    // The whole use for the game of the selector text: the current value marked, the new value on OK.
    static std::optional<QString> Escolher(
        QWidget* owner, const std::filesystem::path& settings, const QString& nomeJogo, const QString& atual);

private:
    void atualizarTotal();

    std::map<int, QPushButton*> m_celulas;
    QLabel* m_total; // LblTotal
};

} // namespace vtx::gui
