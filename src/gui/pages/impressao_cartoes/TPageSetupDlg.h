#pragma once
// Listings ("Folha de Jogos") on paper: the printer kept for the whole session, its set-up, and
// the dialog "Configurar Margem, Cabeçalho e Rodapé" whose choices every later listing follows.
//
// The main window wires them: "Configurar Impressora" → configurarImpressora(), "Configurar Margem,
// Cabeçalho e Rodapé" → configurarCabecalhoRodape(), and its listing preview and print use
// impressoraListagem() and prepararListagem() instead of a printer of their own.

#include "print/listings/ListingDocument.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QPrinter;

namespace vtx::gui {

// The listings' printer: chosen and set up once, used by every listing of the session.
QPrinter& impressoraListagem();
// "Configurar Impressora": the page set-up of that printer (paper, orientation); true on OK.
bool configurarImpressora(QWidget* owner);
// "Configurar Margem, Cabeçalho e Rodapé": the dialog below, saved to config.ini on OK.
bool configurarCabecalhoRodape(QWidget* owner);
// The listing settings of config.ini applied to a document about to be shown or printed.
void prepararListagem(ListingDocument& doc);

class TPageSetupDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPageSetupDlg(const ListingSettings& settings, QWidget* parent = nullptr);
    ListingSettings settings() const;

private:
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_top;
    QDoubleSpinBox* m_bottom;
    QLineEdit* m_header1;
    QLineEdit* m_header2;
    QLineEdit* m_headerDate;
    QLineEdit* m_footer;
    QLineEdit* m_footerSite;
    QDoubleSpinBox* m_font;
    QCheckBox* m_numbers;
    QCheckBox* m_wrap;
};

} // namespace vtx::gui
