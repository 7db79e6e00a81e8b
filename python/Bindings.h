#pragma once
// One function per submodule of the `vtx` package; each adds its functions to the submodule.

#include <pybind11/pybind11.h>

namespace vtx::python {

void bindFormatar(pybind11::module_& m);
void bindCombinacoes(pybind11::module_& m);
void bindAleatorios(pybind11::module_& m);
void bindConferencia(pybind11::module_& m);
void bindFiltros(pybind11::module_& m);
void bindFechamentos(pybind11::module_& m);
void bindEstatisticas(pybind11::module_& m);

} // namespace vtx::python
