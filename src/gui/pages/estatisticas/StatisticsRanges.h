#pragma once

// The game box and contest range ("Jogo:", "Ínicio", "Fim") of every statistics tab, and the range
// each tab's shown results were computed over. Every tab family reads its draws through here, so
// the shared checks (bar limit, reversed range, empty base with its update question) live once.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QSpinBox;
class QWidget;

namespace vtx::gui {

namespace statistics {
// Tabs of the page: the 18 statistics of the results base, the cycles and the hot and cold numbers.
constexpr int kAbas = 20;
constexpr int kAbaCiclo = 18;
constexpr int kAbaQuentesFrias = 19;
} // namespace statistics

class StatisticsRanges : public QObject {
    Q_OBJECT
public:
    struct RangeBoxes {
        QComboBox* game = nullptr;
        QSpinBox* first = nullptr;
        QSpinBox* last = nullptr;
    };

    // `owner` parents the messages.
    explicit StatisticsRanges(QWidget* owner);

    // The row of a tab's game box and range boxes with "Selecionar todos os concursos".
    QWidget* rangeRow(QWidget* parent, int tab, const char* game, const char* first, const char* last);
    RangeBoxes& boxes(int tab) { return m_boxes[tab]; }
    const RangeBoxes& boxes(int tab) const { return m_boxes[tab]; }
    // The game box's text of a tab (empty when the tab has none).
    std::string gameName(int tab) const;
    // The stored contests of a tab's game as its range.
    void refresh(int tab);
    // Every game box back to its first entry.
    void resetGames();

    // The settings of a tab's game (without reading draws); false for the custom game.
    bool gameOfTab(int tab, JogoEstatistica& jogo, int* coluna = nullptr) const;
    // The draws of a tab's game and range after the shared checks (the bar limit when `bars` > 0,
    // the empty base with its update question); false (with the message shown) when refused.
    bool drawsOfTab(int tab, int bars, JogoEstatistica& jogo, std::vector<SorteioEstatistica>& list);
    // The same, held for the statistics that read masks.
    bool readDraws(int tab, int bars, std::vector<int>* firstLast, JogoEstatistica& jogo,
        std::unique_ptr<TSorteiosEstatistica>& draws);

    // The range a tab's shown results cover: the boxes when they were computed, 0..0 when emptied.
    void markShown(int tab, int first, int last);
    void markShown(int tab);
    int shownFirst(int tab) const { return m_shownFirst[tab]; }
    int shownLast(int tab) const { return m_shownLast[tab]; }

Q_SIGNALS:
    // A tab's game changed (after its range was refreshed): what the tab shows is of the old game.
    void jogoAlterado(int tab);
    // The game has no stored draws and the user asked to update them.
    void atualizarResultadosSolicitado(int game);

private:
    QWidget* m_owner;
    RangeBoxes m_boxes[statistics::kAbas];
    int m_shownFirst[statistics::kAbas] = {};
    int m_shownLast[statistics::kAbas] = {};
};

} // namespace vtx::gui
