#pragma once
// The filter list of the Filtros page: its four buttons (add, clear, load, save), the hint line and
// the scrolling area of filter panels. It owns the panels, their order and the custom-game locks,
// reads them as the engine's filter records (within the same bounds the command line reads a
// list with) and shows, after a run, how many bets each filter removed.

#include "engine/filters/FilterMessage.h"
#include "engine/filters/TFiltroInfo.h"

#include <QList>
#include <QWidget>
#include <cstdint>
#include <vector>

class QComboBox;
class QScrollArea;
class QVBoxLayout;

namespace vtx::gui {

class TLyFiltro;

class FiltrosLista : public QWidget {
    Q_OBJECT
public:
    // `jogo`: the page's game box, which the locks and the value editors follow.
    FiltrosLista(QComboBox* jogo, QWidget* parent = nullptr);

    // The list in panel order, as the list text and the engine read it.
    std::vector<TFiltroInfo> filtros() const;
    QList<TLyFiltro*> paineis() const { return m_paineis; }
    // Replaces the list and reapplies the custom-game locks.
    void setFiltros(const std::vector<TFiltroInfo>& filtros);
    QString texto() const;
    // A malformed text shows its message, leaves the list as it was and answers false.
    bool setTexto(const QString& texto);

    TLyFiltro* AdicionarPainel(const TFiltroInfo& info);
    void RemoverPainel(TLyFiltro* panel);
    void RemoverTodos();
    // The custom-game refusal, the repeated-kind question, then the new panel at the end.
    bool AdicionarFiltro(int filtro, std::uint32_t cor);
    void aplicarTravas();

    // After a run: each panel shows the bets its filter removed; before one, nothing.
    void mostrarEliminados(const std::vector<std::int64_t>& porFiltro);
    void limparEliminados();

    void BtnAdicionarFiltroClick();
    void BtnLimparFiltrosClick();
    void BtnSalvarFiltrosClick();
    void BtnCarregarFiltrosClick();

private:
    void mostrar(const FilterMessage& msg);
    int jogo() const;
    // The list is never narrower than its widest panel: a small window scrolls the page instead.
    void ajustarLargura();

    QComboBox* m_jogo;
    QScrollArea* m_scroll; // ScrBoxFiltros
    QVBoxLayout* m_lista;
    QList<TLyFiltro*> m_paineis;
};

} // namespace vtx::gui
