#pragma once
// A spin box that lets the user type any whole number and cuts it to its limits when the edit is
// finished (or the dialog commits it), instead of refusing the keystrokes.

#include <QSpinBox>

namespace vtx::gui {

class ClampSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit ClampSpinBox(QWidget* parent = nullptr);
    // A box named for the tests and the workspace, with its limits and starting value.
    static ClampSpinBox* create(QWidget* parent, const char* objectName, int min, int max, int value);

    // Cuts the typed text to the limits and takes it as the value; dialogs call this before reading.
    void commit();

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

} // namespace vtx::gui
