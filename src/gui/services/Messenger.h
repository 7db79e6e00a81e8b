#pragma once
// Every message, question and error of the program goes through this seam. Production shows a
// dialog; tests install a scripted fake that records the messages and returns prepared answers.

#include <QList>
#include <QString>
#include <QWidget>

namespace vtx::gui {

enum class MsgKind : int { Notice = 1, Question = 2, Success = 3, Error = 4 };

// Answers of a message: yes/first button 1, no 2, cancel 3 (only when cancel was offered).
enum MsgResult : int { MsgYes = 1, MsgNo = 2, MsgCancel = 3 };

struct ButtonLink {
    QString caption;
    QString explanation;
};

class Messenger {
public:
    virtual ~Messenger() = default;

    // kind 1..4; cancelSwitch 1 for plain messages and yes/no questions, 0 adds a cancel button to a
    // question. Returns 1/2/3 as above; the result of kinds 3 and 4 carries no meaning.
    virtual int simple(QWidget* owner, const QString& title, const QString& text, MsgKind kind,
        int cancelSwitch = 1)
        = 0;
    // Command-link variant: 200 when the first link was chosen, anything else otherwise.
    virtual int buttonLinks(QWidget* owner, const QString& title, const QString& text, MsgKind kind,
        const QList<ButtonLink>& links)
        = 0;
};

} // namespace vtx::gui
