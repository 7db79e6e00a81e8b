/*
 * Builds the checking report as text lines. conferir hooks handlers into a TConferenciaResultado:
 * OnInicio writes the header and rewinds the source, OnCartela records extra prizes and month or
 * team hits per line, OnProgresso forwards the percentage and stops on cancel, and OnFim lists the
 * prized lines and writes the summary with money; Conferir then drives them in that order. gerar
 * closes one check with its totals, while gerarDuplaSena runs two checks over the same source and
 * merges them under one total. The list overloads wrap the list in a source read by index.
 */
#include "engine/checking/TRelatorioConferencia.h"

#include "core/betline/TFormatar.h"
#include "core/catalog/Games.h"
#include "core/progress/Progress.h"
#include "core/text/TextCase.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/ReportLines.h"
#include "engine/checking/TBilhete.h"
#include "engine/checking/TCartelasPremTimeMes.h"
#include "engine/checking/TConferenciaResultado.h"
#include "engine/checking/TPremiacaoCustomizada.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace vtx {

using report::z2;
using report::z8;

namespace {

// Bounds of the extras table and of premiosMes; a line with more numbers or hits than these gets
// no extra prizes.
constexpr int kMaxNumeros = 128;
constexpr int kMaxPontos = 99;

} // namespace

namespace {

// One check's report with its money: the caller decides whether the totals close it (one draw) or
// are added to another draw's (both Dupla Sena draws).
struct ParteConferencia {
    std::vector<std::string> linhas;
    // Set only in OnFim and only for games other than kPersonalizado; otherwise both stay 0.
    long double premio = 0;
    long double custo = 0;
};

ParteConferencia conferir(const FonteCartelas& fonte, const TOpcoesConferencia& op, const TDadosPremio& dados,
    TPremiacaoCustomizada& premiacao, Progress* progresso, bool comTotais);

// A list held in memory, read through a source.
FonteCartelas fonteDe(const std::vector<std::string>& cartelas)
{
    // The index lives in a shared_ptr so proxima and reiniciar, copied along with the source,
    // share one position.
    auto i = std::make_shared<std::size_t>(0);
    FonteCartelas f;
    f.total = static_cast<std::int64_t>(cartelas.size());
    // The list is held by reference, so it must outlive the source; in gerar the by-value
    // parameter lasts for the whole call.
    f.proxima = [&cartelas, i](std::string& linha) {
        if (*i >= cartelas.size())
            return false;
        linha = cartelas[(*i)++];
        return true;
    };
    f.reiniciar = [i] { *i = 0; };
    return f;
}

// SALDO is prize minus cost, so a prize of 30 on a cost of 45 prints -15.
void fechar(std::vector<std::string>& out, long double total, long double custo)
{
    out.push_back("");
    out.push_back("   TOTAL DA PREMIAÇÃO: " + TFormatar::money(total));
    out.push_back("     VALOR TOTAL JOGO: " + TFormatar::money(custo));
    out.push_back("   ------------------------------------------------------------");
    out.push_back("                SALDO: " + TFormatar::money(total - custo));
    out.push_back("");
    out.push_back("");
}

} // namespace

std::vector<std::string> TRelatorioConferencia::gerar(std::vector<std::string> cartelas,
    const TOpcoesConferencia& op, const TDadosPremio& dados, TPremiacaoCustomizada& premiacao,
    Progress* progresso)
{
    return gerar(fonteDe(cartelas), op, dados, premiacao, progresso);
}

std::vector<std::string> TRelatorioConferencia::gerarDuplaSena(std::vector<std::string> cartelas,
    const TOpcoesConferencia& op, const std::string& resultado2, const TDadosPremio& dados1,
    const TDadosPremio& dados2, TPremiacaoCustomizada& premiacao, Progress* progresso)
{
    return gerarDuplaSena(fonteDe(cartelas), op, resultado2, dados1, dados2, premiacao, progresso);
}

std::vector<std::string> TRelatorioConferencia::gerar(const FonteCartelas& fonte, const TOpcoesConferencia& op,
    const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso)
{
    return conferir(fonte, op, dados, premiacao, progresso, true).linhas;
}

std::vector<std::string> TRelatorioConferencia::gerarDuplaSena(const FonteCartelas& fonte,
    const TOpcoesConferencia& op, const std::string& resultado2, const TDadosPremio& dados1,
    const TDadosPremio& dados2, TPremiacaoCustomizada& premiacao, Progress* progresso)
{
    // The two draws are two checks of the same bets; the bets are paid once.
    ParteConferencia primeiro = conferir(fonte, op, dados1, premiacao, progresso, false);
    // A cancel during the first draw returns its lines alone, without totals, since comTotais was
    // false.
    if (progresso && progresso->cancelled())
        return primeiro.linhas;
    TOpcoesConferencia op2 = op;
    op2.resultado = resultado2;
    // The same source is read again: OnInicio calls reiniciar, so the second pass starts at the
    // first line.
    ParteConferencia segundo = conferir(fonte, op2, dados2, premiacao, progresso, false);

    std::vector<std::string> out;
    // The header is the first report's up to its two empty lines; each body follows its title.
    auto corpo = [](const std::vector<std::string>& linhas) {
        std::size_t i = 0;
        while (i < linhas.size() && linhas[i].rfind("   Jogo Selecionado: ", 0) != 0)
            ++i;
        // The header ends two lines after "Jogo Selecionado": with that line at index 4 and blanks
        // at 5 and 6, the body starts at 7.
        return std::min(linhas.size(), i + 3);
    };
    const std::size_t c1 = corpo(primeiro.linhas);
    const std::size_t c2 = corpo(segundo.linhas);
    out.insert(out.end(), primeiro.linhas.begin(), primeiro.linhas.begin() + static_cast<std::ptrdiff_t>(c1));
    out.push_back("   1º SORTEIO: " + op.resultado);
    out.push_back("   =================================");
    out.push_back("");
    out.insert(out.end(), primeiro.linhas.begin() + static_cast<std::ptrdiff_t>(c1), primeiro.linhas.end());
    out.push_back("");
    out.push_back("   2º SORTEIO: " + resultado2);
    out.push_back("   =================================");
    out.push_back("");
    // The second report's header is dropped; only its body follows the second title.
    out.insert(out.end(), segundo.linhas.begin() + static_cast<std::ptrdiff_t>(c2), segundo.linhas.end());
    out.push_back("   Os dois sorteios conferidos; cada aposta é paga uma vez.");
    // The cost comes from the first check only, as each bet is paid once.
    fechar(out, primeiro.premio + segundo.premio, primeiro.custo);
    return out;
}

namespace {

ParteConferencia conferir(const FonteCartelas& fonte, const TOpcoesConferencia& op, const TDadosPremio& dados,
    TPremiacaoCustomizada& premiacao, Progress* progresso, bool comTotais)
{
    ParteConferencia parte;
    const int jogo = op.jogo;
    const bool diaDeSorte = jogo == kDiaDeSorte;
    const bool timemania = jogo == kTimemania;
    const bool personalizado = jogo == kPersonalizado;
    const bool milionaria = jogo == kMilionaria;

    // Selecting may throw for a game with custom prizes and missing entries, and TabelaExtras
    // parses every entry, so a bad file stops the check before any line is read.
    premiacao.SelecionarJogo(jogo);
    const std::vector<TResultadoPremiacao> extras = premiacao.TabelaExtras(kMaxNumeros, kMaxPontos);
    // Every entry starts at 1; for Dia de Sorte lines of 8 or more numbers take DDS_MES_n, which
    // is 0 when the entry is absent.
    std::vector<int> premiosMes(kMaxNumeros + 1, 1);
    for (int n = 8; n <= kMaxNumeros; ++n)
        premiosMes[static_cast<std::size_t>(n)] = diaDeSorte ? premiacao.PremiacoesMes(n) : 1;

    // Only Dia de Sorte and Timemania create it; each later dereference in OnFim sits under one of
    // those two flags.
    std::optional<TCartelasPremTimeMes> timeMes;
    if (diaDeSorte || timemania)
        timeMes.emplace();
    // The chosen month or team is upper-cased once, not per line.
    const std::string referencia = toUpperPt(op.timeMes);

    std::vector<std::string>& out = parte.linhas;
    TConferenciaResultado conf;
    conf.SelecionarJogo(jogo);
    conf.DefinirBusca(op.modo);
    conf.DefinirResultado(op.resultado);
    conf.DefinirPrecos(dados.precos);

    conf.OnInicio = [&] {
        out.push_back("");
        out.push_back("   CONFERÊNCIA VANTRIX");
        out.push_back("   Site: " + std::string(checking::kSite));
        out.push_back("   Data: " + op.data);
        out.push_back("   Jogo Selecionado: " + op.textoJogo);
        out.push_back("");
        out.push_back("");
        // Rewinding here, before the source is handed over, is what lets a second check over the
        // same source begin at its first line.
        if (fonte.reiniciar)
            fonte.reiniciar();
        conf.DefinirFonte(fonte);
        if (progresso)
            progresso->begin(100);
    };

    conf.OnCartela = [&](int linha, int numeros, int pontos, int, const std::string& cartela,
                         const std::string& especial) {
        // Lines with no numbers get no special prizes.
        if (numeros <= 0)
            return;
        // Bet lines carry the month or team in upper case; the chosen item is compared the same way.
        if (timeMes && !referencia.empty() && !especial.empty() && toUpperPt(especial) == referencia)
            timeMes->Adicionar(linha,
                diaDeSorte && numeros >= 8
                    ? premiosMes[static_cast<std::size_t>(std::min(numeros, kMaxNumeros))]
                    : 1);
        TRelatorioPremiacoes& rel = conf.Relatorio();
        // In Lotomania a line with zero hits is prized as tier 0, once.
        if (jogo == kLotomania && pontos == 0) {
            conf.AdicionarPremiada(linha, 0, 1, cartela);
            rel.contagens[0] += 1;
        }
        // The extras index is numeros * 100 + pontos, so 8 numbers with 5 hits reads entry 805.
        if (numeros <= kMaxNumeros && pontos <= kMaxPontos) {
            for (const TPremioExtra& p :
                extras[static_cast<std::size_t>(numeros * (kMaxPontos + 1) + pontos)]) {
                conf.AdicionarPremiada(linha, p.faixa, p.quantidade, cartela);
                // A tier outside 0..99 is still listed as prized but not counted in the summary.
                if (p.faixa >= 0 && p.faixa < 100)
                    rel.contagens[static_cast<std::size_t>(p.faixa)] += p.quantidade;
            }
        }
    };

    conf.OnProgresso = [&](int pct) {
        if (!progresso)
            return;
        progresso->step(pct);
        if (progresso->cancelled())
            conf.Parar();
    };

    conf.OnFim = [&](TRelatorioPremiacoes& rel) {
        const TCartelasPremiadas& pr = rel.premiadas;
        const int q = pr.Quantidade();
        if (q > 0) {
            out.push_back("   CARTELAS PREMIADAS");
            out.push_back("   ==================");
            out.push_back("");
        }
        const TBilhete bilhete(op.jogosBilhete - 1);
        for (int i = 0; i < q; ++i) {
            if (milionaria)
                out.push_back("   " + z2(pr.Pontos(i)) + " Pontos + " + report::trevos(pr.Item(i).trevos)
                    + " Na Cartela " + z8(pr.NumeroCartela(i)));
            else
                out.push_back("   " + z2(pr.Pontos(i)) + " Pontos Na Cartela " + z8(pr.NumeroCartela(i)));
            if (op.incluirDezenas) {
                out.push_back("   Cartela: " + pr.Cartela(i));
                if (op.incluirBilhetes)
                    out.push_back("   " + bilhete.Localizacao(pr.NumeroCartela(i)));
                // Lines are separated by a blank, with none after the last.
                if (i != q - 1)
                    out.push_back("");
            }
        }
        // The month or team section is written only when the numbers of prized lines are included.
        const bool secaoTimeMes = timeMes && op.incluirDezenas && timeMes->Quantidade() > 0;
        if (secaoTimeMes) {
            if (q > 0) {
                out.push_back("");
                out.push_back("");
            }
            if (timemania) {
                out.push_back("   CARTELAS PREMIADAS C/ TIME DO CORAÇÃO");
                out.push_back("   =====================================");
            } else {
                out.push_back("   CARTELAS PREMIADAS C/ MES DO DIA DE SORTE");
                out.push_back("   =========================================");
            }
            out.push_back("");
            for (int i = 0; i < timeMes->Quantidade(); ++i)
                out.push_back("   Cartela: " + z8(timeMes->Item(i).linha) + " com "
                    + z8(timeMes->Item(i).quantidade) + " premiação");
        }
        if (q > 0 || secaoTimeMes) {
            out.push_back("");
            out.push_back("");
        }
        out.push_back("   RESUMO GERAL DAS PREMIAÇÕES");
        out.push_back("   ===========================");
        out.push_back("");

        // A custom game gets an empty table, and its summary lines show counts without money.
        const TTabelaPremios tabela = personalizado ? TTabelaPremios {} : dados.tabela;
        const auto& c = rel.contagens;
        if (jogo == kLotomania)
            out.push_back("   " + z8(c[0]) + " Cartelas com 00 Pontos => "
                + TFormatar::money(static_cast<long double>(c[0]) * tabela[0]));
        for (int k = dados.premInicio; k <= dados.premFim; ++k) {
            // +Milionária skips these per-hit lines; its summary comes from the trevo lines below.
            if (k < 0 || k >= 100 || milionaria)
                continue;
            const auto i = static_cast<std::size_t>(k);
            if (personalizado)
                out.push_back("   " + z8(c[i]) + " Cartelas com " + z2(k) + " Pontos");
            else
                out.push_back("   " + z8(c[i]) + " Cartelas com " + z2(k) + " Pontos => "
                    + TFormatar::money(static_cast<long double>(c[i]) * tabela[i]));
        }
        if (diaDeSorte)
            out.push_back("   " + z8(timeMes->TotalPremios()) + " Premiações Mes Sorte   => "
                + TFormatar::money(timeMes->ValorPremiacao(
                    TCartelasPremTimeMes::kMes, dados.premiacaoTime, dados.premiacaoMes)));
        TTrevoPremiados& trevos = conf.Trevos();
        if (milionaria) {
            report::appendTrevoLines(out, trevos, tabela);
        }
        if (timemania)
            out.push_back("   " + z8(timeMes->TotalPremios()) + " Premiações Time Coração=> "
                + TFormatar::money(timeMes->ValorPremiacao(
                    TCartelasPremTimeMes::kTime, dados.premiacaoTime, dados.premiacaoMes)));
        if (!personalizado) {
            // +Milionária sums the trevo values; other games apply the tier table to the hit
            // counts, and Dia de Sorte or Timemania then add their month or team prize value.
            long double total
                = milionaria ? trevos.SomaValores() : static_cast<long double>(TRateio::total(tabela, c));
            if (diaDeSorte || timemania)
                total += timeMes->ValorPremiacao(
                    diaDeSorte ? TCartelasPremTimeMes::kMes : TCartelasPremTimeMes::kTime,
                    dados.premiacaoTime, dados.premiacaoMes);
            parte.premio = total;
            parte.custo = conf.TotalCusto();
            // With comTotais false the caller closes the report, as gerarDuplaSena does with both
            // draws summed.
            if (comTotais)
                fechar(out, total, conf.TotalCusto());
        }
    };

    // The handlers run during this call, so every local they capture by reference is still alive
    // when they fire.
    conf.Conferir(op.alvo);
    return parte;
}

} // namespace

} // namespace vtx
