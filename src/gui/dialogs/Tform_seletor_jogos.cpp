#include "gui/dialogs/Tform_seletor_jogos.h"

#include "core/catalog/Games.h"
#include "core/random/Random.h"
#include "core/settings/TVTXINI.h"
#include "gui/dialogs/ClampSpinBox.h"
#include "gui/dialogs/TFormSelecaoSuperSete.h"
#include "gui/dialogs/TFormSeletorMilionaria.h"
#include "gui/services/AppContext.h"
#include "gui/widgets/NumberBoard.h"
#include "gui/widgets/SpecialBoards.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vtx::gui {

namespace {
Tform_seletor_jogos::SpecialPicker& specialPicker()
{
    static Tform_seletor_jogos::SpecialPicker picker;
    return picker;
}

QString cellText(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Board position of a number: 01 to 99 first and 00 last, as on the Lotomania slip.
int boardIndex(int number)
{
    return number == 0 ? 99 : number - 1;
}

// A token of a bet line as a cell number; "00" and 100 both stand for cell 0.
int cellOf(const QString& token, bool* ok)
{
    const int n = token.toInt(ok);
    if (!*ok)
        return -1;
    if (n == 100)
        return 0;
    if (n < 0 || n > 99)
        *ok = false;
    return n;
}
// The boards of Super Sete (the required count, 7 when none is asked) and +Milionária (a multiple bet
// when more numbers than a plain card are asked), with the current bet chosen.
PickResult pickSpecial(QWidget* owner, int game, const QString& current, int requiredCount)
{
    PickResult result;
    if (game == kSuperSete) {
        TFormSelecaoSuperSete dialog(requiredCount, owner);
        dialog.board()->choose(current);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        result.numbers = dialog.selectionText();
    } else {
        const int card = gameRules(kMilionaria).minBet;
        TFormSeletorMilionaria dialog(requiredCount > card, card, owner);
        dialog.board()->choose(current);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        result.numbers = dialog.selectionText();
    }
    result.accepted = true;
    return result;
}

} // namespace

void Tform_seletor_jogos::setSpecialPicker(SpecialPicker picker)
{
    specialPicker() = std::move(picker);
}

Tform_seletor_jogos::Tform_seletor_jogos(
    std::filesystem::path settingsFile, const QString& gameName, QWidget* parent)
    : QDialog(parent)
    , m_file(std::move(settingsFile))
    , m_gameName(gameName)
{
    setObjectName(QStringLiteral("Tform_seletor_jogos"));
    setWindowTitle(QStringLiteral("Seletor de Dezenas"));

    const std::string name = gameName.toStdString();
    if (const auto g = gameNumberOfText(name))
        m_game = *g;
    if (m_game == kDuplaSena)
        m_draw = name.ends_with('2') ? 2 : 1;

    m_title = new QLabel(QStringLiteral("Seletor de Jogos ") + gameName, this);
    m_title->setObjectName(QStringLiteral("titulo"));
    QFont tf = m_title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 2);
    m_title->setFont(tf);

    auto* board = new QGridLayout;
    board->setSpacing(2);
    for (int n = 0; n < 100; ++n) {
        auto* b = new QPushButton(cellText(n), this);
        b->setObjectName(QStringLiteral("dezena_") + cellText(n));
        NumberBoard::makeCell(b);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, n] { toggle(n); });
        m_cells[std::size_t(n)] = b;
        board->addWidget(b, boardIndex(n) / 10, boardIndex(n) % 10);
    }

    auto* counterCaption = new QLabel(QStringLiteral("Dezenas escolhidas:"), this);
    m_counter = new QLabel(QStringLiteral("0"), this);
    m_counter->setObjectName(QStringLiteral("num_escolhidos"));
    QFont cf = m_counter->font();
    cf.setBold(true);
    m_counter->setFont(cf);

    // "Gerar"
    m_generateBox = new QGroupBox(QStringLiteral("Gerar"), this);
    m_generateBox->setObjectName(QStringLiteral("g_02"));
    m_modes = new QButtonGroup(m_generateBox);
    auto* gl = new QVBoxLayout(m_generateBox);
    const QStringList modeNames { QStringLiteral("Dezena Aleatórias"), QStringLiteral("Dezenas Sequênciais"),
        QStringLiteral("Dezenas Mais Saem") };
    for (int i = 0; i < modeNames.size(); ++i) {
        auto* r = new QRadioButton(modeNames[i], m_generateBox);
        r->setObjectName(QStringLiteral("g_02_%1").arg(i));
        m_modes->addButton(r, i);
        gl->addWidget(r);
    }
    m_modes->button(Random)->setChecked(true);
    m_count = new ClampSpinBox(m_generateBox);
    m_count->setObjectName(QStringLiteral("n_dezenas"));
    m_count->setRange(0, 99);
    m_count->setValue(1);
    auto* generate = new QPushButton(QStringLiteral("Gerar"), m_generateBox);
    generate->setObjectName(QStringLiteral("botao_gerar"));
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_count);
    countRow->addWidget(generate);
    gl->addLayout(countRow);
    connect(generate, &QPushButton::clicked, this, &Tform_seletor_jogos::generate);
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int) { onModeChanged(); });
    connect(m_count, &QSpinBox::valueChanged, this, &Tform_seletor_jogos::onCountChanged);

    // "Importar Concurso"
    m_contestBox = new QGroupBox(QStringLiteral("Importar Concurso"), this);
    m_contestBox->setObjectName(QStringLiteral("g_03"));
    m_contest = new ClampSpinBox(m_contestBox);
    m_contest->setObjectName(QStringLiteral("n_concurso"));
    m_contest->setRange(1, 1000000);
    m_importButton = new QPushButton(QStringLiteral("Importar"), m_contestBox);
    m_importButton->setObjectName(QStringLiteral("botao_importar"));
    auto* cl = new QHBoxLayout(m_contestBox);
    cl->addWidget(m_contest, 1);
    cl->addWidget(m_importButton);
    connect(m_importButton, &QPushButton::clicked, this, &Tform_seletor_jogos::importContest);

    auto* clear = new QPushButton(QStringLiteral("Limpar"), this);
    clear->setObjectName(QStringLiteral("botao_limpar"));
    connect(clear, &QPushButton::clicked, this, &Tform_seletor_jogos::clearMarks);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("botao_ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &Tform_seletor_jogos::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("botao_cancelar"));
    connect(cancel, &QPushButton::clicked, this, &Tform_seletor_jogos::reject);

    auto* side = new QVBoxLayout;
    auto* counterRow = new QHBoxLayout;
    counterRow->addWidget(counterCaption);
    counterRow->addWidget(m_counter);
    counterRow->addStretch(1);
    side->addLayout(counterRow);
    side->addWidget(m_generateBox);
    side->addWidget(m_contestBox);
    side->addStretch(1);
    side->addWidget(clear);
    side->addWidget(ok);
    side->addWidget(cancel);

    auto* body = new QHBoxLayout;
    body->addLayout(board);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(body);

    setupRange();
    setupSources();
}

void Tform_seletor_jogos::setupRange()
{
    const TVTXINI ini(m_file);
    const std::string section = m_gameName.toStdString();
    m_first = ini.ReadInteger(section, "inicio", 0);
    m_last = ini.ReadInteger(section, "fim", 0);
    for (int n = 0; n < 100; ++n) {
        // Cell 00 belongs to a game only when its range reaches 99 (Lotomania's hundredth number).
        const bool enabled = n >= m_first && n <= m_last && (n != 0 || m_last == 99);
        m_cells[std::size_t(n)]->setEnabled(enabled);
        m_isMarked[std::size_t(n)] = false;
        styleCell(n);
    }
    m_marked = 0;
    m_count->setRange(0, std::clamp(m_last, 0, 99));
    updateCounter();
}

void Tform_seletor_jogos::setupSources()
{
    if (m_game == kPersonalizado || m_game < 0) {
        m_modes->button(MostFrequent)->setEnabled(false);
        m_contestBox->setEnabled(false);
        return;
    }
    auto* source = appContext().contests;
    const int count = source ? source->contestCount(m_game, m_draw) : 0;
    if (count < 1) {
        m_contest->setEnabled(false);
        m_importButton->setEnabled(false);
        return;
    }
    m_contest->setRange(1, count);
    m_contest->setValue(count);
}

void Tform_seletor_jogos::styleCell(int number)
{
    auto* b = m_cells[std::size_t(number)];
    if (!b->isEnabled())
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: #d32f2f; color: white; border: 1px solid #a02020; }"));
    else if (m_isMarked[std::size_t(number)])
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: black; color: white; border: 1px solid #444; }"));
    else
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: white; color: black; border: 1px solid #999; }"));
}

bool Tform_seletor_jogos::isMarked(int number) const
{
    return number >= 0 && number < 100 && m_isMarked[std::size_t(number)];
}

bool Tform_seletor_jogos::isCellEnabled(int number) const
{
    return number >= 0 && number < 100 && m_cells[std::size_t(number)]->isEnabled();
}

void Tform_seletor_jogos::setMarked(int number, bool marked)
{
    auto& state = m_isMarked[std::size_t(number)];
    if (state == marked || !isCellEnabled(number))
        return;
    state = marked;
    m_marked += marked ? 1 : -1;
    styleCell(number);
}

void Tform_seletor_jogos::toggle(int number)
{
    setMarked(number, !isMarked(number));
    updateCounter();
}

void Tform_seletor_jogos::unmarkAll()
{
    for (int n = 0; n < 100; ++n)
        setMarked(n, false);
}

void Tform_seletor_jogos::updateCounter()
{
    m_counter->setText(QString::number(m_marked));
}

void Tform_seletor_jogos::clearMarks()
{
    unmarkAll();
    updateCounter();
}

void Tform_seletor_jogos::markNumbers(const QString& text)
{
    // A special part after "|" (month, team, clovers) is no number of the board.
    const QString numbers = text.section(QLatin1Char('|'), 0, 0);
    for (const auto& token : numbers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = cellOf(token, &ok);
        if (ok)
            setMarked(n, true);
    }
    updateCounter();
}

QList<int> Tform_seletor_jogos::enabledNumbers() const
{
    QList<int> list;
    for (int n = 0; n < 100; ++n)
        if (isCellEnabled(n))
            list.append(n);
    return list;
}

int Tform_seletor_jogos::mode() const
{
    return m_modes->checkedId();
}

void Tform_seletor_jogos::setMode(int mode)
{
    if (auto* b = m_modes->button(mode))
        b->setChecked(true);
}

void Tform_seletor_jogos::onModeChanged()
{
    if (m_count->value() == 0)
        setMode(Sequential);
}

void Tform_seletor_jogos::onCountChanged(int value)
{
    if (value == 0)
        setMode(Sequential);
}

void Tform_seletor_jogos::generate()
{
    m_count->commit();
    const int count = m_count->value();
    unmarkAll();
    switch (mode()) {
    case Random: {
        // Distinct numbers drawn uniformly from the enabled cells.
        QList<int> pool = enabledNumbers();
        const int k = std::min<int>(count, int(pool.size()));
        auto& rng = vtx::Random::shared();
        for (int i = 0; i < k; ++i) {
            const int j = i + int(rng.below(std::uint64_t(pool.size() - i)));
            std::swap(pool[i], pool[j]);
            setMarked(pool[i], true);
        }
        break;
    }
    case Sequential:
        if (count == 0) {
            for (int n = m_first; n <= m_last && n < 100; ++n)
                setMarked(n, true);
        } else {
            // `count` numbers from the start of the range; a range starting at 0 starts at 01.
            const int start = m_first == 0 ? 1 : m_first;
            for (int n = start; n < start + count && n <= m_last && n < 100; ++n)
                setMarked(n, true);
        }
        break;
    case MostFrequent:
        markMostFrequent(count);
        break;
    default:
        break;
    }
    updateCounter();
}

void Tform_seletor_jogos::markMostFrequent(int count)
{
    FrequencySource* source = appContext().frequency;
    if (source
        && (source->game() != m_game || (m_game == kDuplaSena && std::max(source->draw(), 1) != m_draw))) {
        messenger().simple(this, QStringLiteral("Jogo selecionado diferente"),
            QStringLiteral(
                "O jogo selecionado é diferente do jogo escolhido na base de estatística de frequência. "
                "Por favor, faça uma nova análise no módulo de estatísticas de frequência com o jogo "
                "correto!"),
            MsgKind::Notice);
        return;
    }
    if (!source || source->isEmpty()) {
        messenger().simple(this, QStringLiteral("Análise de estatísticas sem base de dados"),
            QStringLiteral(
                "Por favor faça uma analise no módulo estatísticas de frequência para gerar os números!"),
            MsgKind::Notice);
        return;
    }
    if (source->orderedByNumber())
        source->orderByFrequency();
    int taken = 0;
    for (int n : source->numbers()) {
        if (taken >= count)
            break;
        const int cell = n == 100 ? 0 : n;
        setMarked(cell, true);
        ++taken;
    }
}

void Tform_seletor_jogos::importContest()
{
    m_contest->commit();
    unmarkAll();
    auto* source = appContext().contests;
    const auto found = source ? source->contest(m_game, m_draw, m_contest->value()) : std::nullopt;
    if (found) {
        markNumbers(found->numbers);
        m_extra = (m_game == kTimemania || m_game == kDiaDeSorte) ? found->extra : QString();
    } else {
        messenger().simple(this, QStringLiteral("Concurso Inexistente"),
            QStringLiteral("O concurso mencionado não existe nos resultados!"), MsgKind::Notice);
    }
    updateCounter();
}

PickResult Tform_seletor_jogos::pickResult() const
{
    PickResult r;
    QStringList texts;
    for (int n = 0; n < 100; ++n)
        if (m_isMarked[std::size_t(n)])
            texts.append(cellText(n));
    r.accepted = true;
    r.numbers = texts.join(QLatin1Char(' '));
    r.extra = m_extra;
    return r;
}

void Tform_seletor_jogos::accept()
{
    if (m_required >= 1 && m_required != m_marked) {
        messenger().simple(this, QStringLiteral("Qtde Dezenas Por Cartão"),
            QStringLiteral(
                "A quantidade de dezenas escolhidas não foi a definida no campo Qtde Dezenas Por Cartão"),
            MsgKind::Notice);
        return;
    }
    QDialog::accept();
}

PickResult Tform_seletor_jogos::PickNumbers(QWidget* owner, const std::filesystem::path& settingsFile,
    const QString& selectorText, const QString& currentNumbers, int requiredCount, int duplaSenaDraw)
{
    const auto game = gameNumberOfText(selectorText.toStdString());
    if (game && (*game == kSuperSete || *game == kMilionaria)) {
        if (specialPicker())
            return specialPicker()(owner, selectorText, currentNumbers, requiredCount);
        return pickSpecial(owner, *game, currentNumbers, requiredCount);
    }
    QString name = selectorText;
    if (game && *game == kDuplaSena && (duplaSenaDraw == 1 || duplaSenaDraw == 2))
        name = QStringLiteral("Dupla Sena %1").arg(duplaSenaDraw);

    Tform_seletor_jogos picker(settingsFile, name, owner);
    picker.setRequiredCount(requiredCount);
    picker.markNumbers(currentNumbers);
    if (picker.exec() != QDialog::Accepted)
        return {};
    return picker.pickResult();
}

} // namespace vtx::gui
