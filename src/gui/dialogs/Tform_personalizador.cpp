#include "gui/dialogs/Tform_personalizador.h"

#include "core/settings/TVTXINI.h"
#include "gui/dialogs/ClampSpinBox.h"
#include "gui/services/AppContext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace vtx::gui {

namespace {
const char* const kSection = "Personalizado";

ClampSpinBox* spin(QWidget* parent, const char* name, int min, int max)
{
    auto* s = new ClampSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    return s;
}

QGroupBox* pair(QWidget* parent, const QString& caption, const QString& firstCaption, ClampSpinBox* first,
    const QString& secondCaption, ClampSpinBox* second)
{
    auto* box = new QGroupBox(caption, parent);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(caption) + 32);
    auto* form = new QFormLayout(box);
    form->addRow(firstCaption, first);
    form->addRow(secondCaption, second);
    return box;
}
} // namespace

Tform_personalizador::Tform_personalizador(std::filesystem::path settingsFile, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_file(std::move(settingsFile))
{
    setObjectName(QStringLiteral("Tform_personalizador"));
    setWindowTitle(QStringLiteral("Personalizado"));

    m_first = spin(this, "pers_inicio", 0, 99);
    m_last = spin(this, "pers_fim", 1, 99);
    m_prizeFirst = spin(this, "pers_cart_inicio", 1, 99);
    m_prizeLast = spin(this, "pers_cart_fim", 1, 99);
    m_betMin = spin(this, "pers_dezenas", 1, 99);
    m_betMax = spin(this, "pers_maxdez", 1, 99);

    m_showBox = new QCheckBox(QStringLiteral("Não mostrar na caixa\nde seleção Personalizado"), this);
    m_showBox->setObjectName(QStringLiteral("show_caixa"));

    auto* note = new QLabel(
        QStringLiteral("*Obs: As alterações só terão efeitos na próxima seleção da opção \"Personalizado\""),
        this);
    note->setObjectName(QStringLiteral("observacao"));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("botao_ok"));
    auto* close = buttons->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("botao_fechar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tform_personalizador::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tform_personalizador::reject);

    auto* groups = new QHBoxLayout;
    groups->addWidget(pair(this, QStringLiteral("Dezenas Total"), QStringLiteral("Inicio"), m_first,
        QStringLiteral("Fim"), m_last));
    groups->addWidget(pair(this, QStringLiteral("Cartelas Premiadas"), QStringLiteral("Inicio"), m_prizeFirst,
        QStringLiteral("Fim"), m_prizeLast));
    groups->addWidget(pair(this, QStringLiteral("Dezenas Cartão"), QStringLiteral("Dezenas"), m_betMin,
        QStringLiteral("Max. Dez"), m_betMax));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(m_showBox);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

void Tform_personalizador::load()
{
    const TVTXINI ini(m_file);
    m_first->setValue(ini.ReadInteger(kSection, "inicio", 0));
    m_last->setValue(ini.ReadInteger(kSection, "fim", 0));
    m_prizeFirst->setValue(ini.ReadInteger(kSection, "prem_inicio", 0));
    m_prizeLast->setValue(ini.ReadInteger(kSection, "prem_fim", 0));
    m_betMin->setValue(ini.ReadInteger(kSection, "dezena", 0));
    m_betMax->setValue(ini.ReadInteger(kSection, "max", 0));
    m_showBox->setChecked(ini.ReadBool(kSection, "showcaixa", false));
}

void Tform_personalizador::showEvent(QShowEvent* event)
{
    load();
    QDialog::showEvent(event);
}

bool Tform_personalizador::save()
{
    for (auto* s : { m_first, m_last, m_prizeFirst, m_prizeLast, m_betMin, m_betMax })
        s->commit();
    // A game that cannot exist would price and check every bet at nothing: refused, nothing written.
    const int board = m_last->value() - m_first->value() + 1;
    QString problem;
    if (m_last->value() <= m_first->value())
        problem = QStringLiteral("O Fim das dezenas (%1) deve ser maior que o Inicio (%2).")
                      .arg(m_last->value())
                      .arg(m_first->value());
    else if (m_betMin->value() > m_betMax->value())
        problem = QStringLiteral("As dezenas do cartão (%1) não podem passar do máximo (%2).")
                      .arg(m_betMin->value())
                      .arg(m_betMax->value());
    else if (m_betMax->value() > board)
        problem = QStringLiteral("Um cartão não pode ter %1 dezenas num jogo de %2 dezenas.")
                      .arg(m_betMax->value())
                      .arg(board);
    else if (m_prizeFirst->value() > m_prizeLast->value())
        problem = QStringLiteral("O Inicio das cartelas premiadas (%1) não pode passar do Fim (%2).")
                      .arg(m_prizeFirst->value())
                      .arg(m_prizeLast->value());
    else if (m_prizeLast->value() > m_betMax->value())
        problem = QStringLiteral("Não se acertam %1 pontos com cartões de até %2 dezenas.")
                      .arg(m_prizeLast->value())
                      .arg(m_betMax->value());
    if (!problem.isEmpty()) {
        messenger().simple(this, windowTitle(), problem, MsgKind::Notice);
        return false;
    }
    try {
        TVTXINI ini(m_file);
        ini.WriteInteger(kSection, "inicio", m_first->value());
        ini.WriteInteger(kSection, "fim", m_last->value());
        ini.WriteInteger(kSection, "prem_inicio", m_prizeFirst->value());
        ini.WriteInteger(kSection, "prem_fim", m_prizeLast->value());
        ini.WriteInteger(kSection, "dezena", m_betMin->value());
        ini.WriteInteger(kSection, "max", m_betMax->value());
        ini.WriteBool(kSection, "showcaixa", m_showBox->isChecked());
    } catch (const std::exception& e) {
        messenger().simple(this, windowTitle(), QString::fromStdString(e.what()), MsgKind::Error);
        return false;
    }
    return true;
}

void Tform_personalizador::accept()
{
    if (save())
        QDialog::accept();
}

} // namespace vtx::gui
