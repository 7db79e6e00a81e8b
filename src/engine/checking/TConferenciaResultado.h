#pragma once
// Checks a list of bet lines against one result. Knows nothing of windows: it reports through
// four events, and the caller's per-line handler adds the game's special prizes (see
// TRelatorioConferencia for the handlers that build the report).

#include "engine/checking/TRelatorioPremiacoes.h"
#include "engine/checking/TTrevoPremiados.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vtx {

// Bet lines handed one at a time, for a list too large to hold: `proxima` gives the next line and
// false after the last; `reiniciar` goes back to the first (a check of both Dupla Sena draws reads
// the lines twice).
struct FonteCartelas {
    std::function<bool(std::string& linha)> proxima;
    std::function<void()> reiniciar;
    std::int64_t total = 0; // lines, for the progress percentage
};

class TConferenciaResultado {
public:
    using EventoInicio = std::function<void()>;
    // (line number, numbers in the line, hits, game, the line's numbers part, month or team)
    using EventoCartela = std::function<void(int linha, int numeros, int pontos, int jogo,
        const std::string& cartela, const std::string& especial)>;
    using EventoProgresso = std::function<void(int percentual)>;
    using EventoFim = std::function<void(TRelatorioPremiacoes& relatorio)>;

    void SelecionarJogo(int jogo) { m_jogo = jogo; }
    void DefinirBusca(int modo) { m_modo = modo; }
    void DefinirResultado(std::string resultado) { m_resultado = std::move(resultado); }
    // The price of a line by its number count; counts outside the map cost 0. A +Milionária
    // multiple bet costs the price of 6 numbers times the simple bets it holds.
    void DefinirPrecos(std::map<int, double> precos) { m_precos = std::move(precos); }

    // The bet lines; OnInicio may fill them. Dia de Sorte, Timemania and +Milionária lines are
    // replaced by their numbers part while checked.
    std::vector<std::string>& Cartelas() { return m_cartelas; }
    // Lines from a source instead of Cartelas(), read as the check goes.
    void DefinirFonte(FonteCartelas fonte) { m_fonte = std::move(fonte); }

    // Runs the check; the report stays owned by this object.
    TRelatorioPremiacoes& Conferir(int alvo);
    // Ends the loop before the next line; safe from another thread.
    void Parar() { m_parar.store(true, std::memory_order_relaxed); }

    // Adds `copias` prized entries of the line with these hits and the current trevo hits, each
    // also given to the trevo tiers. The caller adds the copies to the hit counts itself.
    void AdicionarPremiada(int linha, int pontos, int copias, const std::string& cartela);
    // The same with the trevo hits of the prize (a simple bet of a +Milionária multiple bet).
    void AdicionarPremiada(int linha, int pontos, std::int64_t copias, const std::string& cartela, int trevos);

    TRelatorioPremiacoes& Relatorio() { return m_relatorio; }
    TTrevoPremiados& Trevos() { return m_trevos; }
    long double TotalCusto() const { return m_totalCusto; }
    int PontosTrevo() const { return m_pontosTrevo; }
    int jogo() const { return m_jogo; }

    EventoInicio OnInicio;
    EventoCartela OnCartela;
    EventoProgresso OnProgresso;
    EventoFim OnFim;

private:
    std::vector<std::string> m_cartelas;
    FonteCartelas m_fonte;
    std::atomic<bool> m_parar { false };
    int m_modo = 5;
    TRelatorioPremiacoes m_relatorio;
    std::string m_resultado;
    int m_jogo = 0;
    long double m_totalCusto = 0;
    int m_pontosTrevo = -1;
    TTrevoPremiados m_trevos;
    std::map<int, double> m_precos;
};

} // namespace vtx
