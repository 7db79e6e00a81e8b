#pragma once
// The main window's menu bar and toolbar: every menu with its actions (named as the rest of the
// program finds them), their shortcuts and icons, and the toolbar with the team and month boxes.
// The actions route to the window and its command families.

#include <QHash>
#include <QString>

class QAction;
class QMenu;

namespace vtx::gui {

class Tvantrix_principal;

class MainMenus {
public:
    explicit MainMenus(Tvantrix_principal& window);

    void buildMenu();
    void buildToolbar();
    // An action of the menus by object name; null when there is none.
    QAction* action(const QString& objectName) const { return m_actions.value(objectName); }

private:
    QAction* addAction(QMenu* menu, const QString& name, const QString& text, const QString& shortcut = {},
        bool enabled = true);

    Tvantrix_principal& w;
    QHash<QString, QAction*> m_actions;
};

} // namespace vtx::gui
