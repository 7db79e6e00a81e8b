#pragma once
// "Apostar": the notice before the bets go to the operator's betting site, with the link to the page
// about the browser extension that pastes them.

#include <QDialog>

class QCheckBox;

namespace vtx::gui {

class TFormApostar : public QDialog {
    Q_OBJECT
public:
    TFormApostar(QString extensionUrl, QWidget* parent = nullptr);
    bool naoExibir() const;

private:
    QCheckBox* m_naoExibir;
};

} // namespace vtx::gui
