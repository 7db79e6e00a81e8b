/*
 * Both calls record the message and draw from one shared answer queue; only their answers on an
 * empty queue differ.
 */
#include "ScriptedMessenger.h"

namespace vtxtest {

int ScriptedMessenger::simple(
    QWidget*, const QString& title, const QString& text, vtx::gui::MsgKind kind, int cancelSwitch)
{
    m_messages.append({ title, text, kind, cancelSwitch, {} });
    return m_answers.isEmpty() ? int(vtx::gui::MsgYes) : m_answers.takeFirst();
}

int ScriptedMessenger::buttonLinks(QWidget*, const QString& title, const QString& text,
    vtx::gui::MsgKind kind, const QList<vtx::gui::ButtonLink>& links)
{
    // Records cancelSwitch as 1, simple()'s default, since this variant takes none.
    m_messages.append({ title, text, kind, 1, links });
    return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
}

bool ScriptedMessenger::contains(const QString& title, const QString& text) const
{
    // Needs an exact match of both title and text in the same message.
    for (const auto& m : m_messages)
        if (m.title == title && m.text == text)
            return true;
    return false;
}

} // namespace vtxtest
