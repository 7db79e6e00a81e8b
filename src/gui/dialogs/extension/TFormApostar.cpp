#include "gui/dialogs/extension/TFormApostar.h"

#include "gui/plugins/PluginHost.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vtx::gui {

TFormApostar::TFormApostar(QString extensionUrl, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormApostar"));
    setWindowTitle(QStringLiteral("Apostar"));
    auto* text = new QLabel(QStringLiteral("Para iniciar sua aposta, é necessário ter instalado a extensão para o Chrome \"VTX "
                                           "Apostas\". Clique na extensão e cole as dezenas."),
        this);
    text->setWordWrap(true);
    auto* caption = new QLabel(QStringLiteral("Extensão:"), this);
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(extensionUrl.toHtmlEscaped()), this);
    link->setObjectName(QStringLiteral("LblLinkExtensao"));
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(link, &QLabel::linkActivated, this, [](const QString& url) { PluginHost::openUrl(url); });
    m_naoExibir = new QCheckBox(QStringLiteral("Não exibir essa mensagem novamente"), this);
    m_naoExibir->setObjectName(QStringLiteral("ChkNaoExibir"));
    auto* go = new QPushButton(QStringLiteral("Apostar"), this);
    go->setObjectName(QStringLiteral("BtnApostar"));
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(caption);
    linkRow->addWidget(link, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(linkRow);
    layout->addWidget(m_naoExibir);
    layout->addWidget(go, 0, Qt::AlignRight);
}

bool TFormApostar::naoExibir() const
{
    return m_naoExibir->isChecked();
}

} // namespace vtx::gui
