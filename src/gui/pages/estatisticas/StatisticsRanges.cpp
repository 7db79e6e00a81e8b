/*
 * Holds one game combo and start/end spin boxes per statistics tab in `m_boxes`, builds that row,
 * and fills the spin boxes with the first and last contest the results database has for the chosen
 * game. The tab families read the selected game settings and draws through `gameOfTab` and
 * `drawsOfTab`, which check the range and the draw count and show messages. `markShown` keeps the
 * range actually processed per tab for the exports. Two signals report a game change and a request
 * to update results.
 */
#include "gui/pages/estatisticas/StatisticsRanges.h"

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/settings/DataPaths.h"
#include "engine/statistics/TTextosEstatisticas.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/conferencia/CheckingPrizeData.h"
#include "gui/pages/estatisticas/FlowRow.h"
#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/AppContext.h"
#include "store/db/Database.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace vtx::gui {

using namespace statistics;

namespace {

std::filesystem::path resultsFile()
{
    // Uses the main registered database when there is one; otherwise falls back to the bundled
    // universal file under the data folder.
    return Database::isRegistered(Database::kMain) ? Database::fileOf(Database::kMain)
                                                   : dataFile("resultados\\base_dados_universal.vbd");
}

} // namespace

StatisticsRanges::StatisticsRanges(QWidget* owner)
    : m_owner(owner)
{
}

QWidget* StatisticsRanges::rangeRow(QWidget* parent, int tab, const char* game, const char* first, const char* last)
{
    auto* row = new QWidget(parent);
    // The row wraps on a narrow tab instead of making it scroll sideways.
    auto* l = new FlowRow(row);
    // The boxes are kept per tab, so `refresh`, `gameOfTab` and `drawsOfTab` work only for tabs
    // whose row has been built.
    RangeBoxes& r = m_boxes[tab];
    r.game = named(new QComboBox(row), game);
    for (const std::string& name : selectorEntries("estatisticas"))
        r.game->addItem(qs(name));
    r.first = named(new QSpinBox(row), first);
    r.last = named(new QSpinBox(row), last);
    auto* all = new QPushButton(QStringLiteral("Selecionar todos os concursos"), row);
    all->setObjectName(QStringLiteral("todos_%1").arg(tab));
    l->addWidget(new QLabel(QStringLiteral("Jogo:"), row));
    l->addWidget(r.game);
    l->addWidget(new QLabel(QStringLiteral("Ínicio"), row));
    l->addWidget(r.first);
    l->addWidget(new QLabel(QStringLiteral("Fim"), row));
    l->addWidget(r.last);
    l->addWidget(all);
    l->addStretch();
    connect(all, &QPushButton::clicked, this, [this, tab] { refresh(tab); });
    connect(r.game, &QComboBox::currentIndexChanged, this, [this, tab] {
        // The range is refreshed before `jogoAlterado` is emitted, so listeners see the new
        // bounds.
        refresh(tab);
        Q_EMIT jogoAlterado(tab);
    });
    return row;
}

std::string StatisticsRanges::gameName(int tab) const
{
    return m_boxes[tab].game ? m_boxes[tab].game->currentText().toStdString() : std::string();
}

void StatisticsRanges::refresh(int tab)
{
    if (tab < 0 || tab >= kAbas || !m_boxes[tab].game)
        return;
    RangeBoxes& r = m_boxes[tab];
    const std::string name = r.game->currentText().toStdString();
    ContestBounds bounds {};
    // A name with no game number counts as Personalizado, so it never queries the database and
    // ends with empty, disabled boxes.
    if (gameNumberOfText(name).value_or(kPersonalizado) != kPersonalizado)
        CheckingPrizeData::withResults([&](QSqlDatabase db) { bounds = ResultsLimits::LowestHighest(db, name); });
    // No stored contest gives `fim` 0; both boxes then go to range 0–0 and are disabled.
    const bool any = bounds.fim > 0;
    for (QSpinBox* box : { r.first, r.last }) {
        const QSignalBlocker quiet(box);
        box->setRange(any ? bounds.inicio : 0, any ? bounds.fim : 0);
        box->setEnabled(any);
    }
    // The values are set after the blockers go out of scope, so these two calls do emit their
    // change signals.
    r.first->setValue(any ? bounds.inicio : 0);
    r.last->setValue(any ? bounds.fim : 0);
}

void StatisticsRanges::resetGames()
{
    // Each built row goes back to its first game; a row whose index changes runs its own refresh
    // and `jogoAlterado`.
    for (RangeBoxes& r : m_boxes)
        if (r.game)
            r.game->setCurrentIndex(0);
}

bool StatisticsRanges::gameOfTab(int tab, JogoEstatistica& jogo, int* coluna) const
{
    if (tab < 0 || tab >= kAbas || !m_boxes[tab].game)
        return false;
    const std::string name = m_boxes[tab].game->currentText().toStdString();
    const auto game = gameNumberOfText(name);
    if (!game || *game == kPersonalizado)
        return false;
    try {
        TInfoJogo info(GamePageSupport::settingsFile());
        // For Dupla Sena, a name ending in '2' loads the second draw and any other name the first;
        // every other game loads draw 0.
        info.Load(*game, *game == kDuplaSena ? (name.ends_with('2') ? 2 : 1) : 0);
        jogo = JogoEstatistica::deInfo(info, name);
        if (coluna)
            *coluna = std::atoi(info.ReadString("coluna", "10").c_str());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool StatisticsRanges::drawsOfTab(int tab, int bars, JogoEstatistica& jogo, std::vector<SorteioEstatistica>& list)
{
    // There is no bound check here: `tab` must have a built row, or `r.game` is null.
    const RangeBoxes& r = m_boxes[tab];
    const std::string name = r.game->currentText().toStdString();
    const auto game = gameNumberOfText(name);
    if (!game || *game == kPersonalizado)
        return false;
    const int draw = *game == kDuplaSena ? (name.ends_with('2') ? 2 : 1) : 0;
    try {
        TInfoJogo info(GamePageSupport::settingsFile());
        info.Load(*game, draw);
        jogo = JogoEstatistica::deInfo(info, name);
        // The bar limit is checked only when the caller asks for a positive number of bars.
        if (bars > 0)
            if (const auto m = TTextosEstatisticas::verificarLimite(jogo, bars)) {
                showMessage(m_owner, *m);
                return false;
            }
        const int first = r.first->value();
        const int last = r.last->value();
        if (const auto m = TTextosEstatisticas::verificarFaixa(first, last)) {
            showMessage(m_owner, *m);
            return false;
        }
        list.clear();
        // An inverted or zero range reads nothing; the empty list then goes to
        // `verificarSorteios`.
        if (first <= last && last > 0) {
            TDBResultadoLoterias reader(*game, draw == 2 ? 2 : 1, resultsFile());
            // Contest 1 is the lowest read, and entries whose contest number is 0 are skipped.
            for (const TInfoSorteio& s : reader.ReadRange(std::max(first, 1), last))
                if (s.concurso != 0)
                    list.push_back({ s.concurso, s.data, s.dezenas, s.extra });
        }
        if (const auto m = TTextosEstatisticas::verificarSorteios(name, list.size(), last)) {
            // Only a type-2 message answered Yes asks for a results update; every message,
            // answered or not, still makes this return false.
            if (showMessage(m_owner, *m) == MsgYes && m->tipo == 2)
                Q_EMIT atualizarResultadosSolicitado(*game);
            return false;
        }
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(m_owner, e);
        return false;
    }
    return true;
}

bool StatisticsRanges::readDraws(int tab, int bars, std::vector<int>* firstLast, JogoEstatistica& jogo,
    std::unique_ptr<TSorteiosEstatistica>& draws)
{
    std::vector<SorteioEstatistica> list;
    if (!drawsOfTab(tab, bars, jogo, list))
        return false;
    if (firstLast)
        *firstLast = { m_boxes[tab].first->value(), m_boxes[tab].last->value() };
    // The draws are wrapped with the game's `premFim`; the caller owns the new object through
    // `draws`.
    draws = std::make_unique<TSorteiosEstatistica>(list, jogo.premFim);
    return true;
}

void StatisticsRanges::markShown(int tab, int first, int last)
{
    if (tab < 0 || tab >= kAbas)
        return;
    // These values back `shownFirst`/`shownLast`, so the exports print the range that was
    // processed rather than what the boxes show now.
    m_shownFirst[tab] = first;
    m_shownLast[tab] = last;
}

void StatisticsRanges::markShown(int tab)
{
    markShown(tab, m_boxes[tab].first->value(), m_boxes[tab].last->value());
}

} // namespace vtx::gui
