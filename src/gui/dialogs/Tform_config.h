#pragma once
// The preferences dialog: editor display, module bar layout and look, update reminder, footer text
// of printed cards and the number of contests averaged for prize estimates. "OK" writes every key
// of the "config" section it shows; cancelling (or Esc) writes nothing.

#include <QDialog>
#include <filesystem>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace vtx::gui {

class ClampSpinBox;

class Tform_config : public QDialog {
    Q_OBJECT
public:
    static constexpr int kFooterMax = 53;

    explicit Tform_config(std::filesystem::path settingsFile, QWidget* parent = nullptr);

public Q_SLOTS:
    void accept() override;

Q_SIGNALS:
    // After "OK" wrote the settings: the owner applies the display settings at once.
    void applied();

private:
    void load();
    bool save();

    std::filesystem::path m_file;
    QButtonGroup* m_layout;
    QButtonGroup* m_look;
    QCheckBox* m_lineNumbers;
    QCheckBox* m_marker;
    QCheckBox* m_updates;
    QLineEdit* m_footer;
    ClampSpinBox* m_average;
    int m_storedLayout = 0;
    int m_storedLook = 0;
};

} // namespace vtx::gui
