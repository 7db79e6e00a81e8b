#pragma once
// The custom prize file: how many prizes of lower tiers a bet with more numbers than the plain bet
// wins, and how many month prizes a long Dia de Sorte bet wins.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vtx {

// One extra prize: `quantidade` prizes of `faixa` hits.
struct TPremioExtra {
    int faixa = 0;
    int quantidade = 0;
    bool operator==(const TPremioExtra&) const = default;
};

using TResultadoPremiacao = std::vector<TPremioExtra>;

class TPremiacaoCustomizada {
public:
    // Loads "Config\param_premiacao.dat" of the data root.
    TPremiacaoCustomizada();
    // Loads the given file; a file that cannot be read gives an empty table (no extra prizes).
    explicit TPremiacaoCustomizada(const std::filesystem::path& file);
    // name=value lines, as the file holds them.
    static TPremiacaoCustomizada fromText(std::string_view text);

    // Sets the game; for a game with custom prizes reads DEFAULT, PREM_MIN, PREM_MAX, DEZ_MIN and
    // DEZ_MAX, throwing std::runtime_error when one is missing or not an integer. For other games
    // the five values keep what they were.
    void SelecionarJogo(int jogo);
    // Games 0, 1, 2, 4 and 6 of the selected game.
    bool TemPremiacao() const;
    // The pairs of the entry P_n_k of the selected game; empty when absent or empty. Throws
    // std::runtime_error for a malformed pair.
    TResultadoPremiacao Premiacoes(int numeros, int pontos) const;
    // The month prizes of a Dia de Sorte bet with n numbers (entry DDS_MES_n); 0 when absent.
    // Leaves the selected game alone, as a separate lookup object would.
    int PremiacoesMes(int numeros) const;
    // The extra prizes of a bet line: the pairs of P_n_k when DEFAULT < n <= DEZ_MAX, the game has
    // custom prizes and PREM_MIN <= k <= PREM_MAX; otherwise none.
    TResultadoPremiacao PremiosExtras(int numeros, int pontos) const;

    // PremiosExtras of every n in 0..maxNumeros and k in 0..maxPontos, at index
    // n * (maxPontos + 1) + k: read once before a check or simulation, so that a malformed entry
    // stops it before any line is examined.
    std::vector<TResultadoPremiacao> TabelaExtras(int maxNumeros, int maxPontos) const;

    int jogo() const { return m_jogo; }
    const std::string& prefixo() const { return m_prefixo; }
    int Default() const { return m_default; }
    int PremMin() const { return m_premMin; }
    int PremMax() const { return m_premMax; }
    int DezMin() const { return m_dezMin; }
    int DezMax() const { return m_dezMax; }

    // Parses "5-1,4-5"; an empty text gives no pair. Throws std::runtime_error naming the entry
    // (`nome`) and the faulty pair when malformed.
    static TResultadoPremiacao parsePares(std::string_view value, std::string_view nome = "?");

private:
    TPremiacaoCustomizada(int) { }
    void loadText(std::string_view text);
    // The value of the first line with this name (case-insensitive); nullptr when absent.
    const std::string* find(std::string_view name) const;
    int readInteger(const std::string& name) const;

    std::unordered_map<std::string, std::string> m_linhas; // upper-case name -> value
    std::string m_prefixo;
    int m_jogo = -1;
    int m_default = 0;
    int m_premMax = 0;
    int m_premMin = 0;
    int m_dezMin = 0;
    int m_dezMax = 0;
    bool m_lido = false; // the file was found and read
};

} // namespace vtx
