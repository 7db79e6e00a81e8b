#include "gui/pages/conferencia/BetSourceMenu.h"

#include "gui/editor/BetEditor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace vtx::gui {

BetSourceMenu::BetSourceMenu(QWidget* page, std::string_view moduleKey, QToolButton* button,
    QLineEdit* sourceField, BetEditor* memo, QComboBox* selector)
    : QObject(page)
    , m_page(page)
    , m_moduleKey(moduleKey)
    , m_field(sourceField)
    , m_memo(memo)
    , m_selector(selector)
{
    auto* menu = new QMenu(button);
    menu->setObjectName(button->objectName() + QStringLiteral("_menu"));
    // Looked up when the menu acts: the page joins the main window after it is built.
    m_pages = [this](int index) { return ModuleImport::mainWindowPages(m_page)(index); };
    ModuleImport::fillMenu(menu, consumer(), [this](int index) { return m_pages(index); });
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
}

ImportConsumer BetSourceMenu::consumer()
{
    ImportConsumer c;
    c.owner = m_page;
    c.moduleKey = m_moduleKey;
    c.editor = m_memo;
    c.selector = m_selector;
    c.setSourceLabel = [this](const QString& label) { m_field->setText(label); };
    c.afterImport = [this](int) {
        m_imported = m_memo->lineList();
        m_reportShown = false;
        Q_EMIT imported();
    };
    return c;
}

bool BetSourceMenu::importTextFile()
{
    return ModuleImport::ImportInto(ImportTexto, consumer(), m_pages);
}

bool BetSourceMenu::importModule(const QString& tag)
{
    const int source = ModuleImport::sourceOfTag(tag);
    if (source <= ImportTexto)
        return false;
    return ModuleImport::ImportInto(source, consumer(), m_pages);
}

bool BetSourceMenu::isTextFile() const
{
    return m_field->text().endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

QStringList BetSourceMenu::bets() const
{
    return m_reportShown ? m_imported : m_memo->lineList();
}

bool BetSourceMenu::sourceChanged() const
{
    const QStringList lines = bets();
    int numbers = 0;
    if (!lines.isEmpty()) {
        const QString first = lines.first().section(QLatin1Char('|'), 0, 0);
        numbers = int(first.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    }
    return ModuleImport::checkSourceAndWarn(
        m_page, m_field->text(), m_selector->currentText(), numbers, int(lines.size()), m_pages);
}

} // namespace vtx::gui
