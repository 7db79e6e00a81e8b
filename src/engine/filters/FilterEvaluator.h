#pragma once
// The active filters of a run compiled once: every set text, house and draw list becomes a bit
// set, so judging a line is a few bit counts per filter. Lines outside the two-digit, distinct form
// fall back to the text rules of TFiltro, so the answer is always that of TFiltrosView::Eliminar.
// Immutable after construction and safe to share between threads.

#include "core/betline/TFiltroCasasHV.h"
#include "engine/filters/BetMask.h"
#include "engine/filters/DrawIndex.h"
#include "engine/filters/TFiltroCJResultados.h"
#include "engine/filters/TFiltroInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class FilterEvaluator {
public:
    FilterEvaluator(const std::vector<TFiltroInfo>& filtros, TFiltroCasasHV casas, int jogo,
        const TFiltroCJResultados& resultados);
    ~FilterEvaluator();
    FilterEvaluator(const FilterEvaluator&) = delete;
    FilterEvaluator& operator=(const FilterEvaluator&) = delete;

    // `numeros` is the numbers part of a line. Throws std::invalid_argument on a token that is not
    // a decimal integer.
    bool eliminates(std::string_view numeros) const { return firstEliminating(numeros) >= 0; }
    // The position in the filter list of the first filter that eliminates the line, or -1.
    int firstEliminating(std::string_view numeros) const;

    int activeCount() const { return static_cast<int>(m_ops.size()); }
    // The length of the filter list the evaluator was built from (inactive filters included).
    std::size_t listSize() const { return m_filtros.size(); }

private:
    struct Op {
        int position = 0; // in the filter list
        int kind = 0;
        int operador = 0;
        int valor = 0;
        int ate = 0; // "Entre": the upper end (the item field)
        int wanted = 0; // kind 0: numbers in the value text
        Mask128 set; // kinds 0, 3, 4, 8, 9, 10 (unused), 11, 14, 17, 18
        std::vector<Mask128> houses; // kinds 5, 6, 12, 13, 15, 16, 19, 20
        bool patternReadable = false; // kinds 12, 13, 15, 16
        std::vector<int> pattern;
        std::unique_ptr<DrawIndex> draws; // kind 7
    };

    static bool fastEliminates(const Op& op, const BetMask& bet);
    static int fastFirst(const std::vector<Op>& ops, std::string_view numeros, BetMask& bet);
    int slowFirst(std::string_view numeros) const;

    std::vector<Op> m_ops;
    std::vector<TFiltroInfo> m_filtros;
    TFiltroCasasHV m_casas;
    int m_jogo;
    TFiltroCJResultados m_resultados;
};

} // namespace vtx
