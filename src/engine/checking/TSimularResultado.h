#pragma once
// Replays a list of bet lines against many draws. Knows nothing of windows: it reports through
// five events. Bets and draws are read once into number masks; the draws are shared out among
// worker threads in blocks, and the per-draw event still comes in draw order.
//
// Special prizes (month/team, Lotomania 0 hits, extra prizes of bets with more numbers) come
// either from the built-in rules (DefinirRegras), which keep the fast path, or from an OnCartela
// handler calling AdicionarPremio, which makes the run visit every bet-draw pair in order on the
// calling thread.

#include "engine/checking/TTrevoPremiados.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vtx {

class TPremiacaoCustomizada;

using TContagens = std::array<std::int64_t, 100>;

// The prizes one stored contest actually paid, by tier code (as the prize table), and its month or
// team prize; 0 where nobody won the tier.
struct TPremiosConcurso {
    std::array<double, 100> valores {};
    double timeMes = 0;
};

// The prizes one bet line won over a whole run, by tier code, and its month/team prizes.
struct TResumoCartela {
    int linha = 0; // 1-based line of the bet list
    TContagens faixas {};
    std::int64_t timeMes = 0;
};

class TSimularResultado {
public:
    using EventoInicio = std::function<void()>;
    using EventoCartela = std::function<void(int numeros, int pontos, int jogo,
        const std::string& especialAposta, const std::string& especialSorteio)>;
    // (draw number, has prize, the draw's numbers part (+Milionária: with " | " and its trevos),
    // prem_inicio, prem_fim, the prizes of the
    // draw that satisfy the search mode, month/team prizes of the draw from the built-in rules)
    using EventoSorteio = std::function<void(int numero, bool temPremio, const std::string& dezenas,
        int premInicio, int premFim, const TContagens& contagens, std::int64_t premiosTimeMes)>;
    using EventoProgresso = std::function<void(int percentual)>;
    using EventoFim = std::function<void(int premInicio, int premFim, const TContagens& totais)>;

    void SelecionarJogo(int jogo) { m_jogo = jogo; }
    void DefinirSorteio(int sorteio) { m_sorteio = sorteio; }
    // 1 (hits = target) or 5 (hits >= target).
    void DefinirBusca(int modo) { m_modo = modo; }
    void DefinirPrecos(std::map<int, double> precos) { m_precos = std::move(precos); }
    void DefinirFaixa(int premInicio, int premFim)
    {
        m_premInicio = premInicio;
        m_premFim = premFim;
    }
    // The built-in special-prize rules; `premiacao` must already be selected for the game. A Dia de
    // Sorte month or Timemania team matches without regard to case.
    void DefinirRegras(const TPremiacaoCustomizada* premiacao) { m_regras = premiacao; }
    // Worker threads; 0 (default) uses every core.
    void DefinirThreads(int threads) { m_threads = threads; }
    // Values every prize with what its contest paid (one entry per draw, in draw order) instead of
    // one table for all draws. A tier nobody won in the contest has no paid value; it is valued with
    // `estimativa` (and `estimativaTimeMes`) and counted in PremiosEstimados.
    void DefinirPremiosPagos(std::vector<TPremiosConcurso> porSorteio, const std::array<double, 100>& estimativa,
        double estimativaTimeMes)
    {
        m_pagos = std::move(porSorteio);
        m_estimativa = estimativa;
        m_estimativaTimeMes = estimativaTimeMes;
    }
    // Keeps the prizes of every bet line (ResumoCartelas); the run then visits every bet-draw pair
    // in order on the calling thread.
    void DefinirResumoPorCartela(bool sim) { m_resumo = sim; }

    std::vector<std::string>& Cartelas() { return m_cartelas; }
    // One draw per line; Timemania, Dia de Sorte and +Milionária: numbers " | " special part.
    std::vector<std::string>& Sorteios() { return m_sorteios; }
    // The number shown for each draw (contests of the store); when empty, draws count up from the
    // first number given to Simular.
    std::vector<int>& NumerosSorteios() { return m_numeros; }

    // primeiro: the number of the first draw; 0 numbers them from 1.
    void Simular(int alvo, int primeiro);
    void Parar() { m_parar.store(true, std::memory_order_relaxed); }
    // Adds prizes of a tier to the current draw (for OnCartela handlers).
    void AdicionarPremio(int faixa, int quantidade);

    int TotalSorteios() const { return static_cast<int>(m_sorteios.size()); }
    // Draws the run went through: all of them, unless it was stopped.
    int SorteiosProcessados() const { return m_processados; }
    bool Interrompido() const { return m_processados < TotalSorteios(); }
    int SorteiosPremiados() const { return m_premiados; }
    int MaiorIntervalo() const { return m_maiorIntervalo; }
    double PorcentagemAcerto() const { return m_porcentagem; }
    long double TotalCusto() const { return m_totalCusto; }
    // Month/team prizes of the whole run, from the built-in rules.
    std::int64_t PremiosTimeMes() const { return m_premiosTimeMes; }
    const TContagens& Totais() const { return m_totais; }
    // With paid prizes: the money of the run, by tier and in all (month/team prizes included), and
    // how many prizes fell in a tier its contest did not pay.
    bool ComPremiosPagos() const { return !m_pagos.empty(); }
    const std::array<long double, 100>& ValorPagoPorFaixa() const { return m_valorPagoFaixa; }
    long double ValorPagoTimeMes() const { return m_valorPagoTimeMes; }
    long double ValorPago() const;
    std::int64_t PremiosEstimados() const { return m_premiosEstimados; }
    // The bets that won something, in list order, with what they won (DefinirResumoPorCartela).
    std::vector<TResumoCartela> ResumoCartelas() const;
    TTrevoPremiados& Trevos() { return m_trevos; }
    int jogo() const { return m_jogo; }
    int sorteio() const { return m_sorteio; }

    EventoSorteio OnSorteio;
    EventoFim OnFim;
    EventoInicio OnInicio;
    EventoProgresso OnProgresso;
    EventoCartela OnCartela;

private:
    struct Preparo;
    struct Acumulador;
    struct ResultadoSorteio;

    void calculaSorteio(
        const Preparo& p, std::size_t i, int alvo, Acumulador& acc, ResultadoSorteio& r) const;
    void sorteioSequencial(const Preparo& p, std::size_t i, int alvo, Acumulador& acc, ResultadoSorteio& r);
    void valorizaPagos(const TPremiosConcurso& pagos, const ResultadoSorteio& r);
    void fechaSorteio(
        const std::array<std::int64_t, 100>& extra, int alvo, Acumulador& acc, ResultadoSorteio& r) const;

    int m_jogo = 0;
    std::vector<std::string> m_cartelas;
    std::vector<std::string> m_sorteios;
    std::vector<int> m_numeros;
    int m_modo = 5;
    std::array<std::int64_t, 100> m_extra {};
    int m_sorteio = 1;
    std::atomic<bool> m_parar { false };
    int m_premiados = 0;
    int m_processados = 0;
    int m_maiorIntervalo = 0;
    double m_porcentagem = 0;
    long double m_totalCusto = 0;
    std::int64_t m_premiosTimeMes = 0;
    TTrevoPremiados m_trevos;
    TContagens m_totais {};
    std::map<int, double> m_precos;
    int m_premInicio = 0;
    int m_premFim = 0;
    const TPremiacaoCustomizada* m_regras = nullptr;
    int m_threads = 0;
    std::vector<TPremiosConcurso> m_pagos;
    std::array<double, 100> m_estimativa {};
    double m_estimativaTimeMes = 0;
    std::array<long double, 100> m_valorPagoFaixa {};
    long double m_valorPagoTimeMes = 0;
    std::int64_t m_premiosEstimados = 0;
    bool m_resumo = false;
    std::array<bool, 100> m_ehFaixa {}; // the game's prize tiers
    std::vector<TResumoCartela> m_resumos;
};

} // namespace vtx
