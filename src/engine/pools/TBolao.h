#pragma once
// A pool ("bolão"): one receipt per quota with the pool's data and, optionally, its bets laid out in
// one to three columns.

#include <string>
#include <vector>

namespace vtx {

struct DadosBolao {
    std::string concurso;
    std::string modalidade;
    int qtdeCotas = 0;
    std::string valorCota;
    std::string premiacao;
    std::string titulo;
    std::string dezenasParticipantes;
    std::string info;
    std::string grupos; // combinations and column games only
    bool incluirJogos = false;
    int colunas = 1;
    bool delimitador = false;
    bool negrito = false;
};

// What a module contributes to a pool: participating numbers, prize rule and, for combinations and
// column games, the groups text.
struct ModuloBolao {
    std::string dezenas;
    std::string premiacao;
    std::string grupos;
};

struct CotaBolao {
    std::string cotan; // "0001"
    std::string concurso;
    std::string modalidade;
    std::string qtdeCotas;
    std::string valorCota;
    std::string premiacao;
    std::string titulo;
    std::string jogos;
    std::string dezenasPart;
    std::string info;
    std::string grupos;
};

class TBolao {
public:
    TBolao() = delete;

    // The column counts offered for a first bet line (trimmed): up to 23 characters 1 to 3, up to
    // 44 1 and 2, longer 1.
    static std::vector<int> colunasOferecidas(const std::string& primeiraLinha);

    // The bets as receipt rows ("Cart0001 - ..."), in 1, 2 or 3 columns.
    static std::vector<std::string> dispor(const std::vector<std::string>& apostas, int colunas, bool delimitador,
        bool negrito);

    // One receipt per quota, all with the same data.
    static std::vector<CotaBolao> cotas(const DadosBolao& dados, const std::vector<std::string>& apostas);

    // Random-game modules: "Dezenas Aleatórias" and the rule of checking the drawn numbers in the games.
    static ModuloBolao aleatorios();
    // Combinations: every group's numbers normalised together, the groups rule, "GrupoNN - ..." lines.
    static ModuloBolao combinacoes(const std::vector<std::string>& grupos, int dezenasPorGrupo);
    // Column games: per column its sublines (rows of number tokens, empty cells left out).
    static ModuloBolao colunas(const std::vector<std::vector<std::vector<std::string>>>& colunas);

    // "bolao_relatorio" + groups digit + bets digit + ".vrl".
    static std::string modelo(bool grupos, bool jogos);
};

} // namespace vtx
