#pragma once
// A message seam for tests: answers come from a queue prepared by the test, and every message is
// recorded so the test can check titles, texts and kinds.

#include "gui/services/Messenger.h"

#include <QList>
#include <QString>

namespace vtxtest {

struct RecordedMessage {
    QString title;
    QString text;
    vtx::gui::MsgKind kind;
    int cancelSwitch = 1;
    QList<vtx::gui::ButtonLink> links; // only for the command-link variant
};

class ScriptedMessenger final : public vtx::gui::Messenger {
public:
    // Answers handed out in order; when the queue is empty, simple() answers 1 and buttonLinks() 0.
    void enqueue(int answer) { m_answers.append(answer); }
    void enqueue(std::initializer_list<int> answers)
    {
        for (int a : answers)
            m_answers.append(a);
    }

    int simple(QWidget* owner, const QString& title, const QString& text, vtx::gui::MsgKind kind,
        int cancelSwitch = 1) override;
    int buttonLinks(QWidget* owner, const QString& title, const QString& text, vtx::gui::MsgKind kind,
        const QList<vtx::gui::ButtonLink>& links) override;

    const QList<RecordedMessage>& messages() const { return m_messages; }
    int count() const { return int(m_messages.size()); }
    const RecordedMessage& last() const { return m_messages.last(); }
    bool contains(const QString& title, const QString& text) const;
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear()
    {
        m_messages.clear();
        m_answers.clear();
    }

private:
    QList<int> m_answers;
    QList<RecordedMessage> m_messages;
};

} // namespace vtxtest
