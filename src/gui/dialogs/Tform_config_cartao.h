#pragma once
// The prices dialog: one group per game with the price of each bet size as the settings file holds
// it. Values are shown and written back as text, unchecked; "Cancelar" (or Esc) writes nothing.

#include <QDialog>
#include <filesystem>

class QTreeWidget;
class QTreeWidgetItem;

namespace vtx::gui {

class Tform_config_cartao : public QDialog {
    Q_OBJECT
public:
    explicit Tform_config_cartao(std::filesystem::path settingsFile, QWidget* parent = nullptr);

    QTreeWidget* propertyList() const { return m_tree; }
    // The item of a group caption ("Mega Sena", "Dupla Sena 1 e 2", ...) and item caption
    // ("06 Números R$", "Valor Mês"); null when absent.
    QTreeWidgetItem* item(const QString& group, const QString& caption) const;

public Q_SLOTS:
    void accept() override;

private:
    void load();
    bool save();

    std::filesystem::path m_file;
    QTreeWidget* m_tree;
};

} // namespace vtx::gui
