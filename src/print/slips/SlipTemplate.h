#pragma once
// The drawing of one official card: its size and, in millimetres from the card's top-left corner,
// the blocks of boxes a print marks (numbers, number count, Surpresinha, Teimosinha, quotas,
// mirror bet, clubs, months, trevos) and the title box. A template file is an INI text in the
// folder Impressao; blocks the card lacks are simply absent.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtx {

struct SlipRect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

// Equal boxes on a regular grid, repeated for every bet slot of the card.
struct SlipBlock {
    bool presente = false;
    double x = 0;
    double y = 0;
    double passoX = 0;
    double passoY = 0;
    double largura = 0; // box size; the card's mark size when the file leaves it out
    double altura = 0;
    int colunas = 1; // boxes per row, filled row by row
    int linhas = 0; // when positive: boxes per column, filled column by column
    int quantidade = 0;
    double deslocX = 0; // shift of the next bet slot
    double deslocY = 0;
    int primeiro = 1; // value of the first box
    bool zeroUltimo = false; // the value 0 sits in the last box (Lotomania's "00")
    bool colunaDigito = false; // values are column x 10 + digit, digit 0 on the top row (Super Sete)
    std::string legenda; // caption printed on plain paper
    std::vector<std::string> rotulos; // box captions printed on plain paper

    // The box of a 0-based index in a slot; nullopt outside the block.
    std::optional<SlipRect> caixa(int indice, int slot = 0) const;
    // The box index holding a value; -1 when the block has no box for it.
    int indiceDoValor(int valor) const;
};

class SlipTemplate {
public:
    // Throws std::runtime_error naming the file when it is missing or has no card size.
    static SlipTemplate carregar(const std::filesystem::path& file);

    std::string nome;
    double largura = 0;
    double altura = 0;
    int jogos = 1; // bet slots drawn on the card
    double marcaLargura = 4;
    double marcaAltura = 2.5;
    SlipRect titulo;
    SlipBlock numeros;
    SlipBlock quantidade;
    SlipBlock surpresinha;
    SlipBlock teimosinha;
    SlipBlock cotaDezenas;
    SlipBlock cotaUnidade;
    SlipBlock cotaMaximo;
    SlipBlock espelho;
    SlipBlock times;
    SlipBlock meses;
    SlipBlock trevos;
};

} // namespace vtx
