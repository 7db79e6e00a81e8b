#include "gui/pages/combinacoes/CombinacoesPage.h"
#include "gui/main/WorkspaceKeys.h"

#include "core/betline/BetLine.h"
#include "core/betline/Totais.h"
#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "engine/generation/Combinacoes.h"
#include "engine/generation/RunSize.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/editor/BetEditor.h"
#include "gui/services/AppContext.h"
#include "gui/services/DocumentFolders.h"
#include "gui/services/OutputTextFile.h"
#include "gui/services/ProgressRunner.h"
#include "gui/services/TLoadingWait.h"
#include "gui/widgets/DesktopOpen.h"
#include "gui/widgets/TeamMonthBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>
#include <new>

namespace vtx::gui {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string u8(const QString& s)
{
    return s.toStdString();
}

void showMessage(QWidget* owner, const GenMessage& m)
{
    messenger().simple(owner, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.kind));
}

bool ask(QWidget* owner, const char* title, const char* text)
{
    return messenger().simple(owner, QString::fromUtf8(title), QString::fromUtf8(text), MsgKind::Question)
        == MsgYes;
}

QSpinBox* spin(QWidget* parent, const QString& name, int min, int max)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(min, max);
    s->setValue(min);
    // The spin edits offer no right-click menu.
    s->setContextMenuPolicy(Qt::NoContextMenu);
    s->findChild<QLineEdit*>()->setContextMenuPolicy(Qt::NoContextMenu);
    return s;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& hint)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

} // namespace

CombinacoesPage::CombinacoesPage(QWidget* parent)
    : ModulePage(0, parent)
{
    buildUi();
    for (const std::string& entry : selectorEntries("combinacoes"))
        comb_seletor_jogos->addItem(qs(entry));
    resetForGame();
}

void CombinacoesPage::buildUi()
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Jogo:"), this));
    comb_seletor_jogos = new QComboBox(this);
    comb_seletor_jogos->setObjectName(QStringLiteral("comb_seletor_jogos"));
    top->addWidget(comb_seletor_jogos);
    comb_quantidade_grupos = spin(this, QStringLiteral("comb_quantidade_grupos"), 1, 99);
    comb_dezenas_grupos = spin(this, QStringLiteral("comb_dezenas_grupos"), 1, 99);
    comb_dezenas_cartao = spin(this, QStringLiteral("comb_dezenas_cartao"), 1, 99);
    top->addWidget(new QLabel(QStringLiteral("Qtde Grupos"), this));
    top->addWidget(comb_quantidade_grupos);
    top->addWidget(new QLabel(QStringLiteral("Qtde Dezenas Grupo"), this));
    top->addWidget(comb_dezenas_grupos);
    top->addWidget(new QLabel(QStringLiteral("Agrupar Qtos Grupos"), this));
    top->addWidget(comb_dezenas_cartao);
    top->addStretch(1);
    pageLayout()->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    m_board = new NumberBoard(QStringLiteral("comb_bt_"), this);
    m_board->setObjectName(QStringLiteral("comb_quadro"));
    left->addWidget(m_board);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Dezenas:"), this));
    comb_dez_esc = new QLabel(QStringLiteral("0"), this);
    comb_dez_esc->setObjectName(QStringLiteral("comb_dez_esc"));
    countRow->addWidget(comb_dez_esc);
    countRow->addStretch(1);
    left->addLayout(countRow);
    auto* tools = new QGridLayout;
    m_btRandom = button(this, QStringLiteral("combft_gerarcombaleatoria"), QStringLiteral("Aleatório"),
        QStringLiteral("Preenche os grupos com dezenas aleatórias"));
    m_btDeleteRow = button(this, QStringLiteral("combft_deletarlinha"), QStringLiteral("Deletar Linha"),
        QStringLiteral("Deleta uma linha de grupo selecionada"));
    m_btDeleteAll = button(this, QStringLiteral("combft_deletartodaslinhas"), QStringLiteral("Deletar Todas"),
        QStringLiteral("Deleta todas as linhas de grupos criadas"));
    m_btClearFixed = button(this, QStringLiteral("combft_clear_dzfix"), QStringLiteral("Apagar Fixas"),
        QStringLiteral("Apaga as dezenas fixas selecionadas"));
    m_btExport = button(this, QStringLiteral("combft_exportar"), QStringLiteral("Exportar Grupos"),
        QStringLiteral("Exportar Grupos em TXT"));
    m_btFolder = button(
        this, QStringLiteral("c_06"), QStringLiteral("Pasta"), QStringLiteral("Abrir pasta de Combinações"));
    tools->addWidget(m_btRandom, 0, 0);
    tools->addWidget(m_btDeleteRow, 0, 1);
    tools->addWidget(m_btDeleteAll, 0, 2);
    tools->addWidget(m_btClearFixed, 1, 0);
    tools->addWidget(m_btExport, 1, 1);
    tools->addWidget(m_btFolder, 1, 2);
    left->addLayout(tools);
    left->addStretch(1);
    middle->addLayout(left);

    auto* lists = new QVBoxLayout;
    comb_dezenas = new QTreeWidget(this);
    comb_dezenas->setObjectName(QStringLiteral("comb_dezenas"));
    comb_dezenas->setHeaderLabels({ QStringLiteral("Grupo"), QStringLiteral("Dezenas") });
    comb_dezenas->setRootIsDecorated(false);
    comb_dezenas->setSelectionMode(QAbstractItemView::SingleSelection);
    comb_dezenas->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lists->addWidget(comb_dezenas, 1);
    comb_dezenas_fixas = new QTreeWidget(this);
    comb_dezenas_fixas->setObjectName(QStringLiteral("comb_dezenas_fixas"));
    comb_dezenas_fixas->setHeaderLabels({ QStringLiteral("Dezenas Fixas") });
    comb_dezenas_fixas->setRootIsDecorated(false);
    comb_dezenas_fixas->setSelectionMode(QAbstractItemView::SingleSelection);
    comb_dezenas_fixas->setMaximumHeight(60);
    comb_dezenas_fixas->addTopLevelItem(new QTreeWidgetItem(QStringList { QString() }));
    lists->addWidget(comb_dezenas_fixas);

    auto* split = new QHBoxLayout;
    div_comb = new QCheckBox(QStringLiteral("Dividir Arquivo"), this);
    div_comb->setObjectName(QStringLiteral("div_comb"));
    split->addWidget(div_comb);
    split->addWidget(new QLabel(QStringLiteral("Nome Arquivo:"), this));
    nome_arquivo_comb = new QLineEdit(this);
    nome_arquivo_comb->setObjectName(QStringLiteral("nome_arquivo_comb"));
    nome_arquivo_comb->installEventFilter(this);
    split->addWidget(nome_arquivo_comb, 1);
    divisao_comb = spin(this, QStringLiteral("divisao_comb"), 1, 99999999);
    split->addWidget(divisao_comb);
    lists->addLayout(split);

    auto* totals = new QHBoxLayout;
    comb_total_cartao = new QLabel(this);
    comb_total_cartao->setObjectName(QStringLiteral("comb_total_cartao"));
    comb_total_real = new QLabel(this);
    comb_total_real->setObjectName(QStringLiteral("comb_total_real"));
    totals->addWidget(comb_total_cartao);
    totals->addWidget(comb_total_real);
    totals->addStretch(1);
    lists->addLayout(totals);
    middle->addLayout(lists, 1);
    pageLayout()->addLayout(middle);

    auto* editorRow = new QHBoxLayout;
    m_btBack = button(this, QStringLiteral("combft_backcomb"), QStringLiteral("<"),
        QStringLiteral("Bloco anterior de linhas de combinações"));
    m_btNext = button(this, QStringLiteral("combft_nextcomb"), QStringLiteral(">"),
        QStringLiteral("Próximo bloco de linhas de combinações"));
    comb_bt_gerar = button(this, QStringLiteral("comb_bt_gerar"), QStringLiteral("&Gerar"), {});
    editorRow->addWidget(m_btBack);
    editorRow->addWidget(m_btNext);
    editorRow->addStretch(1);
    editorRow->addWidget(comb_bt_gerar);
    pageLayout()->addLayout(editorRow);
    comb_memo = addEditor(QStringLiteral("comb_memo"));
    pageLayout()->addWidget(comb_memo, 1);

    connect(
        comb_seletor_jogos, &QComboBox::currentIndexChanged, this, [this] { combft_selecaojogoExecute(); });
    connect(m_board, &NumberBoard::cellClicked, this, &CombinacoesPage::cellClicked);
    connect(comb_dezenas, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        combft_selecionadasquadroExecute(comb_dezenas->indexOfTopLevelItem(item));
    });
    connect(comb_dezenas_fixas, &QTreeWidget::itemClicked, this, [this] { combft_dezenasfixasExecute(); });
    connect(comb_quantidade_grupos, &QSpinBox::valueChanged, this, [this] { combft_qtdegruposExecute(); });
    connect(divisao_comb, &QSpinBox::valueChanged, this, [this] { combft_qtdegruposExecute(); });
    connect(comb_dezenas_grupos, &QSpinBox::valueChanged, this, [this] { refreshTotals(); });
    connect(comb_dezenas_cartao, &QSpinBox::valueChanged, this, [this] { refreshTotals(); });
    connect(m_btRandom, &QPushButton::clicked, this, [this] { combft_gerarcombaleatoriaExecute(); });
    connect(m_btDeleteRow, &QPushButton::clicked, this, [this] { combft_deletarlinhaExecute(); });
    connect(m_btDeleteAll, &QPushButton::clicked, this, [this] { combft_deletartodaslinhasExecute(); });
    connect(m_btClearFixed, &QPushButton::clicked, this, [this] { combft_clear_dzfixExecute(); });
    connect(comb_bt_gerar, &QPushButton::clicked, this, [this] { combinacaft_gerar_combExecute(); });
    connect(m_btBack, &QPushButton::clicked, this, [this] { combft_backcombExecute(); });
    connect(m_btNext, &QPushButton::clicked, this, [this] { combft_nextcombExecute(); });
    connect(m_btFolder, &QPushButton::clicked, this, [this] { c_06Click(); });
    connect(m_btExport, &QPushButton::clicked, this, [this] { combft_exportarExecute(); });
    connect(comb_dezenas, &QTreeWidget::itemSelectionChanged, this, [this] { updateActions(); });
    connect(comb_dezenas_fixas, &QTreeWidget::itemSelectionChanged, this, [this] { updateActions(); });
}

bool CombinacoesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == nome_arquivo_comb && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return ModulePage::eventFilter(watched, event);
}

bool CombinacoesPage::runMainAction()
{
    // Enter in the base-name edit is swallowed: it must not start a generation half-typed.
    if (nome_arquivo_comb->hasFocus())
        return true;
    comb_bt_gerar->setFocus();
    combinacaft_gerar_combExecute();
    return true;
}

// --- rows -------------------------------------------------------------------------------------

QString CombinacoesPage::groupNumbers(int row) const
{
    const QTreeWidgetItem* item = comb_dezenas->topLevelItem(row);
    return item ? item->text(1) : QString();
}

void CombinacoesPage::setGroupNumbers(int row, const QString& numbers)
{
    if (QTreeWidgetItem* item = comb_dezenas->topLevelItem(row))
        item->setText(1, numbers);
}

QStringList CombinacoesPage::groupRowTexts() const
{
    QStringList out;
    for (int i = 0; i < comb_dezenas->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = comb_dezenas->topLevelItem(i);
        out.append(item->text(0) + QLatin1Char(';') + item->text(1));
    }
    return out;
}

QString CombinacoesPage::fixedRowText() const
{
    return comb_dezenas_fixas->topLevelItem(0)->text(0);
}

void CombinacoesPage::renumberRows()
{
    for (int i = 0; i < comb_dezenas->topLevelItemCount(); ++i)
        comb_dezenas->topLevelItem(i)->setText(0, QString::number(i + 1));
}

QList<int> CombinacoesPage::numbersOf(const QString& line)
{
    QList<int> out;
    for (const QString& t : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok && n >= 0 && n < NumberBoard::kCells)
            out.append(n);
    }
    return out;
}

void CombinacoesPage::freeNumbersOf(const QString& line)
{
    m_board->setState(numbersOf(line), NumberBoard::CellState::Free);
}

void CombinacoesPage::setDezEsc(int count)
{
    m_count = count;
    comb_dez_esc->setText(QString::number(count));
}

// --- game -------------------------------------------------------------------------------------

void CombinacoesPage::combft_selecaojogoExecute()
{
    resetForGame();
}

void CombinacoesPage::resetForGame()
{
    const QByteArray text = comb_seletor_jogos->currentText().toUtf8();
    const std::string_view name(text.constData(), static_cast<std::size_t>(text.size()));
    m_game = gameNumberOfText(name).value_or(kMegaSena);
    m_draw = name.ends_with(" 2") ? 2 : (name.ends_with(" 1") ? 1 : 0);

    {
        const QSignalBlocker b1(comb_quantidade_grupos);
        const QSignalBlocker b2(comb_dezenas_grupos);
        const QSignalBlocker b3(comb_dezenas_cartao);
        comb_quantidade_grupos->setValue(1);
        comb_dezenas_grupos->setValue(1);
        comb_dezenas_cartao->setValue(1);
    }
    comb_dezenas->clear();
    comb_dezenas->addTopLevelItem(new QTreeWidgetItem(QStringList { QStringLiteral("1"), QString() }));
    comb_dezenas_fixas->topLevelItem(0)->setText(0, QString());
    comb_dezenas->clearSelection();
    comb_dezenas_fixas->clearSelection();
    m_editing = EditRow::None;
    m_editRow = -1;
    m_buffer.clear();
    setDezEsc(0);
    comb_memo->clear();
    // The split files of the last run belong to the old game: "<" and ">" must not page them.
    m_splitFiles.clear();
    m_block = -1;

    try {
        TInfoJogo info;
        info.Load(m_game, m_draw);
        m_first = info.inicio;
        m_last = info.fim;
    } catch (const std::exception&) {
        const GameRules& rules = gameRules(m_game);
        m_first = rules.first;
        m_last = rules.last >= 100 ? 99 : rules.last;
    }
    m_board->setRange(m_first, m_last);
    refreshTotals();
    updateActions();
}

// --- editing a row ----------------------------------------------------------------------------

void CombinacoesPage::combft_selecionadasquadroExecute(int row)
{
    QTreeWidgetItem* item = comb_dezenas->topLevelItem(row);
    if (!item)
        return;
    {
        const QSignalBlocker b(comb_dezenas_fixas);
        comb_dezenas_fixas->clearSelection();
        comb_dezenas_fixas->setCurrentItem(nullptr);
    }
    {
        const QSignalBlocker b(comb_dezenas);
        comb_dezenas->setCurrentItem(item);
        item->setSelected(true);
    }
    m_board->replaceState(NumberBoard::CellState::Chosen, NumberBoard::CellState::Other);
    const QString numbers = item->text(1);
    m_board->setState(numbersOf(numbers), NumberBoard::CellState::Chosen);
    m_editing = EditRow::Group;
    m_editRow = row;
    m_buffer = numbers;
    setDezEsc(tokenCount(u8(numbers)));
    updateActions();
}

void CombinacoesPage::combft_dezenasfixasExecute()
{
    {
        const QSignalBlocker b(comb_dezenas);
        comb_dezenas->clearSelection();
        comb_dezenas->setCurrentItem(nullptr);
    }
    QTreeWidgetItem* item = comb_dezenas_fixas->topLevelItem(0);
    {
        const QSignalBlocker b(comb_dezenas_fixas);
        comb_dezenas_fixas->setCurrentItem(item);
        item->setSelected(true);
    }
    m_board->replaceState(NumberBoard::CellState::Chosen, NumberBoard::CellState::Other);
    const QString numbers = item->text(0);
    m_board->setState(numbersOf(numbers), NumberBoard::CellState::Chosen);
    m_editing = EditRow::Fixed;
    m_editRow = -1;
    m_buffer = numbers;
    setDezEsc(tokenCount(u8(numbers)));
    updateActions();
}

void CombinacoesPage::rewriteEditedRow()
{
    const QString line = qs(normalizeLine(u8(m_buffer), true));
    if (m_editing == EditRow::Fixed)
        comb_dezenas_fixas->topLevelItem(0)->setText(0, line);
    else if (m_editing == EditRow::Group)
        setGroupNumbers(m_editRow, line);
    refreshTotals();
}

void CombinacoesPage::cellClicked(int number)
{
    // The row edited follows the selection of the two lists, as the user sees it.
    const bool fixedSelected = comb_dezenas_fixas->topLevelItem(0)->isSelected();
    const QList<QTreeWidgetItem*> selected = comb_dezenas->selectedItems();
    if (fixedSelected) {
        if (m_editing != EditRow::Fixed)
            combft_dezenasfixasExecute();
    } else if (!selected.isEmpty()) {
        const int row = comb_dezenas->indexOfTopLevelItem(selected.first());
        if (m_editing != EditRow::Group || m_editRow != row)
            combft_selecionadasquadroExecute(row);
    } else {
        messenger().simple(this, QStringLiteral("Definição de grupos/dezenasfixas"),
            QStringLiteral(
                "Defina qual grupo ou dezenas fixas será inseridas no quadro. Selecione com o mouse, "
                "clicando sobre a linha desejada"),
            MsgKind::Notice);
        return;
    }

    const QString caption = NumberBoard::caption(number);
    const NumberBoard::CellState state = m_board->state(number);
    if (state == NumberBoard::CellState::Free) {
        if (m_editing == EditRow::Group && m_count >= comb_dezenas_grupos->value()) {
            messenger().simple(this, QStringLiteral("Quantidade completada"),
                QStringLiteral("Impossivel selecionar mais dezenas, pois a quantidade de dezenas no grupo ja "
                               "completou."),
                MsgKind::Notice);
            return;
        }
        m_board->setState(number, NumberBoard::CellState::Chosen);
        if (m_editing == EditRow::Fixed && fixedRowText().isEmpty())
            setDezEsc(1);
        else
            setDezEsc(m_count + 1);
        m_buffer = caption + QLatin1Char(' ') + m_buffer;
    } else if (state == NumberBoard::CellState::Chosen) {
        m_board->setState(number, NumberBoard::CellState::Free);
        setDezEsc(qMax(0, m_count - 1));
        QStringList tokens = m_buffer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        tokens.removeOne(caption);
        m_buffer = tokens.join(QLatin1Char(' '));
    } else {
        return;
    }
    rewriteEditedRow();
    updateActions();
}

// --- list size and deletions ------------------------------------------------------------------

void CombinacoesPage::combft_qtdegruposExecute()
{
    const int wanted = comb_quantidade_grupos->value();
    renumberRows();
    while (comb_dezenas->topLevelItemCount() < wanted) {
        const int n = comb_dezenas->topLevelItemCount() + 1;
        comb_dezenas->addTopLevelItem(new QTreeWidgetItem(QStringList { QString::number(n), QString() }));
    }
    while (comb_dezenas->topLevelItemCount() > wanted) {
        const int last = comb_dezenas->topLevelItemCount() - 1;
        freeNumbersOf(groupNumbers(last));
        if (m_editing == EditRow::Group && m_editRow == last) {
            m_editing = EditRow::None;
            m_editRow = -1;
            m_buffer.clear();
            setDezEsc(0);
        }
        delete comb_dezenas->takeTopLevelItem(last);
    }
    refreshTotals();
    updateActions();
}

void CombinacoesPage::combft_gerarcombaleatoriaExecute()
{
    if (!ask(this, "Criação dezenas grupos aleatório",
            "Para fazer o esquema de preenchimento aleatório de grupos, todas as dezenas selecionadas e "
            "fixas "
            "serão apagadas. Deseja continuar?"))
        return;
    const int groups = comb_quantidade_grupos->value();
    const GenResult r = Combinacoes::randomGroups(m_first, m_last, groups, comb_dezenas_grupos->value());
    if (!r.ok()) {
        for (const GenMessage& m : r.messages)
            showMessage(this, m);
        return;
    }
    comb_dezenas_fixas->topLevelItem(0)->setText(0, QString());
    m_board->clear();
    for (int i = 0; i < groups && i < static_cast<int>(r.lines.size()); ++i) {
        const QString line = qs(r.lines[static_cast<std::size_t>(i)]);
        setGroupNumbers(i, line);
        m_board->setState(numbersOf(line), NumberBoard::CellState::Other);
    }
    comb_dezenas->clearSelection();
    comb_dezenas->setCurrentItem(nullptr);
    comb_dezenas_fixas->clearSelection();
    comb_dezenas_fixas->setCurrentItem(nullptr);
    m_editing = EditRow::None;
    m_editRow = -1;
    m_buffer.clear();
    setDezEsc(0);
    refreshTotals();
    updateActions();
}

void CombinacoesPage::combft_deletarlinhaExecute()
{
    const QList<QTreeWidgetItem*> selected = comb_dezenas->selectedItems();
    if (selected.isEmpty())
        return;
    if (!ask(this, "Deletar linha de grupo",
            "Tem certeza que deseja deletar esta linha de grupo do seu jogo de combinações?"))
        return;
    const int row = comb_dezenas->indexOfTopLevelItem(selected.first());
    freeNumbersOf(groupNumbers(row));
    if (comb_dezenas->topLevelItemCount() < 2) {
        setGroupNumbers(0, QString());
    } else {
        delete comb_dezenas->takeTopLevelItem(row);
        renumberRows();
        const QSignalBlocker b(comb_quantidade_grupos);
        comb_quantidade_grupos->setValue(comb_quantidade_grupos->value() - 1);
    }
    // The deleted row was the one being edited; its buffer must not leak into another row.
    comb_dezenas->clearSelection();
    comb_dezenas->setCurrentItem(nullptr);
    if (m_editing == EditRow::Group) {
        m_editing = EditRow::None;
        m_editRow = -1;
    }
    m_buffer.clear();
    setDezEsc(0);
    refreshTotals();
    updateActions();
}

void CombinacoesPage::combft_deletartodaslinhasExecute()
{
    if (!ask(this, "Deletar todas linhas?",
            "Esse processo irá deletar todas as linhas das combinações. Tem certeza que deseja continuar?"))
        return;
    for (int i = 0; i < comb_dezenas->topLevelItemCount(); ++i)
        freeNumbersOf(groupNumbers(i));
    comb_dezenas->clear();
    comb_dezenas->addTopLevelItem(new QTreeWidgetItem(QStringList { QStringLiteral("1"), QString() }));
    if (m_editing == EditRow::Group) {
        m_editing = EditRow::None;
        m_editRow = -1;
        m_buffer.clear();
    }
    setDezEsc(0);
    {
        const QSignalBlocker b(comb_quantidade_grupos);
        comb_quantidade_grupos->setValue(1);
    }
    m_splitFiles.clear();
    m_block = -1;
    comb_total_cartao->setText(QStringLiteral("Total Cartão:"));
    comb_total_real->setText(QStringLiteral("Total R$:"));
    comb_memo->clear();
    updateActions();
}

void CombinacoesPage::combft_clear_dzfixExecute()
{
    if (fixedRowText().isEmpty())
        return;
    if (!ask(this, "Apagar dezenas fixas", "Tem certeza que deseja apagar as dezenas fixas deste jogo?"))
        return;
    freeNumbersOf(fixedRowText());
    comb_dezenas_fixas->topLevelItem(0)->setText(0, QString());
    // A group row being edited keeps its buffer: only the fixed row's own edit state is cleared.
    if (m_editing == EditRow::Fixed) {
        m_buffer.clear();
        setDezEsc(0);
    }
    comb_dez_esc->setText(QStringLiteral("0"));
    refreshTotals();
    updateActions();
}

// --- totals and enabling ----------------------------------------------------------------------

double CombinacoesPage::cardPrice() const
{
    const int perCard
        = tokenCount(u8(fixedRowText())) + comb_dezenas_grupos->value() * comb_dezenas_cartao->value();
    try {
        TInfoJogo info;
        info.Load(m_game, m_draw);
        return info.Preco(perCard);
    } catch (const std::exception&) {
        return 0;
    }
}

void CombinacoesPage::refreshTotals()
{
    // A real count, as the page shows it: 49 of 99 groups is far beyond 64 bits.
    const long double cards = combinations(comb_quantidade_grupos->value(), comb_dezenas_cartao->value());
    const Totais t = totais(cards, cardPrice());
    comb_total_cartao->setText(qs(t.cartoes));
    comb_total_real->setText(qs(t.reais));
}

void CombinacoesPage::updateActions()
{
    const int rows = comb_dezenas->topLevelItemCount();
    const QList<QTreeWidgetItem*> selected = comb_dezenas->selectedItems();
    const bool rowSelected = !selected.isEmpty();
    m_btDeleteRow->setEnabled(rows > 1 ? rowSelected : rowSelected && !groupNumbers(0).isEmpty());
    m_btDeleteAll->setEnabled(rows >= 2 && !groupNumbers(0).isEmpty());
    m_btClearFixed->setEnabled(!fixedRowText().isEmpty());
    const int files = static_cast<int>(m_splitFiles.size());
    m_btNext->setEnabled(m_block >= 0 && m_block < files - 1);
    m_btBack->setEnabled(m_block > 0 && m_block <= files - 1);
}

// --- generation -------------------------------------------------------------------------------

std::filesystem::path CombinacoesPage::combFolder() const
{
    return documentsFile("Arquivo De Combinacoes");
}

void CombinacoesPage::combinacaft_gerar_combExecute()
{
    CombinacoesParams p;
    p.game = m_game;
    for (int i = 0; i < comb_dezenas->topLevelItemCount(); ++i)
        p.groups.push_back(u8(groupNumbers(i)));
    p.fixed = u8(fixedRowText());
    p.groupsPerCard = comb_dezenas_cartao->value();
    p.split = div_comb->isChecked();
    p.baseName = u8(nome_arquivo_comb->text());
    p.linesPerFile = divisao_comb->value();
    if (const GenMessage refusal = Combinacoes::validate(p); !refusal.titulo.empty()) {
        showMessage(this, refusal);
        return;
    }
    if (!GamePageSupport::confirmRunSize(this,
            combinations(static_cast<int>(p.groups.size()), p.groupsPerCard), cardPrice(), true, p.split))
        return;
    try {
        p.folder = combFolder();
    } catch (const std::exception& e) {
        messenger().simple(this, QStringLiteral("Erro"), qs(e.what()), MsgKind::Error);
        return;
    }
    if (p.split) {
        std::error_code ec;
        if (std::filesystem::exists(Combinacoes::splitFileName(p.folder, p.baseName, 0), ec)
            && !ask(this, "Arquivo existente",
                "Já existe um arquivo com este nome. Para continuar, os arquivos dessa sequência serão "
                "deletados. Deseja continuar?"))
            return;
        p.overwrite = true;
    }
    m_splitFiles.clear();
    m_block = -1;
    comb_memo->clear();
    updateActions();
    p.teamMonth = teamMonthChoiceFor(this, m_game);

    GenResult result;
    RunOptions options(QStringLiteral("Gerando Combinações"), true);
    options.showCancelled = false;
    try {
        ProgressRunner::run(
            this, options, [&](vtx::Progress& progress) { result = Combinacoes::run(p, progress); });
    } catch (const std::bad_alloc&) {
        showMessage(this, RunSize::outOfMemory(true));
        return;
    } catch (const std::exception& e) {
        messenger().simple(this, QStringLiteral("Erro"), qs(e.what()), MsgKind::Error);
        return;
    }

    std::vector<GenMessage> closing;
    for (const GenMessage& m : result.messages) {
        if (m.kind == 2 && p.split)
            closing.push_back(m);
        else
            showMessage(this, m);
    }

    {
        TLoadingWait wait;
        wait.setHost(window());
        wait.show();
        if (p.split) {
            m_splitFiles = result.files;
            if (!m_splitFiles.empty()) {
                m_block = 0;
                loadBlock();
            }
        } else {
            std::string text;
            std::size_t bytes = 0;
            for (const std::string& line : result.lines)
                bytes += line.size() + 1;
            text.reserve(bytes);
            for (const std::string& line : result.lines) {
                if (!text.empty())
                    text.push_back('\n');
                text.append(line);
            }
            result.lines.clear();
            comb_memo->setUtf8Text(text);
            comb_memo->clearUndoHistory();
        }
        wait.close();
    }
    refreshTotals();
    updateActions();

    if (result.status == GenStatus::Failed)
        return;
    for (const GenMessage& m : closing) {
        if (messenger().simple(this, qs(m.titulo), qs(m.texto), MsgKind::Question) == MsgYes)
            openWithSystem(QString::fromStdString(pathToUtf8(p.folder)));
    }
}

void CombinacoesPage::loadBlock()
{
    if (m_block < 0 || m_block >= static_cast<int>(m_splitFiles.size()))
        return;
    std::ifstream in(m_splitFiles[static_cast<std::size_t>(m_block)], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    comb_memo->setUtf8Text(decodeTextFile(bytes));
    comb_memo->clearUndoHistory();
    updateActions();
}

void CombinacoesPage::combft_nextcombExecute()
{
    if (!(m_block >= 0 && m_block < static_cast<int>(m_splitFiles.size()) - 1))
        return;
    ++m_block;
    TLoadingWait wait;
    wait.setHost(window());
    wait.show();
    loadBlock();
}

void CombinacoesPage::combft_backcombExecute()
{
    if (!(m_block > 0 && m_block <= static_cast<int>(m_splitFiles.size()) - 1))
        return;
    --m_block;
    TLoadingWait wait;
    wait.setHost(window());
    wait.show();
    loadBlock();
}

void CombinacoesPage::c_06Click()
{
    try {
        const std::filesystem::path folder = combFolder();
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        openWithSystem(QString::fromStdString(pathToUtf8(folder)));
    } catch (const std::exception& e) {
        messenger().simple(this, QStringLiteral("Erro"), qs(e.what()), MsgKind::Error);
    }
}

void CombinacoesPage::combft_exportarExecute()
{
    QString dir;
    if (!m_lastExport.isEmpty()) {
        dir = QFileInfo(m_lastExport).absolutePath();
    } else {
        // The folder is made first: a folder that does not exist is taken by the dialog as a
        // file name ("Jogos Exportados" proposed as the name of the export).
        dir = exportedGamesFolder();
        if (!dir.isEmpty())
            QDir().mkpath(dir);
    }
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QString name = fileDialogs().saveFileName(
        this, QStringLiteral("Exportar Grupos em TXT"), dir, QStringLiteral("Arquivo de Texto (*.txt)"));
    if (name.isEmpty())
        return;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    std::vector<std::string> groups;
    for (int i = 0; i < comb_dezenas->topLevelItemCount(); ++i)
        groups.push_back(u8(groupNumbers(i)));
    try {
        OutputTextFile out;
        out.open(pathFromUtf8(u8(name)));
        bool first = true;
        for (const std::string& line : Combinacoes::exportGroupsLines(groups)) {
            out.write(line, first);
            first = false;
        }
        out.close();
    } catch (const std::exception& e) {
        messenger().simple(this, QStringLiteral("Erro"), qs(e.what()), MsgKind::Error);
        return;
    }
    m_lastExport = name;
    openWithSystem(name);
}


namespace {

// The numbers of the board that belong to a row (chosen or taken), as captions in board order.
QString takenNumbers(const NumberBoard* board)
{
    QList<int> numbers = board->numbers(NumberBoard::CellState::Chosen);
    numbers += board->numbers(NumberBoard::CellState::Other);
    std::sort(numbers.begin(), numbers.end(), [](int a, int b) {
        return NumberBoard::positionOf(a) < NumberBoard::positionOf(b);
    });
    QStringList captions;
    for (int n : numbers)
        captions << NumberBoard::caption(n);
    return captions.join(QLatin1Char(' '));
}

} // namespace

void CombinacoesPage::saveWorkspace(vtx::IniDocument& doc) const
{
    WorkspaceWriter w(doc, "COMBINACOES");
    const int rows = std::min(comb_dezenas->topLevelItemCount(), 100);
    for (int i = 0; i < rows; ++i) {
        const QTreeWidgetItem* item = comb_dezenas->topLevelItem(i);
        const QByteArray key = "-" + QByteArray::number(i);
        w.text(key.constData(), item->text(0) + QLatin1Char(';') + item->text(1));
    }
    w.text("dezenasfixas", fixedRowText());
    w.control("comblinhas", div_comb);
    w.control("nomearquivocomb", nome_arquivo_comb);
    w.control("jogoselecionado", comb_seletor_jogos);
    w.text("dezenasselecionadas", takenNumbers(m_board));
    w.control("qtegrupos", comb_quantidade_grupos);
    w.control("qtedezenas", comb_dezenas_grupos);
    w.control("dezenascartao", comb_dezenas_cartao);
}

void CombinacoesPage::loadWorkspace(const vtx::IniDocument& doc, int code)
{
    const WorkspaceReader r(doc, "COMBINACOES", code);
    selectGameIndex(comb_seletor_jogos, r.game(), [this] { combft_selecaojogoExecute(); });
    comb_dezenas->clear();
    for (int i = 0; i < 100; ++i) {
        const QByteArray key = "-" + QByteArray::number(i);
        const QString row = r.text(key.constData());
        if (row.isEmpty())
            break;
        const qsizetype semi = row.indexOf(QLatin1Char(';'));
        const QString group = semi < 0 ? QString::number(i + 1) : row.left(semi);
        const QString numbers = semi < 0 ? row : row.mid(semi + 1);
        comb_dezenas->addTopLevelItem(new QTreeWidgetItem(QStringList { group, numbers }));
    }
    if (comb_dezenas->topLevelItemCount() == 0)
        comb_dezenas->addTopLevelItem(new QTreeWidgetItem(QStringList { QStringLiteral("1"), QString() }));
    comb_dezenas_fixas->topLevelItem(0)->setText(0, r.text("dezenasfixas"));
    div_comb->setChecked(r.boolean("comblinhas", false));
    nome_arquivo_comb->setText(r.text("nomearquivocomb"));
    m_board->setRange(m_first, m_last);
    m_board->setState(numbersOf(r.text("dezenasselecionadas")), NumberBoard::CellState::Other);
    {
        const QSignalBlocker b1(comb_quantidade_grupos);
        const QSignalBlocker b2(comb_dezenas_grupos);
        const QSignalBlocker b3(comb_dezenas_cartao);
        comb_quantidade_grupos->setValue(r.integer("qtegrupos", 1));
        comb_dezenas_grupos->setValue(r.integer("qtedezenas", 1));
        comb_dezenas_cartao->setValue(r.integer("dezenascartao", 0));
    }
    m_editing = EditRow::None;
    m_editRow = -1;
    m_buffer.clear();
    m_count = 0;
    comb_dez_esc->clear();
    refreshTotals();
    updateActions();
}

void CombinacoesPage::resetWorkspace()
{
    selectGameIndex(comb_seletor_jogos, 0, [this] { combft_selecaojogoExecute(); });
    div_comb->setChecked(false);
    nome_arquivo_comb->clear();
    divisao_comb->setValue(1);
    comb_dez_esc->clear();
}

bool CombinacoesPage::differsFromStart() const
{
    const QTreeWidgetItem* first = comb_dezenas->topLevelItem(0);
    return !fixedRowText().isEmpty() || (first && !first->text(1).trimmed().isEmpty())
        || comb_seletor_jogos->currentIndex() != 0 || comb_quantidade_grupos->value() != 1
        || comb_dezenas_grupos->value() != 1 || comb_dezenas_cartao->value() != 1 || div_comb->isChecked()
        || !nome_arquivo_comb->text().isEmpty();
}

QStringList CombinacoesPage::groupTexts() const
{
    QStringList out;
    for (int i = 0; i < comb_dezenas->topLevelItemCount(); ++i)
        out << comb_dezenas->topLevelItem(i)->text(1).trimmed();
    return out;
}

int CombinacoesPage::numbersPerGroup() const
{
    return comb_dezenas_grupos->value();
}

} // namespace vtx::gui
