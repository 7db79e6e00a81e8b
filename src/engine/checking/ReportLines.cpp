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

void appendTrevoLines(std::vector<std::string>& out, TTrevoPremiados& trevos, const TTabelaPremios& tabela)
{
    trevos.Apurar();
    for (std::size_t i = 0; i < TTrevoPremiados::kCodigos.size(); ++i) {
        const int codigo = TTrevoPremiados::kCodigos[i];
        const long long n = trevos.Contagens()[i];
        const long double valor = static_cast<long double>(n) * tabela[static_cast<std::size_t>(codigo)];
        out.push_back("   " + z8(n) + " Cartelas com " + z2(TTrevoPremiados::Pontos(codigo)) + " Pontos com "
            + std::string(TTrevoPremiados::TextoTrevo(codigo)) + " => " + TFormatar::money(valor));
        trevos.AdicionarValor(valor);
    }
}

} // namespace vtx::report
