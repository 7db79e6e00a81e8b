// The `vtx` package of the Python page: scripts write "from vtx import combinacoes" and call
// combinacoes.contar(60, 6).

#include "Bindings.h"

namespace py = pybind11;

PYBIND11_MODULE(vtx, m)
{
    m.doc() = "Pacote VTX do Vantrix Studio: formatação de apostas, combinações, jogos aleatórios, "
              "conferência, filtros, fechamentos e estatísticas.";
    m.attr("__version__") = "2.9.0";

    // Each row pairs a submodule name and its docstring with the bind function that fills it, so a
    // new submodule takes one row.
    const struct {
        const char* nome;
        const char* doc;
        void (*bind)(py::module_&);
    } submodulos[] = {
        { "formatar", "Linhas de apostas no formato do programa e valores em reais.",
            vtx::python::bindFormatar },
        { "combinacoes", "Contagem e geração de combinações de dezenas e de grupos.",
            vtx::python::bindCombinacoes },
        { "aleatorios", "Jogos aleatórios sem repetição.", vtx::python::bindAleatorios },
        { "conferencia", "Acertos de apostas contra um resultado.", vtx::python::bindConferencia },
        { "filtros", "Filtragem de apostas por uma lista de filtros.", vtx::python::bindFiltros },
        { "fechamentos", "Fechamentos (matrizes de cobertura) e sua aplicação às dezenas escolhidas.",
            vtx::python::bindFechamentos },
        { "estatisticas", "Frequência, atraso, ciclo das dezenas e dezenas quentes e frias sobre uma lista de sorteios.",
            vtx::python::bindEstatisticas },
    };
    // Registered in sys.modules as well, so "import vtx.filtros" works like "from vtx import filtros".
    py::dict modulos = py::module_::import("sys").attr("modules");
    for (const auto& s : submodulos) {
        // def_submodule creates the submodule and attaches it as an attribute of vtx, which is
        // what "from vtx import filtros" finds.
        py::module_ sub = m.def_submodule(s.nome, s.doc);
        s.bind(sub);
        // The key is "vtx." plus the name, such as "vtx.filtros", and it maps to the same
        // submodule object the attribute holds.
        modulos[(std::string("vtx.") + s.nome).c_str()] = sub;
    }
}
