#include "engine/filters/TFiltro.h"

#include "core/betline/BetLine.h"
#include "core/betline/TCartao.h"
#include "core/betline/TUtils.h"

#include <algorithm>

namespace vtx {

bool TFiltro::Comparar(int medida, int operador, int valor, int ate)
{
    switch (operador) {
    case 6:
        return medida != valor;
    case 7:
        return valor <= medida && medida <= ate;
    case 1:
        return medida == valor;
    case 2:
        return medida < valor;
    case 3:
        return medida <= valor;
    case 4:
        return medida > valor;
    case 5:
        return medida >= valor;
    default:
        return false;
    }
}

bool TFiltro::ConjuntoDezenas(std::string_view linha, const TFiltroConfig& c)
{
    TCartao::parse(linha);
    const int wanted = tokenCount(c.ValorTexto);
    const int found = wanted == 0 ? 0 : TCartao::membershipCount(linha, c.ValorTexto);
    switch (c.Operador) {
    case kConjuntoAoMenos:
        return c.Item >= 1 && found >= c.Item;
    case kConjuntoNenhuma:
        return found == 0;
    default:
        return found == wanted;
    }
}

bool TFiltro::SomaDezenas(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::sum(linha), c.Operador, c.Valor, c.Item);
}

bool TFiltro::DezenasSequenciais(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::longestRun(linha, 1), c.Operador, c.Valor, c.Item);
}

bool TFiltro::DezenasPares(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::evenOdd(linha).first, c.Operador, c.Valor, c.Item);
}

bool TFiltro::DezenasImpares(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::evenOdd(linha).second, c.Operador, c.Valor, c.Item);
}

int TFiltro::MaiorCasa(std::string_view linha, const TCasas& casas)
{
    TCartao::parse(linha);
    int best = 0;
    for (const std::string& casa : casas)
        best = std::max(best, TCartao::membershipCount(linha, casa));
    return best;
}

bool TFiltro::CasaHorizontal(std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return Comparar(MaiorCasa(linha, casas.CasasH), c.Operador, c.Valor, c.Item);
}

bool TFiltro::CasaVertical(std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return Comparar(MaiorCasa(linha, casas.CasasV), c.Operador, c.Valor, c.Item);
}

bool TFiltro::BaseResultados(std::string_view linha, const TFiltroConfig& c, const TFiltroCJResultados& todos)
{
    TCartao::parse(linha);
    const TFiltroCJResultados r = todos.Faixa(c.ConcursoDe, c.ConcursoAte);
    for (const std::string& sorteio : r.Sorteio1)
        if (Comparar(TCartao::membershipCount(linha, sorteio), c.Operador, c.Valor, c.Item))
            return true;
    for (const std::string& sorteio : r.Sorteio2)
        if (Comparar(TCartao::membershipCount(linha, sorteio), c.Operador, c.Valor, c.Item))
            return true;
    return false;
}

bool TFiltro::NumerosPrimos(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::primes(linha), c.Operador, c.Valor, c.Item);
}

bool TFiltro::SequenciaFibonacci(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::fibonacci(linha), c.Operador, c.Valor, c.Item);
}

bool TFiltro::NumerosInversos(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::inverted(linha), c.Operador, c.Valor, c.Item);
}

bool TFiltro::MultiplosX(std::string_view linha, const TFiltroConfig& c)
{
    return Comparar(TUtils::multiples(linha, c.Item), c.Operador, c.Valor, c.Item);
}

bool TFiltro::LinhaRegional(std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return TUtils::hProfile(linha, casas) == c.ValorTexto;
}

bool TFiltro::ColunaRegional(std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return TUtils::vProfile(linha, casas) == c.ValorTexto;
}

bool TFiltro::Moldura(std::string_view linha, const TFiltroConfig& c, int jogo)
{
    return Comparar(TUtils::frame(linha, jogo), c.Operador, c.Valor, c.Item);
}

bool TFiltro::LinhaRegionalInvertida(
    std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return TUtils::hProfile(linha, casas) != c.ValorTexto;
}

bool TFiltro::ColunaRegionalInvertida(
    std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return TUtils::vProfile(linha, casas) != c.ValorTexto;
}

bool TFiltro::RepetidasAnterior(std::string_view linha, const TFiltroConfig& c, const TFiltroCJResultados& r)
{
    TCartao::parse(linha);
    return Comparar(TCartao::membershipCount(linha, r.UltimoSorteio()), c.Operador, c.Valor, c.Item);
}

bool TFiltro::DezenasFinais(std::string_view linha, const TFiltroConfig& c)
{
    int count = 0;
    for (const std::int32_t n : TCartao::parse(linha))
        if (n % 10 == c.Item)
            ++count;
    return Comparar(count, c.Operador, c.Valor);
}

int TFiltro::CasasVazias(std::string_view linha, const TCasas& casas)
{
    TCartao::parse(linha);
    int empty = 0;
    for (const std::string& casa : casas)
        if (TCartao::membershipCount(linha, casa) == 0)
            ++empty;
    return empty;
}

bool TFiltro::LinhasVazias(std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return Comparar(CasasVazias(linha, casas.CasasH), c.Operador, c.Valor, c.Item);
}

bool TFiltro::ColunasVazias(std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas)
{
    return Comparar(CasasVazias(linha, casas.CasasV), c.Operador, c.Valor, c.Item);
}

bool TFiltro::Testar(int filtro, std::string_view linha, const TFiltroConfig& c, const TFiltroCasasHV& casas,
    int jogo, const TFiltroCJResultados& resultados)
{
    switch (filtro) {
    case 0:
        return ConjuntoDezenas(linha, c);
    case 1:
        return SomaDezenas(linha, c);
    case 2:
        return DezenasSequenciais(linha, c);
    case 3:
        return DezenasPares(linha, c);
    case 4:
        return DezenasImpares(linha, c);
    case 5:
        return CasaHorizontal(linha, c, casas);
    case 6:
        return CasaVertical(linha, c, casas);
    case 7:
        return BaseResultados(linha, c, resultados);
    case 8:
        return NumerosPrimos(linha, c);
    case 9:
        return SequenciaFibonacci(linha, c);
    case 10:
        return NumerosInversos(linha, c);
    case 11:
        return MultiplosX(linha, c);
    case 12:
        return LinhaRegional(linha, c, casas);
    case 13:
        return ColunaRegional(linha, c, casas);
    case 14:
        return Moldura(linha, c, jogo);
    case 15:
        return LinhaRegionalInvertida(linha, c, casas);
    case 16:
        return ColunaRegionalInvertida(linha, c, casas);
    case 17:
        return RepetidasAnterior(linha, c, resultados);
    case 18:
        return DezenasFinais(linha, c);
    case 19:
        return LinhasVazias(linha, c, casas);
    case 20:
        return ColunasVazias(linha, c, casas);
    default:
        return false;
    }
}

} // namespace vtx
