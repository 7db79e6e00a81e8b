/*
 * Shows the program's messages as modal dialogs. simple builds a QMessageBox with an icon per
 * MsgKind, offering Sim/Não (plus Cancelar when cancelSwitch is 0) for questions or a single OK
 * otherwise, and maps the clicked button to MsgYes, MsgNo or MsgCancel. buttonLinks builds its own
 * QDialog with the kind's standard icon, one QCommandLinkButton per link and a Fechar button. Both
 * turn the program's line breaks into newlines, show plain text and fall back to the active window
 * when no owner is given.
 */
#include "gui/services/QtMessenger.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

QMessageBox::Icon iconOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Notice:
        return QMessageBox::Warning;
    case MsgKind::Question:
        return QMessageBox::Question;
    case MsgKind::Success:
        return QMessageBox::Information;
    case MsgKind::Error:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the four listed kinds, which then gets no icon.
    return QMessageBox::NoIcon;
}

QStyle::StandardPixmap pixmapOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Notice:
        return QStyle::SP_MessageBoxWarning;
    case MsgKind::Question:
        return QStyle::SP_MessageBoxQuestion;
    case MsgKind::Success:
        return QStyle::SP_MessageBoxInformation;
    case MsgKind::Error:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

// Texts of the program use "\r\n" for line breaks; a lone "\r" breaks a line as well.
QString plainLines(QString text)
{
    // CR LF is replaced first so the second pass cannot turn it into two breaks: "a\r\nb" becomes
    // "a\nb", not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QWidget* ownerOr(QWidget* owner)
{
    if (owner)
        return owner;
    return QApplication::activeWindow();
}

} // namespace

int QtMessenger::simple(
    QWidget* owner, const QString& title, const QString& text, MsgKind kind, int cancelSwitch)
{
    QMessageBox box(ownerOr(owner));
    // Fixed object names on the box and its buttons let findChild look them up by name.
    box.setObjectName(QStringLiteral("vtx_mensagem"));
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(plainLines(text));
    box.setIcon(iconOf(kind));

    if (kind == MsgKind::Question) {
        auto* yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        yes->setObjectName(QStringLiteral("msg_sim"));
        auto* no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        no->setObjectName(QStringLiteral("msg_nao"));
        QPushButton* cancel = nullptr;
        // Only cancelSwitch 0 adds Cancelar; the default of 1 leaves just Sim and Não.
        if (cancelSwitch == 0) {
            cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
            cancel->setObjectName(QStringLiteral("msg_cancelar"));
        }
        box.setDefaultButton(yes);
        // Esc means cancel when cancel is offered, otherwise no.
        box.setEscapeButton(cancel ? cancel : no);
        box.exec();
        auto* clicked = box.clickedButton();
        if (clicked == yes)
            return MsgYes;
        if (cancel && clicked == cancel)
            return MsgCancel;
        // Não, or Esc when no Cancelar is offered, answers MsgNo.
        return MsgNo;
    }

    auto* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("msg_ok"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    // A box that is not a question always answers MsgYes, whether it was closed with OK or with
    // Esc.
    return MsgYes;
}

int QtMessenger::buttonLinks(
    QWidget* owner, const QString& title, const QString& text, MsgKind kind, const QList<ButtonLink>& links)
{
    QDialog dialog(ownerOr(owner));
    dialog.setObjectName(QStringLiteral("vtx_mensagem_links"));
    dialog.setWindowTitle(title);

    auto* icon = new QLabel(&dialog);
    // The icon is scaled to the style's message-box icon size so it matches a QMessageBox.
    const int side = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    icon->setPixmap(dialog.style()->standardIcon(pixmapOf(kind), nullptr, &dialog).pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);
    auto* label = new QLabel(plainLines(text), &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(label, 1);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(head);

    int result = 0;
    for (int i = 0; i < links.size(); ++i) {
        auto* button = new QCommandLinkButton(links[i].caption, links[i].explanation, &dialog);
        button->setObjectName(QStringLiteral("msg_link_%1").arg(i));
        QObject::connect(button, &QCommandLinkButton::clicked, &dialog, [&dialog, &result, i] {
            // result is captured by reference and written only here, so closing with Fechar, Esc
            // or the close box leaves it at 0.
            result = 200 + i;
            dialog.accept();
        });
        layout->addWidget(button);
    }
    auto* close = new QPushButton(QStringLiteral("Fechar"), &dialog);
    close->setObjectName(QStringLiteral("msg_fechar"));
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(close);
    layout->addLayout(foot);

    dialog.exec();
    return result;
}

} // namespace vtx::gui
