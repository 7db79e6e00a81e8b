#pragma once
// "Extensão VTX Apostas": how to load the browser extension into Chrome, its folder, the installed
// and offered versions, and its installation or update from the update service.

#include "net/update/TVTXExtensao.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vtx::gui {

class TFormExtensao : public QDialog {
    Q_OBJECT
public:
    // `infoUrl`: the maker's page about the extension ("Maiores Informações:").
    TFormExtensao(vtx::TVTXExtensao extensao, QString infoUrl, QWidget* parent = nullptr);

    // Reads both versions and sets the button, labels and folder edit from the state.
    void atualizar();
    void instalar();
    void copiar();

protected:
    void showEvent(QShowEvent* event) override;

private:
    vtx::TVTXExtensao m_extensao;
    QString m_infoUrl;
    QLineEdit* m_pasta;
    QPushButton* m_install;
    QPushButton* m_copiar;
    QLabel* m_instalada;
    QLabel* m_servidor;
    bool m_refreshed = false;
};

} // namespace vtx::gui
