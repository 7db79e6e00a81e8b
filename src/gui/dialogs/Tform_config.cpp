#include "gui/dialogs/Tform_config.h"

#include "core/settings/TVTXINI.h"
#include "gui/dialogs/ClampSpinBox.h"
#include "gui/services/AppContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace vtx::gui {

namespace {
const char* const kSection = "config";

QGroupBox* radioGroup(QWidget* parent, const QString& name, const QString& caption,
    const QStringList& entries, QButtonGroup*& group)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    group->setExclusive(true);
    for (int i = 0; i < entries.size(); ++i) {
        auto* radio = new QRadioButton(entries[i], box);
        radio->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        group->addButton(radio, i);
        layout->addWidget(radio);
    }
    return box;
}

void select(QButtonGroup* group, int id)
{
    // A stored value beyond the entries leaves every entry unchecked, and is kept on "OK".
    if (auto* b = group->button(id)) {
        b->setChecked(true);
        return;
    }
    group->setExclusive(false);
    for (auto* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}
} // namespace

Tform_config::Tform_config(std::filesystem::path settingsFile, QWidget* parent)
    : QDialog(parent)
    , m_file(std::move(settingsFile))
{
    setObjectName(QStringLiteral("Tform_config"));
    setWindowTitle(QStringLiteral("Configurações"));

    auto* heading = new QLabel(QStringLiteral("Configuração das Preferências"), this);
    heading->setObjectName(QStringLiteral("titulo"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    heading->setFont(hf);

    auto* layoutBox = radioGroup(this, QStringLiteral("tipo_layout"), QStringLiteral("Layout dos Módulos"),
        { QStringLiteral("Modo Outlook"), QStringLiteral("Modo Lista Separador de Módulos"),
            QStringLiteral("Modo Lista") },
        m_layout);
    auto* lookBox
        = radioGroup(this, QStringLiteral("tipo_visual"), QStringLiteral("Estilo Layout dos Módulos"),
            { QStringLiteral("Gradiente"), QStringLiteral("XP"), QStringLiteral("Clássico") }, m_look);

    m_lineNumbers = new QCheckBox(QStringLiteral("Mostrar números das linhas nos memos solicitados"), this);
    m_lineNumbers->setObjectName(QStringLiteral("ativar_numerolinhas"));
    m_marker = new QCheckBox(QStringLiteral("Mostrar marcador de linhas nos memos solicitados"), this);
    m_marker->setObjectName(QStringLiteral("ativar_marcador"));
    m_updates = new QCheckBox(QStringLiteral("Ativar notificador de atualizações do programa"), this);
    m_updates->setObjectName(QStringLiteral("ativar_atualizacao"));

    auto* footerCaption
        = new QLabel(QStringLiteral("Texto personalizado de Rodapé de Impressão de Volantes / A4"), this);
    m_footer = new QLineEdit(this);
    m_footer->setObjectName(QStringLiteral("texto_rodape_impressao"));
    m_footer->setMaxLength(kFooterMax);
    footerCaption->setBuddy(m_footer);

    auto* averageCaption
        = new QLabel(QStringLiteral("Média dos Últimos Concursos Valor Rateio (Min:1 / Max:50):"), this);
    m_average = new ClampSpinBox(this);
    m_average->setObjectName(QStringLiteral("media_rateio"));
    m_average->setRange(1, 50);
    averageCaption->setBuddy(m_average);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("botao_ok"));
    ok->setDefault(true);
    auto* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("botao_cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tform_config::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tform_config::reject);

    auto* radios = new QHBoxLayout;
    radios->addWidget(layoutBox);
    radios->addWidget(lookBox);
    auto* average = new QHBoxLayout;
    average->addWidget(averageCaption);
    average->addWidget(m_average);
    average->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(radios);
    layout->addWidget(m_lineNumbers);
    layout->addWidget(m_marker);
    layout->addWidget(m_updates);
    layout->addWidget(footerCaption);
    layout->addWidget(m_footer);
    layout->addLayout(average);
    layout->addWidget(buttons);

    load();
}

void Tform_config::load()
{
    const TVTXINI ini(m_file);
    m_storedLayout = ini.ReadInteger(kSection, "tipo_layout", 0);
    m_storedLook = ini.ReadInteger(kSection, "estilo_layout", 0);
    select(m_layout, m_storedLayout);
    select(m_look, m_storedLook);
    m_lineNumbers->setChecked(ini.ReadBool(kSection, "mostrarlinhas", true));
    m_marker->setChecked(ini.ReadBool(kSection, "ativarmarcador", true));
    m_updates->setChecked(ini.ReadBool(kSection, "ativaratualizacao", true));
    m_footer->setText(QString::fromStdString(ini.ReadString(kSection, "texto_rodape", "")));
    m_average->setValue(ini.ReadInteger(kSection, "media_rateio", 5));
}

bool Tform_config::save()
{
    m_average->commit();
    const int layout = m_layout->checkedId() >= 0 ? m_layout->checkedId() : m_storedLayout;
    const int look = m_look->checkedId() >= 0 ? m_look->checkedId() : m_storedLook;
    try {
        TVTXINI ini(m_file);
        ini.WriteBool(kSection, "mostrarlinhas", m_lineNumbers->isChecked());
        ini.WriteBool(kSection, "ativarmarcador", m_marker->isChecked());
        ini.WriteBool(kSection, "ativaratualizacao", m_updates->isChecked());
        ini.WriteInteger(kSection, "tipo_layout", layout);
        ini.WriteInteger(kSection, "estilo_layout", look);
        ini.WriteString(kSection, "texto_rodape", m_footer->text().left(kFooterMax).toStdString());
        ini.WriteInteger(kSection, "media_rateio", m_average->value());
    } catch (const std::exception& e) {
        messenger().simple(this, windowTitle(), QString::fromStdString(e.what()), MsgKind::Error);
        return false;
    }
    return true;
}

void Tform_config::accept()
{
    if (!save())
        return;
    QDialog::accept();
    Q_EMIT applied();
}

} // namespace vtx::gui
