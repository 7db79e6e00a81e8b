#pragma once
// The number picker: the user marks the numbers of one bet on a board of 100 cells (00 to 99),
// draws them at random or in sequence, takes the most frequent numbers of the statistics page, or
// imports a stored contest. Cells outside the game's range are disabled and red.

#include <QDialog>
#include <QList>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vtx::gui {

class ClampSpinBox;

struct PickResult {
    bool accepted = false;
    QString numbers; // marked numbers in cell order, joined by single blanks
    QString extra; // team or lucky month of an imported contest
};

class Tform_seletor_jogos : public QDialog {
    Q_OBJECT
public:
    enum Mode { Random = 0, Sequential = 1, MostFrequent = 2 };

    // gameName: the selector text after the Dupla Sena draw was applied ("Dupla Sena 2", ...).
    Tform_seletor_jogos(
        std::filesystem::path settingsFile, const QString& gameName, QWidget* parent = nullptr);

    // The whole use: for "Super Sete" and "Milionária" the game's own picker (see setSpecialPicker)
    // answers; "Dupla Sena" becomes "Dupla Sena 1"/"Dupla Sena 2" when the page passes its draw
    // choice (1 or 2; 0 leaves the name). A required count below 1 accepts any count.
    static PickResult PickNumbers(QWidget* owner, const std::filesystem::path& settingsFile,
        const QString& selectorText, const QString& currentNumbers, int requiredCount, int duplaSenaDraw = 0);

    using SpecialPicker
        = std::function<PickResult(QWidget* owner, const QString& game, const QString& current, int requiredCount)>;
    // Replaces the built-in Super Sete and +Milionária selectors (tests script their answers here).
    static void setSpecialPicker(SpecialPicker picker);

    void setRequiredCount(int count) { m_required = count; }
    int requiredCount() const { return m_required; }
    // Marks the numbers of a blank-separated text (only enabled cells).
    void markNumbers(const QString& text);
    PickResult pickResult() const;

    int markedCount() const { return m_marked; }
    bool isMarked(int number) const;
    bool isCellEnabled(int number) const;
    QPushButton* cell(int number) const { return m_cells[std::size_t(number)]; }
    int game() const { return m_game; }
    int draw() const { return m_draw; }
    int first() const { return m_first; }
    int last() const { return m_last; }

public Q_SLOTS:
    void accept() override;
    void generate(); // "Gerar"
    void clearMarks(); // "Limpar"
    void importContest(); // the contest button

private:
    void setupRange();
    void setupSources();
    void toggle(int number);
    void setMarked(int number, bool marked);
    void unmarkAll();
    void updateCounter();
    void styleCell(int number);
    int mode() const;
    void setMode(int mode);
    void onModeChanged();
    void onCountChanged(int value);
    QList<int> enabledNumbers() const;
    void markMostFrequent(int count);

    std::filesystem::path m_file;
    QString m_gameName;
    int m_game = -1;
    int m_draw = 0;
    int m_first = 0;
    int m_last = 0;
    int m_required = 0;
    int m_marked = 0;
    QString m_extra;
    std::array<QPushButton*, 100> m_cells {};
    std::array<bool, 100> m_isMarked {};
    QLabel* m_title;
    QLabel* m_counter;
    QGroupBox* m_generateBox;
    QButtonGroup* m_modes;
    ClampSpinBox* m_count;
    QGroupBox* m_contestBox;
    ClampSpinBox* m_contest;
    QPushButton* m_importButton;
};

} // namespace vtx::gui
