#pragma once
// The +Milionária tiers won during a check or simulation: numbers hit x 10 + trevos hit, where no
// trevo hit counts as one.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vtx {

class TTrevoPremiados {
public:
    // The ten tier codes in report order.
    static constexpr std::array<int, 10> kCodigos { 62, 61, 52, 51, 42, 41, 32, 31, 22, 21 };
    // The trevo text of a report line, padded to 25 characters; empty for other codes.
    static std::string_view TextoTrevo(int codigo);
    // Numbers hit of a tier code.
    static int Pontos(int codigo) { return codigo / 10; }

    // Records one prize; ignored unless 2 <= pontos <= 6 and trevos >= 0.
    void Adicionar(int pontos, int trevos) { Adicionar(pontos, trevos, 1); }
    // The same for `vezes` prizes at once.
    void Adicionar(int pontos, int trevos, std::int64_t vezes);
    void AdicionarValor(long double valor) { m_valores.push_back(valor); }
    // Recounts the ten counters from the recorded prizes.
    void Apurar();
    // The ten counters, in the order of kCodigos.
    const std::array<std::int64_t, 10>& Contagens() const { return m_contagens; }
    long double SomaValores() const;
    // Adds the recorded prizes of another (a worker's share of a simulation).
    void Juntar(const TTrevoPremiados& outro);

private:
    // Recorded prizes by code pontos x 10 + trevos (trevos up to 9).
    std::array<std::int64_t, 100> m_porCodigo {};
    std::array<std::int64_t, 10> m_contagens {};
    std::vector<long double> m_valores;
};

} // namespace vtx
