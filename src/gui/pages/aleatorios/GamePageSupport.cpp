#include "gui/pages/aleatorios/GamePageSupport.h"

#include "gui/widgets/TeamMonthBoxes.h"

#include "core/betline/Totais.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/random/Random.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "engine/generation/RunSize.h"
#include "gui/services/AppContext.h"
#include "gui/services/ProgressRunner.h"
#include "gui/services/TLoadingWait.h"
#include "store/db/StoreError.h"
#include "store/db/TABSVTX.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <new>

namespace vtx::gui {

std::filesystem::path GamePageSupport::settingsFile()
{
    return dataFile("config\\config.ini");
}

std::optional<int> GamePageSupport::gameOf(const QComboBox* selector)
{
    if (!selector)
        return std::nullopt;
    const QByteArray text = selector->currentText().toUtf8();
    if (text.isEmpty())
        return std::nullopt;
    return gameNumberOfText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

std::unique_ptr<TInfoJogo> GamePageSupport::gameInfo(const QComboBox* selector)
{
    const auto game = gameOf(selector);
    if (!game)
        return nullptr;
    try {
        auto info = std::make_unique<TInfoJogo>(settingsFile());
        info->Load(*game);
        return info;
    } catch (const std::exception&) {
        // No data root or no settings file (a page built outside the program): no parameters.
        return nullptr;
    }
}

double GamePageSupport::price(const QComboBox* selector, int betSize)
{
    const auto info = gameInfo(selector);
    return info ? info->Preco(betSize) : 0.0;
}

void GamePageSupport::fillSelector(QComboBox* selector, const char* moduleKey)
{
    const QSignalBlocker block(selector);
    selector->clear();
    for (const std::string& entry : selectorEntries(moduleKey))
        selector->addItem(qs(entry));
    selector->setCurrentIndex(0);
}

void GamePageSupport::setLimits(QSpinBox* box, int minimum, int maximum, int value)
{
    const QSignalBlocker block(box);
    box->setRange(minimum, std::max(minimum, maximum));
    box->setValue(value);
}

void GamePageSupport::showTotals(QLabel* cards, QLabel* money, std::int64_t cardCount, double unitPrice)
{
    const Totais t = totais(cardCount, unitPrice);
    if (cards)
        cards->setText(qs(t.cartoes));
    if (money)
        money->setText(qs(t.reais));
}

void GamePageSupport::showTotals(QLabel* cards, QLabel* money, long double cardCount, double unitPrice)
{
    const Totais t = totais(cardCount, unitPrice);
    if (cards)
        cards->setText(qs(t.cartoes));
    if (money)
        money->setText(qs(t.reais));
}

TeamMonthChoice GamePageSupport::teamMonthChoice(const QWidget* page, int game)
{
    return teamMonthChoiceFor(page, game);
}

std::string GamePageSupport::withSpecialPart(const QWidget* page, int game, const std::string& card)
{
    const TeamMonthChoice choice = teamMonthChoice(page, game);
    if (!choice.usable())
        return card;
    return TeamMonth::withName(card, pickTeamOrMonth(choice.entries, choice.index, Random::shared()));
}

bool GamePageSupport::confirmRunSize(
    QWidget* owner, long double cards, double unitPrice, bool splitFilesOffered, bool toFiles)
{
    if (const auto refusal = toFiles ? std::nullopt : RunSize::editorRefusal(cards, splitFilesOffered)) {
        messenger().simple(owner, qs(refusal->titulo), qs(refusal->texto), MsgKind::Notice);
        return false;
    }
    if (const auto question = RunSize::question(cards, unitPrice))
        return messenger().simple(owner, qs(question->titulo), qs(question->texto), MsgKind::Question) == MsgYes;
    return true;
}

std::vector<std::string> GamePageSupport::drawnCombinations(int game)
{
    std::vector<std::string> draws;
    try {
        for (int draw : game == kDuplaSena ? std::vector<int> { 1, 2 } : std::vector<int> { 1 }) {
            int newest = 0;
            {
                TABSVTX conn;
                if (!conn.Connected())
                    return {};
                newest = ResultsLimits::NewestContest(conn.Connection(), gameTable(game, draw));
            }
            if (newest <= 0)
                continue;
            TDBResultadoLoterias reader(game, draw);
            for (TInfoSorteio& s : reader.ReadRange(1, newest))
                if (s.concurso != 0)
                    draws.push_back(std::move(s.dezenas));
        }
    } catch (const std::exception&) {
        return {}; // a base that cannot be read holds no draw
    }
    return draws;
}

std::optional<GenResult> GamePageSupport::runGenerator(QWidget* owner, const QString& title,
    const std::function<GenResult(Progress&)>& generator, const TeamMonthChoice* special, int game)
{
    RunOptions options(title);
    options.showCancelled = false;
    GenResult result;
    try {
        ProgressRunner::run(owner, options, [&](Progress& p) { result = generator(p); });
    } catch (const std::bad_alloc&) {
        result = GenResult {};
        const GenMessage m = RunSize::outOfMemory(false);
        messenger().simple(owner, qs(m.titulo), qs(m.texto), MsgKind::Error);
        return std::nullopt;
    } catch (const std::exception& e) {
        showFailure(owner, e);
        return std::nullopt;
    }
    if (special && special->usable() && TeamMonth::appliesTo(game) && !result.lines.empty()
        && result.status != GenStatus::Refused && result.status != GenStatus::Failed) {
        TLoadingWait wait;
        wait.show(game == kTimemania ? QStringLiteral("Gerando Times ...")
                                     : QStringLiteral("Gerando Meses da Sorte ..."));
        TeamMonth::appendTo(result.lines, game, *special, Random::shared());
    }
    return result;
}

void GamePageSupport::showFailure(QWidget* owner, const std::exception& failure)
{
    messenger().simple(owner, QStringLiteral("Erro"), QString::fromUtf8(failure.what()), MsgKind::Error);
}

void GamePageSupport::showMessages(QWidget* owner, const GenResult& result)
{
    for (const GenMessage& m : result.messages)
        messenger().simple(owner, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.kind));
}

std::string GamePageSupport::joinLines(const std::vector<std::string>& cards)
{
    std::size_t size = 0;
    for (const auto& c : cards)
        size += c.size() + 1;
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i)
            out += '\n';
        out += cards[i];
    }
    return out;
}

} // namespace vtx::gui
