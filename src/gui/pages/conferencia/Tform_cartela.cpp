#include "gui/pages/conferencia/Tform_cartela.h"

#include "core/catalog/Games.h"
#include "gui/services/AppContext.h"
#include "gui/widgets/NumberBoard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

const char* kMarkProperty = "marca";

QStringList tokensOf(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Numbers of a text compared by value, so "5" and "05" are the same number.
QSet<int> valuesOf(const QString& text)
{
    QSet<int> set;
    for (const QString& t : tokensOf(text)) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok)
            set.insert(n);
    }
    return set;
}

bool hasSpecialPart(int game)
{
    return game == kDiaDeSorte || game == kTimemania || game == kMilionaria;
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QStringList Tform_cartela::captions(int game)
{
    QStringList list;
    auto range = [&list](int first, int last) {
        for (int n = first; n <= last; ++n)
            list.append(twoDigits(n));
    };
    switch (game) {
    case kMegaSena:
        range(1, 60);
        break;
    case kQuina:
    case kTimemania:
        range(1, 80);
        break;
    case kDuplaSena:
    case kMilionaria:
        range(1, 50);
        break;
    case kLotofacil:
        range(1, 25);
        break;
    case kDiaDeSorte:
        range(1, 31);
        break;
    case kSuperSete:
        range(10, 79);
        break;
    default: // Lotomania and Personalizado: 01 to 99, then 00
        range(1, 99);
        list.append(QStringLiteral("00"));
        break;
    }
    return list;
}

int Tform_cartela::columns(int game)
{
    return game == kLotofacil ? 5 : 10;
}

Tform_cartela::Tform_cartela(int game, QStringList lines, QString resultado, QWidget* parent)
    : QDialog(parent)
    , m_game(game)
    , m_lines(std::move(lines))
    , m_resultado(std::move(resultado))
{
    setObjectName(QStringLiteral("form_cartela"));
    setWindowTitle(QStringLiteral("Cartela"));
    auto* layout = new QVBoxLayout(this);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cartela Nº"), this));
    m_numero = new QLineEdit(this);
    m_numero->setObjectName(QStringLiteral("numero_cartela"));
    search->addWidget(m_numero);
    m_busca = new QPushButton(QStringLiteral("Buscar"), this);
    m_busca->setObjectName(QStringLiteral("bt_busca"));
    m_busca->setAutoDefault(false);
    search->addWidget(m_busca);
    search->addStretch(1);
    layout->addLayout(search);

    auto* board = new QWidget(this);
    board->setObjectName(QStringLiteral("arraydebotaoes"));
    auto* grid = new QGridLayout(board);
    grid->setSpacing(2);
    const QStringList texts = captions(game);
    const int cols = columns(game);
    for (int i = 0; i < texts.size(); ++i) {
        auto* b = new QPushButton(texts[i], board);
        b->setObjectName(QStringLiteral("cartela_%1").arg(i));
        NumberBoard::makeCell(b);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        grid->addWidget(b, i / cols, i % cols);
        m_cells.append(b);
    }
    layout->addWidget(board);

    auto* legend = new QHBoxLayout;
    auto swatch = [this](const QString& colour) {
        auto* l = new QLabel(this);
        l->setFixedSize(14, 14);
        l->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
        return l;
    };
    legend->addWidget(swatch(QStringLiteral("black")));
    legend->addWidget(new QLabel(QStringLiteral("Números da cartela"), this));
    legend->addSpacing(16);
    legend->addWidget(swatch(QStringLiteral("red")));
    legend->addWidget(new QLabel(QStringLiteral("Números marcados pela conferência"), this));
    legend->addStretch(1);
    layout->addLayout(legend);

    m_trevos = new QLabel(this);
    m_trevos->setObjectName(QStringLiteral("LblTotalTrevos"));
    m_trevos->setVisible(game == kMilionaria);
    layout->addWidget(m_trevos);

    connect(m_busca, &QPushButton::clicked, this, [this] { bt_buscaClick(); });
    connect(m_numero, &QLineEdit::returnPressed, this, [this] { bt_buscaClick(); });
}

QString Tform_cartela::mark(int index) const
{
    const QPushButton* b = m_cells.value(index);
    return b ? b->property(kMarkProperty).toString() : QString();
}

int Tform_cartela::cellOf(const QString& token) const
{
    bool ok = false;
    int n = token.toInt(&ok);
    if (!ok)
        return -1;
    int index = 0;
    if (m_game == kSuperSete)
        index = n - 10;
    else
        index = (n == 0 ? 100 : n) - 1;
    return index >= 0 && index < m_cells.size() ? index : -1;
}

bool Tform_cartela::bt_buscaClick()
{
    bool ok = false;
    const QString typed = m_numero->text().trimmed();
    const int number = typed.toInt(&ok);
    if (!ok) {
        messenger().simple(this, QStringLiteral("Insira Número"),
            QStringLiteral("Digite o número da cartela correspondente"), MsgKind::Notice);
        return false;
    }
    if (number < 1 || number > m_lines.size()) {
        messenger().simple(this, QStringLiteral("Cartela inexistente"),
            QStringLiteral("A cartela %1 não existe no tipo de jogo selecionado!").arg(typed),
            MsgKind::Notice);
        return false;
    }
    paintLine(m_lines[number - 1]);
    return true;
}

void Tform_cartela::paintLine(const QString& line)
{
    for (QPushButton* b : m_cells) {
        b->setProperty(kMarkProperty, QString());
        b->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
    }
    const QString numbers = hasSpecialPart(m_game) ? line.section(QLatin1Char('|'), 0, 0) : line;
    const QString drawnNumbers
        = m_game == kMilionaria ? m_resultado.section(QLatin1Char('|'), 0, 0) : m_resultado;
    const QSet<int> drawn = valuesOf(drawnNumbers);
    for (const QString& token : tokensOf(numbers)) {
        const int index = cellOf(token);
        if (index < 0)
            continue;
        const bool hit = drawn.contains(token.toInt());
        QPushButton* b = m_cells[index];
        b->setProperty(kMarkProperty, hit ? QStringLiteral("clRed") : QStringLiteral("clBlack"));
        b->setStyleSheet(hit ? QStringLiteral("background-color: red; color: white;")
                             : QStringLiteral("background-color: black; color: white;"));
    }
    if (m_game == kMilionaria) {
        int trevos = 0;
        if (m_resultado.contains(QLatin1Char('|')) && line.contains(QLatin1Char('|'))) {
            const QSet<int> drawnTrevos = valuesOf(m_resultado.section(QLatin1Char('|'), 1));
            for (int t : valuesOf(line.section(QLatin1Char('|'), 1)))
                trevos += drawnTrevos.contains(t) ? 1 : 0;
        }
        m_trevos->setText(QStringLiteral("Total Pontos Trevos: %1").arg(trevos));
    }
}

} // namespace vtx::gui
