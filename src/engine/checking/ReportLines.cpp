/*
 * Formats zero-padded counts and trevo words for the reports, and writes one prize line per
 * +Milionária tier code.
 */
#include "engine/checking/ReportLines.h"

#include "core/betline/TFormatar.h"

namespace vtx::report {

std::string z2(long long v)
{
    return TFormatar::zeroPadded(v, 2);
}

std::string z8(long long v)
{
    return TFormatar::zeroPadded(v, 8);
}

std::string trevos(int n)
{
    return std::to_string(n) + (n == 1 ? " Trevo" : " Trevos");
}

void appendTrevoLines(std::vector<std::string>& out, TTrevoPremiados& trevos, const TTabelaPremios& tabela)
{
    trevos.Apurar();
    // Indexed by tier code; codes not in kCodigos stay 0. Each listed code gets its count times
    // the table's prize for that code, so 3 entries at 10.00 give 30.00.
    std::array<long double, 100> valores {};
    for (std::size_t i = 0; i < TTrevoPremiados::kCodigos.size(); ++i) {
        const auto codigo = static_cast<std::size_t>(TTrevoPremiados::kCodigos[i]);
        valores[codigo] = static_cast<long double>(trevos.Contagens()[i]) * tabela[codigo];
    }
    appendTrevoLinesValores(out, trevos, valores);
}

void appendTrevoLinesValores(
    std::vector<std::string>& out, TTrevoPremiados& trevos, const std::array<long double, 100>& valores)
{
    trevos.Apurar();
    // Every code in kCodigos gets a line in kCodigos order, even one with a count of 0.
    for (std::size_t i = 0; i < TTrevoPremiados::kCodigos.size(); ++i) {
        const int codigo = TTrevoPremiados::kCodigos[i];
        const long long n = trevos.Contagens()[i];
        const long double valor = valores[static_cast<std::size_t>(codigo)];
        out.push_back("   " + z8(n) + " Cartelas com " + z2(TTrevoPremiados::Pontos(codigo)) + " Pontos com "
            + std::string(TTrevoPremiados::TextoTrevo(codigo)) + " => " + TFormatar::money(valor));
        trevos.AdicionarValor(valor);
    }
}

} // namespace vtx::report
