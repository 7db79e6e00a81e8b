#pragma once
// The bar of module groups on the left of the main window. It offers the same eight groups in
// three layouts ("tipo_layout": one group open at a time with large items, a categorised list, a
// task list) and three looks ("estilo_layout"); all layouts share one state, so switching the
// layout keeps the open group and the selected module.

#include <QWidget>

class QStackedWidget;
class QToolBox;
class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class QListWidgetItem;

namespace vtx::gui {

class GroupBar : public QWidget {
    Q_OBJECT
public:
    enum Layout { Outlook = 0, CategoryList = 1, TaskList = 2 };
    enum Look { Gradient = 0, Themed = 1, Classic = 2 };

    explicit GroupBar(QWidget* parent = nullptr);

    // Values beyond the known layouts and looks leave the bar unchanged.
    void setLayoutMode(int layout);
    int layoutMode() const { return m_layout; }
    void setLook(int look);
    int look() const { return m_look; }

    // Opens group 1..8 (in the list layouts: expands it and brings it into view).
    void openGroup(int group);
    int openGroupNumber() const { return m_openGroup; }
    // Shows the module's item as the only selected item of the bar.
    void selectModule(int pageIndex);
    int selectedModule() const { return m_selected; }
    // Clears the selection of every group; only `group` may show a selected item afterwards.
    void highlightGroup(int group);
    int highlightedGroup() const { return m_highlighted; }
    void scrollToModule(int pageIndex);

Q_SIGNALS:
    // The user chose a module's item.
    void moduleActivated(int pageIndex);

private:
    void buildOutlook();
    void buildTrees();
    void refresh();
    void applyLook();
    void onListItem(QListWidgetItem* item);
    void onTreeItem(QTreeWidgetItem* item);

    QStackedWidget* m_stack = nullptr;
    QToolBox* m_toolbox = nullptr;
    QList<QListWidget*> m_lists;
    QTreeWidget* m_categoryTree = nullptr;
    QTreeWidget* m_taskTree = nullptr;
    int m_layout = Outlook;
    int m_look = Gradient;
    int m_openGroup = 1;
    int m_selected = -1;
    int m_highlighted = 1;
    bool m_refreshing = false;
};

} // namespace vtx::gui
