#include "engine/checking/TRelatorioSimulacao.h"

#include "core/betline/TFormatar.h"
#include "core/catalog/Games.h"
#include "core/progress/Progress.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/ReportLines.h"
#include "engine/checking/TCartelasPremTimeMes.h"
#include "engine/checking/TPremiacaoCustomizada.h"
#include "engine/checking/TSimularResultado.h"

namespace vtx {

using report::z2;
using report::z8;

std::vector<std::string> TRelatorioSimulacao::gerar(std::vector<std::string> cartelas,
    std::vector<std::string> sorteios, std::vector<int> numeros, const TOpcoesSimulacao& op,
    const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso)
{
    const int jogo = op.jogo;
    const bool diaDeSorte = jogo == kDiaDeSorte;
    const bool timemania = jogo == kTimemania;
    const bool personalizado = jogo == kPersonalizado;
    const bool milionaria = jogo == kMilionaria;

    premiacao.SelecionarJogo(jogo);
    std::vector<std::string> out;
    TSimularResultado sim;
    sim.SelecionarJogo(jogo);
    sim.DefinirSorteio(op.sorteio);
    sim.DefinirBusca(op.modo);
    sim.DefinirPrecos(dados.precos);
    sim.DefinirFaixa(dados.premInicio, dados.premFim);
    sim.DefinirRegras(&premiacao);
    sim.DefinirThreads(op.threads);
    sim.Cartelas() = std::move(cartelas);
    sim.Sorteios() = std::move(sorteios);
    sim.NumerosSorteios() = std::move(numeros);

    sim.OnInicio = [&] {
        out.push_back("");
        out.push_back("   SIMULAÇÕES VANTRIX");
        out.push_back("   Site: " + std::string(checking::kSite));
        out.push_back("   Data: " + op.data);
        out.push_back("   Jogo Selecionado: " + op.textoJogo);
        if (progresso)
            progresso->begin(100);
    };

    auto linhaTimeMes = [&](std::int64_t n) {
        return "   " + z8(n)
            + (diaDeSorte ? " Premiações com o Mes de Sorte" : " Premiações com o Time do Coração");
    };
    auto cabecalhoSorteio = [&](int numero) {
        out.push_back("");
        out.push_back("");
        out.push_back("   -------------------");
        out.push_back("   SIMULACAO: " + z8(numero));
        out.push_back("   -------------------");
    };

    sim.OnSorteio = [&](int numero, bool temPremio, const std::string& dezenas, int premInicio, int premFim,
                        const TContagens& c, std::int64_t premiosTimeMes) {
        if (temPremio) {
            cabecalhoSorteio(numero);
            out.push_back("   -> Dezenas Sorteadas: " + dezenas);
            out.push_back("");
            if (jogo == kLotomania && c[0] > 0)
                out.push_back("   " + z8(c[0]) + " Cartelas com 00 Pontos");
            if (milionaria) {
                // Its counts are kept by tier, so the tiers are listed rather than plain hit counts.
                for (int codigo : TTrevoPremiados::kCodigos)
                    if (c[static_cast<std::size_t>(codigo)] > 0)
                        out.push_back("   " + z8(c[static_cast<std::size_t>(codigo)]) + " Cartelas com "
                            + z2(TTrevoPremiados::Pontos(codigo)) + " Pontos com "
                            + std::string(TTrevoPremiados::TextoTrevo(codigo)));
            } else {
                for (int k = premInicio; k <= premFim; ++k)
                    if (k >= 0 && k < 100 && c[static_cast<std::size_t>(k)] > 0)
                        out.push_back("   " + z8(c[static_cast<std::size_t>(k)]) + " Cartelas com " + z2(k)
                            + " Pontos");
            }
            if (premiosTimeMes > 0)
                out.push_back(linhaTimeMes(premiosTimeMes));
        } else if (premiosTimeMes > 0) {
            cabecalhoSorteio(numero);
            out.push_back("");
            out.push_back(linhaTimeMes(premiosTimeMes));
        }
    };

    sim.OnProgresso = [&](int pct) {
        if (!progresso)
            return;
        progresso->step(pct);
        if (progresso->cancelled())
            sim.Parar();
    };

    sim.OnFim = [&](int premInicio, int premFim, const TContagens& totais) {
        out.push_back("");
        out.push_back("");
        out.push_back("   RESUMO GERAL DAS PREMIAÇÕES: ");
        out.push_back("   ----------------------------");
        out.push_back("");
        const bool algumPremio = sim.SorteiosPremiados() > 0;
        // The prize table is only looked up when some draw had a prize.
        const TTabelaPremios tabela = algumPremio && !personalizado ? dados.tabela : TTabelaPremios {};
        TCartelasPremTimeMes timeMes;
        if (sim.PremiosTimeMes() > 0)
            timeMes.Adicionar(0, static_cast<int>(sim.PremiosTimeMes()));
        if (algumPremio) {
            if (jogo == kLotomania)
                out.push_back("   " + z8(totais[0]) + " Cartelas com 00 Pontos => "
                    + TFormatar::money(static_cast<long double>(totais[0]) * tabela[0]));
            for (int k = premInicio; k <= premFim; ++k) {
                if (k < 0 || k >= 100 || milionaria)
                    continue;
                const auto i = static_cast<std::size_t>(k);
                if (personalizado)
                    out.push_back("   " + z8(totais[i]) + " Cartelas com " + z2(k) + " Pontos");
                else
                    out.push_back("   " + z8(totais[i]) + " Cartelas com " + z2(k) + " Pontos => "
                        + TFormatar::money(static_cast<long double>(totais[i]) * tabela[i]));
            }
        } else if (!((diaDeSorte || timemania) && sim.PremiosTimeMes() > 0)) {
            out.push_back("   Não há cartelas premiadas nas simulações");
        }
        const long double valorTimeMes
            = timeMes.ValorPremiacao(diaDeSorte ? TCartelasPremTimeMes::kMes : TCartelasPremTimeMes::kTime,
                dados.premiacaoTime, dados.premiacaoMes);
        if (diaDeSorte && sim.PremiosTimeMes() > 0)
            out.push_back("   " + z8(timeMes.TotalPremios()) + " Premiações Mes Sorte   => "
                + TFormatar::money(valorTimeMes));
        if (timemania && sim.PremiosTimeMes() > 0)
            out.push_back("   " + z8(timeMes.TotalPremios()) + " Premiações Time Coração=> "
                + TFormatar::money(valorTimeMes));
        TTrevoPremiados& trevos = sim.Trevos();
        if (milionaria) {
            out.push_back("");
            report::appendTrevoLines(out, trevos, tabela);
        }
        if (!personalizado) {
            long double total = 0;
            if (milionaria) {
                total = trevos.SomaValores();
            } else {
                for (std::size_t k = 0; k < 100; ++k)
                    total += static_cast<long double>(totais[k]) * tabela[k];
            }
            if (diaDeSorte || timemania)
                total += valorTimeMes;
            out.push_back("");
            out.push_back("   TOTAL DA PREMIAÇÃO: " + TFormatar::money(total));
            out.push_back("     VALOR TOTAL JOGO: " + TFormatar::money(sim.TotalCusto()));
            out.push_back("   ------------------------------------------------------------");
            out.push_back("                SALDO: " + TFormatar::money(total - sim.TotalCusto()));
        }
        out.push_back("");
        if (sim.Interrompido())
            out.push_back("   SIMULAÇÃO INTERROMPIDA: " + std::to_string(sim.SorteiosProcessados()) + " de "
                + std::to_string(sim.TotalSorteios()) + " sorteios processados");
        out.push_back("   Total de Simulações: " + std::to_string(sim.SorteiosProcessados()));
        out.push_back("   Acerto nas Simulações: " + std::to_string(sim.SorteiosPremiados()));
        out.push_back("   Maior Intervalo Sem Premiações: " + std::to_string(sim.MaiorIntervalo()));
        out.push_back("   Porcentagem de Acerto: " + TFormatar::general(sim.PorcentagemAcerto()) + "%");
        out.push_back("");
        out.push_back("");
    };

    sim.Simular(op.alvo, op.primeiro);
    return out;
}

} // namespace vtx
