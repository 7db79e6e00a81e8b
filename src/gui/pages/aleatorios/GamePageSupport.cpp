#include "gui/pages/aleatorios/GamePageSupport.h"

#include "gui/widgets/TeamMonthBoxes.h"

#include "core/betline/Totais.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/random/Random.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "gui/services/AppContext.h"
#include "gui/services/ProgressRunner.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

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

std::optional<GenResult> GamePageSupport::runGenerator(
    QWidget* owner, const QString& title, const std::function<GenResult(Progress&)>& generator)
{
    RunOptions options(title);
    options.showCancelled = false;
    GenResult result;
    try {
        ProgressRunner::run(owner, options, [&](Progress& p) { result = generator(p); });
    } catch (const std::exception& e) {
        showFailure(owner, e);
        return std::nullopt;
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
