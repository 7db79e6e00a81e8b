#pragma once
// The help viewer opened by F1 and "Sobre" / "Ajuda": the installed HTML pages under "help" of the
// data root, one page per help topic of the module table.

#include <QWidget>

class QTextBrowser;

namespace vtx::gui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `helpDir` is the folder holding the topic pages.
    explicit HelpWindow(QString helpDir, QWidget* parent = nullptr);

    // Opens a topic ("modulo_filtros.html", a leading "::/" is accepted); an unknown topic opens the
    // index page. Returns the page file actually shown.
    QString showTopic(const QString& topic);
    QString currentTopic() const;
    QTextBrowser* browser() const { return m_browser; }

private:
    QString m_dir;
    QTextBrowser* m_browser = nullptr;
};

} // namespace vtx::gui
