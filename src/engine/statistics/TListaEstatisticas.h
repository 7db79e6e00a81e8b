#pragma once
// The statistics catalogue of the Estatísticas page and its search box.

#include <string>
#include <string_view>
#include <vector>

namespace vtx {

struct TItemEstatistica {
    std::string nome;
    std::string descricao;
    std::string termos; // search terms
    int imagem = 0; // index in the module's small image list
    int aba = 0; // tab index
};

class TListaEstatisticas {
public:
    TListaEstatisticas() = delete;

    // The 18 entries, by tab.
    static std::vector<TItemEstatistica> todas();

    // The list grid's rows for a search text: every entry when it is empty, else the entries whose
    // name or search terms contain it (case-sensitive); by name, ascending.
    static std::vector<TItemEstatistica> buscar(std::string_view texto);
};

} // namespace vtx
