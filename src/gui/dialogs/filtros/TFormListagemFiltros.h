#pragma once
// "Listagem de Filtros": the catalogue to choose a filter kind from, with a search, the chosen
// entry's description and a palette for the new filter's block colour.

#include "engine/filters/TFiltroInfo.h"

#include <QDialog>
#include <QList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vtx::gui {

struct EscolhaFiltro {
    int filtro = 0;
    std::uint32_t cor = kSemCor;
};

class TFormListagemFiltros : public QDialog {
    Q_OBJECT
public:
    // lista: the page's filters, for the repeated-colour question.
    explicit TFormListagemFiltros(std::vector<TFiltroInfo> lista, QWidget* parent = nullptr);

    // Opens the dialog modally; the chosen kind and colour when closed with OK.
    static std::optional<EscolhaFiltro> Escolher(QWidget* parent, const std::vector<TFiltroInfo>& lista);

    // Opens a web address of a description ("clique aqui"); the desktop's browser unless replaced
    // (tests). Returns the previous opener.
    using LinkOpener = std::function<void(const QString& url)>;
    static LinkOpener setLinkOpener(LinkOpener opener);
    // The address a description's link stands for ("#link_fibonacci" is the Fibonacci article).
    static QString enderecoDoLink(const QString& link);

    // Rebuilds the grid from the search text (every entry for an empty one).
    void buscar(const QString& texto);
    // Palette box 0..11.
    void selecionarCor(int box);
    // OK and double click: the checks, then closes with OK when they pass.
    void RzBtnOKClick();

    EscolhaFiltro escolha() const { return m_escolha; }
    int linhas() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostrarDescricao();

    std::vector<TFiltroInfo> m_lista;
    std::uint32_t m_cor = kSemCor;
    EscolhaFiltro m_escolha;
    QLineEdit* m_busca; // RzEdtFiltro
    QTableWidget* m_grid; // NxGridFiltros
    QLabel* m_total; // LblTotalFiltros
    QLabel* m_descricao; // HTMLbDescricao
    QList<QPushButton*> m_cores; // RzPnCor1..RzPnCor12
};

} // namespace vtx::gui
