#pragma once
// The "Mês de Sorte" (Dia de Sorte) and "Time do Coração" (Timemania) prizes found during one
// check or simulation.

#include <filesystem>
#include <vector>

namespace vtx {

struct TPremioTimeMes {
    int linha = 0; // bet line number; 0 in simulations
    int quantidade = 0;
};

class TCartelasPremTimeMes {
public:
    static constexpr int kTime = 0;
    static constexpr int kMes = 1;

    void Adicionar(int linha, int quantidade);
    const TPremioTimeMes& Item(int i) const { return m_itens.at(static_cast<std::size_t>(i)); }
    int Quantidade() const { return static_cast<int>(m_itens.size()); }
    long long TotalPremios() const { return m_total; }

    // kTime: PREMIACAO_TIME x TotalPremios, kMes: PREMIACAO_MES x TotalPremios, else 0; the prizes
    // are read from the settings file at each call (empty path: the installed one).
    long double ValorPremiacao(int tipo, const std::filesystem::path& settings = {}) const;
    // The same with the prizes given.
    long double ValorPremiacao(int tipo, double premiacaoTime, double premiacaoMes) const;

private:
    std::vector<TPremioTimeMes> m_itens;
    long long m_total = 0;
};

} // namespace vtx
