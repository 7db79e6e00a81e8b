#pragma once
// The custom game's window: its number range, winning tiers and bet sizes, and whether the window
// opens by itself when "Personalizado" is chosen. A tool window that stays on top; showing it loads
// the section "Personalizado", "OK" writes it and closes, "Fechar" (or Esc) closes without writing.

#include <QDialog>
#include <filesystem>

class QCheckBox;

namespace vtx::gui {

class ClampSpinBox;

class Tform_personalizador : public QDialog {
    Q_OBJECT
public:
    explicit Tform_personalizador(std::filesystem::path settingsFile, QWidget* parent = nullptr);

    // Loads the settings into the controls (also done each time the window is shown).
    void load();

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool save();

    std::filesystem::path m_file;
    ClampSpinBox* m_first;
    ClampSpinBox* m_last;
    ClampSpinBox* m_prizeFirst;
    ClampSpinBox* m_prizeLast;
    ClampSpinBox* m_betMin;
    ClampSpinBox* m_betMax;
    QCheckBox* m_showBox;
};

} // namespace vtx::gui
