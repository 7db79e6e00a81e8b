#pragma once

// One family of statistics tabs: builds its tabs' widgets, computes and shows their results,
// empties them on a game change and hands their table to the page's "Exportar ...". The page owns
// one object per family and only routes to it.

#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TTextosEstatisticas.h"
#include "gui/pages/estatisticas/StatisticsRanges.h"

#include <QObject>
#include <QStringList>

class QAbstractItemView;
class QWidget;

namespace vtx::gui {

// The shown results of a tab as a table to export, or the message of why there is none.
struct ExportacaoAba {
    TabelaExportacao tabela;
    bool vazia = true;
    MensagemEstatistica vazio = TTextosEstatisticas::semConcursos();
};

class StatisticsTabFamily : public QObject {
    Q_OBJECT
public:
    StatisticsTabFamily(QWidget* page, StatisticsRanges& ranges)
        : m_page(page)
        , m_ranges(ranges)
    {
    }

    // The widget of one of the family's tabs (called once per tab, in the page's tab order).
    virtual QWidget* build(int tab) = 0;
    // Empties what a tab shows (its game changed or the workspace was reset).
    virtual void clear(int tab) = 0;
    virtual ExportacaoAba exportacao(int tab) const = 0;
    // The list or grid of a tab whose rows hold numbers or groups (copied and sent to Meus Jogos
    // from its pop-up menu); null when the tab has none.
    virtual QAbstractItemView* listaDeDezenas(int tab) const
    {
        (void)tab;
        return nullptr;
    }
    // The selected rows of that list as bet lines ("01 02 03"), in list order; empty when none.
    virtual QStringList selecao(int tab) const
    {
        (void)tab;
        return {};
    }

protected:
    // Parent of messages, dialogs and progress windows.
    QWidget* m_page;
    StatisticsRanges& m_ranges;
};

} // namespace vtx::gui
