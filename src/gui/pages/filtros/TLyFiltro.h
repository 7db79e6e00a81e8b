#pragma once
// One configured filter shown as a panel of the Filtros page's scrolling list. The three panel kinds
// (TLyFiltroComum, TLyFiltroSeletor, TLyFiltroItens) share this state and behaviour and differ in
// which value controls they show; the catalogue entry's layout chooses the kind.

#include "engine/filters/TFiltroInfo.h"

#include <QFrame>
#include <cstdint>
#include <functional>
#include <optional>

class QGridLayout;

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;

namespace vtx::gui {

class TLyFiltro : public QFrame {
    Q_OBJECT
public:
    // Layout 0 comparison and value, 1 numbers text or pattern, 2 comparison, value and item.
    TLyFiltro(int layout, QWidget* parent = nullptr);

    // The panel of the catalogue entry's kind, filled from the filter.
    static TLyFiltro* Criar(const TFiltroInfo& info, QWidget* parent);

    int layoutKind() const { return m_layout; }
    int filtro() const { return m_filtro; }
    bool ativo() const { return m_ativo != 0; }
    bool travado() const { return m_trava != 0; }
    std::uint32_t cor() const { return m_cor; }

    // Fills the controls from a filter and styles the panel as it is active or not.
    void Carregar(const TFiltroInfo& info);
    TFiltroInfo Ler() const;

    // The state icon's click: deactivates an active panel, activates an inactive one unless locked.
    void ImgFiltroClick();
    // The custom game's lock: grey, inactive, controls disabled; Comum and Itens keep a lock flag.
    void Travar();
    // Clears the lock flag only; the panel stays as it is until its icon is clicked.
    void Destravar();
    // The block colour (the colour dialog's "Aplicar").
    void AlterarCor(std::uint32_t cor);
    // "Alterar cor de bloco de filtro": the colour dialog, only while active.
    void AlterarCorClick();

    // Platform blue-green-red value to a display colour and back.
    static QColor toQColor(std::uint32_t cor);

    // After a run: the bets this filter removed (LblEliminadosFiltro); nothing hides the count.
    void mostrarEliminados(std::optional<std::int64_t> eliminados);

Q_SIGNALS:
    // The remove icon was clicked; the page takes the panel out of its list.
    void removerSolicitado(vtx::gui::TLyFiltro* panel);

protected:
    // The value editor behind BtnSeletor (layout 1 only).
    virtual void BtnSeletorClick() { }

    QComboBox* m_operador = nullptr; // RzCbOperador
    QSpinBox* m_valor = nullptr; // RzSpnValor
    QSpinBox* m_item = nullptr; // RzSpnItem
    QSpinBox* m_ate = nullptr; // RzSpnAte: the upper end of "Entre" (layout 0)
    QLabel* m_e = nullptr;
    QLineEdit* m_dezenas = nullptr; // EdtDezFiltro
    QToolButton* m_seletor = nullptr; // BtnSeletor
    // "Conjunto de Dezenas": every number, at least some of them, or none (RzCbModoConjunto), and
    // how many for "Ao menos" (RzSpnAoMenos).
    QComboBox* m_modo = nullptr;
    QSpinBox* m_aoMenos = nullptr;
    // "Base de Resultados": the contests compared, 0 being the first and the newest stored ones.
    QSpinBox* m_concursoDe = nullptr; // RzSpnConcursoDe
    QSpinBox* m_concursoAte = nullptr; // RzSpnConcursoAte

private:
    void estilizar();
    void habilitarControles(bool on);
    // The controls only some kinds have, built once the panel knows its kind.
    void prepararTipo(int filtro);

    int m_layout;
    std::uint8_t m_filtro = 0;
    std::uint8_t m_ativo = 1;
    std::uint8_t m_trava = 0;
    std::uint32_t m_cor = kCorFiltroPadrao;
    bool m_tipoPreparado = false;
    int m_linhaExtra = 0; // the grid row below the value controls

    QFrame* m_geral; // RzPnGeral
    QToolButton* m_icone; // ImgFiltro
    QLabel* m_titulo; // LblTitulo
    QLabel* m_descricao; // RzLblDescricao
    QLabel* m_info = nullptr; // LblInfo
    QLabel* m_contagem; // LblEliminadosFiltro
    QGridLayout* m_grid;
    QToolButton* m_remover; // ImgFiltroRemover
    QMenu* m_opcoes; // PMNOpcoes
};

} // namespace vtx::gui
