#include "gui/pages/impressao_cartoes/TPageSetupDlg.h"

#include "core/settings/DataPaths.h"
#include "gui/services/AppContext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

std::filesystem::path configIni()
{
    return dataFile("config\\config.ini");
}

QDoubleSpinBox* marginBox(QWidget* parent, const char* name, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 80);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

QLineEdit* textBox(QWidget* parent, const char* name, const QString& value)
{
    auto* edit = new QLineEdit(value, parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

QPrinter& impressoraListagem()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool configurarImpressora(QWidget* owner)
{
    QPageSetupDialog dialog(&impressoraListagem(), owner);
    dialog.setWindowTitle(QStringLiteral("Configurar Impressora"));
    return dialog.exec() == QDialog::Accepted;
}

void prepararListagem(ListingDocument& doc)
{
    try {
        doc.setSettings(ListingSettings::ler(configIni()));
    } catch (const std::exception&) {
        // Without the settings file the standard header and footer print.
    }
}

bool configurarCabecalhoRodape(QWidget* owner)
{
    ListingSettings current;
    try {
        current = ListingSettings::ler(configIni());
    } catch (const std::exception&) {
    }
    TPageSetupDlg dialog(current, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    try {
        dialog.settings().gravar(configIni());
    } catch (const std::exception& e) {
        messenger().simple(owner, QStringLiteral("Configurar Margem, Cabeçalho e Rodapé"), QString::fromStdString(e.what()),
            MsgKind::Error);
        return false;
    }
    return true;
}

TPageSetupDlg::TPageSetupDlg(const ListingSettings& s, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TPageSetupDlg"));
    setWindowTitle(QStringLiteral("Configurar Margem, Cabeçalho e Rodapé"));
    auto* margins = new QGroupBox(QStringLiteral("Margens"), this);
    m_left = marginBox(margins, "margem_esquerda", s.margemEsquerda);
    m_right = marginBox(margins, "margem_direita", s.margemDireita);
    m_top = marginBox(margins, "margem_topo", s.margemTopo);
    m_bottom = marginBox(margins, "margem_rodape", s.margemRodape);
    auto* m = new QGridLayout(margins);
    m->addWidget(new QLabel(QStringLiteral("Esquerda"), margins), 0, 0);
    m->addWidget(m_left, 0, 1);
    m->addWidget(new QLabel(QStringLiteral("Direita"), margins), 0, 2);
    m->addWidget(m_right, 0, 3);
    m->addWidget(new QLabel(QStringLiteral("Topo"), margins), 1, 0);
    m->addWidget(m_top, 1, 1);
    m->addWidget(new QLabel(QStringLiteral("Rodapé"), margins), 1, 2);
    m->addWidget(m_bottom, 1, 3);

    auto* texts = new QGroupBox(QStringLiteral("Cabeçalho e Rodapé"), this);
    m_header1 = textBox(texts, "cabecalho1", s.cabecalho1);
    m_header2 = textBox(texts, "cabecalho2", s.cabecalho2);
    m_headerDate = textBox(texts, "cabecalho_data", s.cabecalhoData);
    m_footer = textBox(texts, "rodape", s.rodape);
    m_footerSite = textBox(texts, "rodape_site", s.rodapeSite);
    auto* f = new QFormLayout(texts);
    f->addRow(QStringLiteral("Cabeçalho, 1ª linha (direita):"), m_header1);
    f->addRow(QStringLiteral("Cabeçalho, 2ª linha (esquerda):"), m_header2);
    f->addRow(QStringLiteral("Cabeçalho, 2ª linha (direita):"), m_headerDate);
    f->addRow(QStringLiteral("Rodapé (direita):"), m_footer);
    f->addRow(QStringLiteral("Rodapé (esquerda):"), m_footerSite);
    f->addRow(new QLabel(QStringLiteral("Códigos: $PAGENUM$ página, $PAGECOUNT$ total de páginas, $TITLE$ título, "
                                        "$DATE$ data, $TIME$ hora"),
        texts));

    auto* options = new QGroupBox(QStringLiteral("Opções"), this);
    m_font = new QDoubleSpinBox(options);
    m_font->setObjectName(QStringLiteral("tamanho_fonte"));
    m_font->setRange(6, 20);
    m_font->setDecimals(1);
    m_font->setSuffix(QStringLiteral(" pt"));
    m_font->setValue(s.tamanhoFonte);
    m_numbers = new QCheckBox(QStringLiteral("Numero de Linhas"), options);
    m_numbers->setObjectName(QStringLiteral("numero_linhas"));
    m_numbers->setChecked(s.numerarLinhas);
    m_wrap = new QCheckBox(QStringLiteral("Partir Linhas"), options);
    m_wrap->setObjectName(QStringLiteral("partir_linhas"));
    m_wrap->setChecked(s.partirLinhas);
    auto* o = new QFormLayout(options);
    o->addRow(QStringLiteral("Tamanho da fonte:"), m_font);
    o->addRow(m_numbers);
    o->addRow(m_wrap);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(margins);
    layout->addWidget(texts);
    layout->addWidget(options);
    layout->addWidget(buttons);
}

ListingSettings TPageSetupDlg::settings() const
{
    ListingSettings s;
    s.margemEsquerda = m_left->value();
    s.margemDireita = m_right->value();
    s.margemTopo = m_top->value();
    s.margemRodape = m_bottom->value();
    s.cabecalho1 = m_header1->text();
    s.cabecalho2 = m_header2->text();
    s.cabecalhoData = m_headerDate->text();
    s.rodape = m_footer->text();
    s.rodapeSite = m_footerSite->text();
    s.tamanhoFonte = m_font->value();
    s.numerarLinhas = m_numbers->isChecked();
    s.partirLinhas = m_wrap->isChecked();
    return s;
}

} // namespace vtx::gui
