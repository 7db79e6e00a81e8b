#include "gui/dialogs/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace vtx::gui {

HelpWindow::HelpWindow(QString helpDir, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_dir(std::move(helpDir))
{
    setObjectName(QStringLiteral("janela_ajuda"));
    setWindowTitle(QStringLiteral("Ajuda - Vantrix Studio 2.9"));
    resize(760, 620);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* bar = new QToolBar(this);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("ajuda_navegador"));
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({ m_dir });
    bar->addAction(QStringLiteral("◀ Voltar"), m_browser, &QTextBrowser::backward);
    bar->addAction(QStringLiteral("Avançar ▶"), m_browser, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("Índice"), this, [this] { showTopic(QStringLiteral("index.html")); });
    lay->addWidget(bar);
    lay->addWidget(m_browser);
}

QString HelpWindow::showTopic(const QString& topic)
{
    QString name = topic;
    if (name.startsWith(QStringLiteral("::/")))
        name = name.mid(3);
    QDir dir(m_dir);
    if (name.isEmpty() || !QFileInfo::exists(dir.filePath(name)))
        name = QStringLiteral("index.html");
    m_browser->setSource(QUrl::fromLocalFile(dir.filePath(name)));
    return name;
}

QString HelpWindow::currentTopic() const
{
    return QFileInfo(m_browser->source().toLocalFile()).fileName();
}

} // namespace vtx::gui
