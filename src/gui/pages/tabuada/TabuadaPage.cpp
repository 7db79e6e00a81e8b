#include "gui/pages/tabuada/TabuadaPage.h"
#include "gui/main/WorkspaceKeys.h"

#include "engine/generation/Tabuada.h"
#include "gui/editor/BetEditor.h"
#include "gui/services/AppContext.h"
#include "gui/services/ProgressRunner.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

// The tables are meaningful from 1 up; the range mode builds about Y² / 2 lines, so the boxes stop
// where a run still fits in memory (the stop button ends any run early).
constexpr int kLargest = 99999;

QSpinBox* valueBox(QWidget* parent, const QString& name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, kLargest);
    s->setValue(0);
    return s;
}

} // namespace

TabuadaPage::TabuadaPage(QWidget* parent)
    : ModulePage(12, parent)
{
    auto* modes = new QHBoxLayout;
    tab_gerax = new QRadioButton(QStringLiteral("Geração (X)"), this);
    tab_gerax->setObjectName(QStringLiteral("tab_gerax"));
    tab_gerax->setChecked(true);
    tab_geraxy = new QRadioButton(QStringLiteral("Geração (X) à (Y)"), this);
    tab_geraxy->setObjectName(QStringLiteral("tab_geraxy"));
    modes->addWidget(tab_gerax);
    modes->addWidget(tab_geraxy);
    modes->addStretch(1);
    pageLayout()->addLayout(modes);

    tab_geral = new QGroupBox(this);
    tab_geral->setObjectName(QStringLiteral("tab_geral"));
    auto* groupLayout = new QHBoxLayout(tab_geral);
    grupox = new QWidget(tab_geral);
    grupox->setObjectName(QStringLiteral("grupox"));
    auto* xLayout = new QHBoxLayout(grupox);
    xLayout->setContentsMargins(0, 0, 0, 0);
    xLayout->addWidget(new QLabel(QStringLiteral("X:"), grupox));
    tab_x = valueBox(grupox, QStringLiteral("tab_x"));
    xLayout->addWidget(tab_x);
    grupoxy = new QWidget(tab_geral);
    grupoxy->setObjectName(QStringLiteral("grupoxy"));
    auto* xyLayout = new QHBoxLayout(grupoxy);
    xyLayout->setContentsMargins(0, 0, 0, 0);
    xyLayout->addWidget(new QLabel(QStringLiteral("X:"), grupoxy));
    tab_xx = valueBox(grupoxy, QStringLiteral("tab_xx"));
    xyLayout->addWidget(tab_xx);
    xyLayout->addWidget(new QLabel(QStringLiteral("Y:"), grupoxy));
    tab_yy = valueBox(grupoxy, QStringLiteral("tab_yy"));
    xyLayout->addWidget(tab_yy);
    groupLayout->addWidget(grupox);
    groupLayout->addWidget(grupoxy);
    groupLayout->addStretch(1);
    tabuadabt_gerar = new QPushButton(QStringLiteral("Gerar"), tab_geral);
    tabuadabt_gerar->setObjectName(QStringLiteral("tabuadabt_gerar"));
    groupLayout->addWidget(tabuadabt_gerar);
    pageLayout()->addWidget(tab_geral);

    tabuada_memo = addEditor(QStringLiteral("tabuada_memo"));
    tabuada_memo->setWordWrap(true);
    tabuada_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pageLayout()->addWidget(tabuada_memo, 1);

    connect(tab_gerax, &QRadioButton::clicked, this, &TabuadaPage::applyMode);
    connect(tab_geraxy, &QRadioButton::clicked, this, &TabuadaPage::applyMode);
    connect(tabuadabt_gerar, &QPushButton::clicked, this, &TabuadaPage::tabuada_gerarExecute);
    applyMode();
}

void TabuadaPage::applyMode()
{
    const bool one = tab_gerax->isChecked();
    tab_geral->setTitle(one ? tab_gerax->text() : tab_geraxy->text());
    grupox->setVisible(one);
    grupoxy->setVisible(!one);
}

bool TabuadaPage::runMainAction()
{
    tabuadabt_gerar->setFocus();
    tabuada_gerarExecute();
    return true;
}

void TabuadaPage::tabuada_gerarExecute()
{
    const bool one = tab_gerax->isChecked();
    const std::int64_t x = one ? tab_x->value() : tab_xx->value();
    const std::int64_t y = tab_yy->value();
    GenResult result;
    // Refusals come before anything is emptied or the progress window opens.
    NullProgress probe;
    probe.cancel();
    if (one ? x == 0 : y <= x)
        result = one ? Tabuada::one(x, probe) : Tabuada::range(x, y, probe);
    if (result.status == GenStatus::Refused) {
        for (const GenMessage& m : result.messages)
            messenger().simple(this, QString::fromStdString(m.titulo), QString::fromStdString(m.texto),
                static_cast<MsgKind>(m.kind));
        return;
    }

    tabuada_memo->clear();
    RunOptions options(QStringLiteral("Criando Tabuada. Aguarde ..."), true);
    options.showCancelled = false;
    try {
        ProgressRunner::run(this, options, [&](vtx::Progress& progress) {
            result = one ? Tabuada::one(x, progress) : Tabuada::range(x, y, progress);
        });
    } catch (const std::exception& e) {
        messenger().simple(this, QStringLiteral("Erro"), QString::fromStdString(e.what()), MsgKind::Error);
        return;
    }
    std::string text;
    for (const std::string& line : result.lines) {
        if (!text.empty() || &line != &result.lines.front())
            text.push_back('\n');
        text.append(line);
    }
    tabuada_memo->setUtf8Text(text);
    tabuada_memo->clearUndoHistory();
    for (const GenMessage& m : result.messages)
        messenger().simple(this, QString::fromStdString(m.titulo), QString::fromStdString(m.texto),
            static_cast<MsgKind>(m.kind));
}


void TabuadaPage::saveWorkspace(vtx::IniDocument& doc) const
{
    WorkspaceWriter w(doc, "TABUADA");
    w.control("tab01", tab_xx);
    w.control("tab02", tab_yy);
    w.control("tabx", tab_x);
    w.control("geracaox", tab_gerax);
    w.control("gercaoxy", tab_geraxy);
}

void TabuadaPage::loadWorkspace(const vtx::IniDocument& doc, int code)
{
    const WorkspaceReader r(doc, "TABUADA", code);
    tab_xx->setValue(r.integer("tab01", 0));
    tab_yy->setValue(r.integer("tab02", 0));
    tab_x->setValue(r.integer("tabx", 0));
    if (r.boolean("geracaox", false) || !r.boolean("gercaoxy", false))
        tab_gerax->setChecked(true);
    else
        tab_geraxy->setChecked(true);
}

void TabuadaPage::resetWorkspace()
{
    tab_xx->setValue(0);
    tab_yy->setValue(0);
    tab_x->setValue(0);
    tab_gerax->setChecked(true);
}

bool TabuadaPage::differsFromStart() const
{
    return tab_xx->value() != 0 || tab_yy->value() != 0 || tab_x->value() != 0 || !tab_gerax->isChecked();
}

} // namespace vtx::gui
