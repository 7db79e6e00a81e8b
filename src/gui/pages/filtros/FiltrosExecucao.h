#pragma once
// The work behind "Filtrar": reading what the active filters need (the card houses, the stored
// draws) and running the engine's editor or batch run on a worker thread behind the progress
// window. It holds no widget; the page shows what it answers.

#include "engine/filters/FilterRun.h"
#include "engine/filters/TFiltroCJResultados.h"
#include "engine/filters/TFiltroInfo.h"

#include <string>
#include <vector>

class QWidget;

namespace vtx::gui {

class FiltrosExecucao {
public:
    FiltrosExecucao() = delete;

    // The editor's text, its lines filtered from the last to the first.
    static EditorRun editor(QWidget* owner, int jogo, const std::vector<TFiltroInfo>& lista,
        const std::string& texto, bool exportando);
    static BatchRun lotes(
        QWidget* owner, int jogo, const std::vector<TFiltroInfo>& lista, const BatchRequest& pedido);

    // Every stored draw of the game from contest 1 to the newest, with its contest number (a base
    // with holes still reaches its newest draws). Runs on the worker thread.
    static TFiltroCJResultados carregarResultados(int jogo);

    // The editor's text as lines the way a string list reads it: no line for an empty text or for
    // the empty tail after a final line break.
    static std::vector<std::string> linhas(const std::string& texto);
};

} // namespace vtx::gui
