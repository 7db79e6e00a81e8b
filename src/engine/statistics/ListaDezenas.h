#pragma once
// The two-column lists of Frequência and Atrasos: a number and its value (count or delay). The
// rows are shown as "07;0153" and the order boxes re-sort them.

#include <string>
#include <vector>

namespace vtx {

struct LinhaDezena {
    int dezena = 0; // "00" is 0
    int valor = 0; // count or delay

    // "07;0153": the number with two digits, ";", the value with four.
    std::string texto() const;
    bool operator==(const LinhaDezena&) const = default;
};

enum class OrdemLista {
    Dezena, // "Dezena": number ascending
    Valor, // "Quantidade" / "Atraso": value descending, equal values by number descending
};

class ListaDezenas {
public:
    ListaDezenas() = delete;

    // The rows in the chosen order. The order is the one the list boxes get from sorting their
    // zero-filled texts (key, "-", row; descending reverses the whole), kept numeric so that
    // values past four digits still sort right.
    static void ordenar(std::vector<LinhaDezena>& linhas, OrdemLista ordem);

    // Two digits for a number, "00" for 0.
    static std::string dezena(int n);
};

} // namespace vtx
