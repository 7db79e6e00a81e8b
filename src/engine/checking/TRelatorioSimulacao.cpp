/*
 * Builds the text lines of the simulation report. `gerar` and `gerarDuplaSena` print the header
 * and run `executar` once per draw list: once normally, twice for Dupla Sena, with the same bets
 * and prize rules. They then append the per-draw blocks that the `OnSorteio` handler collected,
 * and finally `resumoGeral`. `resumoGeral` merges the runs into the prize summary, the money
 * balance, the optional per-bet summary and the hit statistics. `executar` wires progress and
 * cancellation into `TSimularResultado` and copies its results into a `ParteSimulacao` once
 * `Simular` returns. `resumoCartela` turns one bet's tier counts into a phrase.
 */
#include "engine/checking/TRelatorioSimulacao.h"

#include "core/betline/TFormatar.h"
#include "core/catalog/Games.h"
#include "core/progress/Progress.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/ReportLines.h"
#include "engine/checking/TCartelasPremTimeMes.h"
#include "engine/checking/TPremiacaoCustomizada.h"
#include "engine/checking/TSimularResultado.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vtx {

using report::z2;
using report::z8;

// The per-bet summary prints the limit as the literal text "5.000", so a change to
// kMaxResumoCartelas must change that message as well.
static_assert(kMaxResumoCartelas == 5000, "the report names the limit");

namespace {

// One run of the engine over one list of draws, kept apart so that the two Dupla Sena draws of a
// contest can be told as one.
struct ParteSimulacao {
    // `gerarDuplaSena` appends the blocks of both runs by the same index, so entry i of each part
    // must be the same contest.
    std::vector<std::vector<std::string>> blocos; // per draw processed: its block (empty: none)
    // `resumoGeral` ORs these flags across parts by index: a contest counts as prized when any of
    // its draws has a prize.
    std::vector<char> premiado; // per draw processed
    TContagens totais {};
    TTrevoPremiados trevos;
    long double custo = 0;
    std::int64_t premiosTimeMes = 0;
    int processados = 0;
    int total = 0;
    bool pagos = false;
    // Indexed like TContagens, by hit count or, for +Milionária, by tier code; filled only when
    // paid prizes were given.
    std::array<long double, 100> pagoFaixa {};
    long double pagoTimeMes = 0;
    // How many prizes fell in tiers the contest paid nothing for and were valued with the current
    // estimate instead.
    std::int64_t estimados = 0;
    std::vector<TResumoCartela> resumos;
    bool resumoOmitido = false;
    // This pointer does not own the prize data. `resumoGeral` reads each part's table through it,
    // so the referenced data must outlive the part.
    const TDadosPremio* dados = nullptr;
};

// Gates the per-bet summary: a line counts when it holds any character other than space, tab or
// newline. For example, a list of 6,000 lines with 5,000 non-blank ones still qualifies.
int apostasNaoVazias(const std::vector<std::string>& cartelas)
{
    return static_cast<int>(std::count_if(cartelas.begin(), cartelas.end(),
        [](const std::string& s) { return s.find_first_not_of(" \t\r\n") != std::string::npos; }));
}

// The handlers below capture `parte`, `sim` and locals by reference. This is valid because they
// are only called inside `sim.Simular`, before this function returns.
ParteSimulacao executar(std::vector<std::string> cartelas, std::vector<std::string> sorteios,
    std::vector<int> numeros, const TOpcoesSimulacao& op, int sorteio, const TDadosPremio& dados,
    std::vector<TPremiosConcurso> pagos, TPremiacaoCustomizada& premiacao, Progress* progresso,
    const std::string& rotuloSorteio)
{
    const int jogo = op.jogo;
    const bool diaDeSorte = jogo == kDiaDeSorte;
    const bool milionaria = jogo == kMilionaria;
    ParteSimulacao parte;
    parte.dados = &dados;
    parte.total = static_cast<int>(sorteios.size());
    parte.pagos = !pagos.empty();
    // When the summary was asked for but the list is too long, the run goes without it, and
    // `resumoOmitido` makes the summary print the notice instead.
    const bool resumo = op.resumoPorCartela && apostasNaoVazias(cartelas) <= kMaxResumoCartelas;
    parte.resumoOmitido = op.resumoPorCartela && !resumo;

    TSimularResultado sim;
    sim.SelecionarJogo(jogo);
    sim.DefinirSorteio(sorteio);
    sim.DefinirBusca(op.modo);
    sim.DefinirPrecos(dados.precos);
    sim.DefinirFaixa(dados.premInicio, dados.premFim);
    sim.DefinirRegras(&premiacao);
    sim.DefinirThreads(op.threads);
    sim.DefinirResumoPorCartela(resumo);
    // The special table is the month table for Dia de Sorte and the team table for any other game.
    if (parte.pagos)
        sim.DefinirPremiosPagos(std::move(pagos), dados.tabela, diaDeSorte ? dados.premiacaoMes : dados.premiacaoTime);
    sim.Cartelas() = std::move(cartelas);
    sim.Sorteios() = std::move(sorteios);
    sim.NumerosSorteios() = std::move(numeros);

    // The range is 100 because `OnProgresso` reports percentages.
    sim.OnInicio = [&] {
        if (progresso)
            progresso->begin(100);
    };

    auto linhaTimeMes = [&](std::int64_t n) {
        return "   " + z8(n)
            + (diaDeSorte ? " Premiações com o Mes de Sorte" : " Premiações com o Time do Coração");
    };

    // A block is pushed for every draw, empty when there is neither a prize nor a month/team
    // prize, so block and flag indexes stay aligned with draw order.
    sim.OnSorteio = [&](int numero, bool temPremio, const std::string& dezenas, int premInicio, int premFim,
                        const TContagens& c, std::int64_t premiosTimeMes) {
        parte.premiado.push_back(temPremio ? 1 : 0);
        std::vector<std::string>& out = parte.blocos.emplace_back();
        if (!temPremio && premiosTimeMes <= 0)
            return;
        out.push_back("");
        out.push_back("");
        out.push_back("   -------------------");
        out.push_back("   SIMULACAO: " + z8(numero) + rotuloSorteio);
        out.push_back("   -------------------");
        // With only a month/team prize, the block has its header and that line, without the drawn
        // numbers.
        if (!temPremio) {
            out.push_back("");
            out.push_back(linhaTimeMes(premiosTimeMes));
            return;
        }
        out.push_back("   -> Dezenas Sorteadas: " + dezenas);
        out.push_back("");
        // Lotomania's zero-hit tier is listed apart because the tier loop below starts at
        // `premInicio`.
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
            // The tier range comes from the prize data, so each k is bounds-checked before
            // indexing the 100-cell counts.
            for (int k = premInicio; k <= premFim; ++k)
                if (k >= 0 && k < 100 && c[static_cast<std::size_t>(k)] > 0)
                    out.push_back(
                        "   " + z8(c[static_cast<std::size_t>(k)]) + " Cartelas com " + z2(k) + " Pontos");
        }
        if (premiosTimeMes > 0)
            out.push_back(linhaTimeMes(premiosTimeMes));
    };

    // Cancellation is polled each time a new percentage is reported; `Parar` takes effect between
    // draws, so the collected blocks stay whole.
    sim.OnProgresso = [&](int pct) {
        if (!progresso)
            return;
        progresso->step(pct);
        if (progresso->cancelled())
            sim.Parar();
    };

    sim.Simular(op.alvo, op.primeiro);

    // Totals, costs and paid values are only final after `Simular` returns, so they are copied
    // here rather than inside the handlers.
    parte.totais = sim.Totais();
    parte.trevos = sim.Trevos();
    parte.custo = sim.TotalCusto();
    parte.premiosTimeMes = sim.PremiosTimeMes();
    parte.processados = sim.SorteiosProcessados();
    parte.pagoFaixa = sim.ValorPagoPorFaixa();
    parte.pagoTimeMes = sim.ValorPagoTimeMes();
    parte.estimados = sim.PremiosEstimados();
    parte.resumos = sim.ResumoCartelas();
    return parte;
}

void cabecalho(std::vector<std::string>& out, const TOpcoesSimulacao& op)
{
    out.push_back("");
    out.push_back("   SIMULAÇÕES VANTRIX");
    out.push_back("   Site: " + std::string(checking::kSite));
    out.push_back("   Data: " + op.data);
    out.push_back("   Jogo Selecionado: " + op.textoJogo);
}

// The summary of one run, or of both Dupla Sena draws (a contest is one step: it has a prize when
// either of its draws has one, and its bets are paid once).
void resumoGeral(std::vector<std::string>& out, const TOpcoesSimulacao& op, std::vector<ParteSimulacao>& partes)
{
    // A single run or both Dupla Sena draws are handled alike: per-contest figures are combined
    // across parts by index, and counts and values are summed.
    const int jogo = op.jogo;
    const bool diaDeSorte = jogo == kDiaDeSorte;
    const bool timemania = jogo == kTimemania;
    const bool personalizado = jogo == kPersonalizado;
    const bool milionaria = jogo == kMilionaria;
    // The first part's data supplies the tier range and the month/team tables, while `valorFaixa`
    // values each part with its own table.
    const TDadosPremio& dados = *partes.front().dados;
    const int premInicio = dados.premInicio;
    const int premFim = dados.premFim;
    const bool pagos = partes.front().pagos;

    // Steps (contests) processed: the fewest any draw got through.
    int processados = partes.front().processados;
    for (const ParteSimulacao& p : partes)
        processados = std::min(processados, p.processados);
    const int total = partes.front().total;
    int premiados = 0, maior = 0, corrente = 0;
    // For example, prize flags 0,0,1,0 give 1 prized contest, a gap of 2 before it and a trailing
    // gap of 1, so the longest gap is 2.
    for (int i = 0; i < processados; ++i) {
        bool tem = false;
        for (const ParteSimulacao& p : partes)
            tem = tem || p.premiado[static_cast<std::size_t>(i)] != 0;
        if (tem) {
            ++premiados;
            maior = std::max(maior, corrente);
            corrente = 0;
        } else {
            ++corrente;
        }
    }
    maior = std::max(maior, corrente);
    // The rate is rounded to two decimals: 1 prized out of 3 gives 33.333…, which becomes
    // round(3333.33)/100 = 33.33.
    const double porcentagem = processados == 0
        ? 0.0
        : std::round(static_cast<double>(premiados) / static_cast<double>(processados) * 100.0 * 100.0) / 100.0;

    TContagens totais {};
    std::int64_t premiosTimeMes = 0;
    std::int64_t estimados = 0;
    for (const ParteSimulacao& p : partes) {
        for (std::size_t k = 0; k < 100; ++k)
            totais[k] += p.totais[k];
        premiosTimeMes += p.premiosTimeMes;
        estimados += p.estimados;
    }
    const bool algumPremio = premiados > 0;
    // Money of a tier: paid in each contest, or the count times today's estimate of its draw's table
    // (looked up only when some draw had a prize).
    auto valorFaixa = [&](std::size_t k) {
        long double v = 0;
        for (const ParteSimulacao& p : partes)
            v += pagos ? p.pagoFaixa[k]
                       : (algumPremio && !personalizado ? static_cast<long double>(p.totais[k]) * p.dados->tabela[k] : 0);
        return v;
    };

    out.push_back("");
    out.push_back("");
    out.push_back("   RESUMO GERAL DAS PREMIAÇÕES: ");
    out.push_back("   ----------------------------");
    out.push_back("");
    if (pagos && !personalizado) {
        out.push_back("   Valores: prêmios pagos em cada concurso");
        out.push_back("");
    }
    TCartelasPremTimeMes timeMes;
    // All month/team prizes go in as one entry; without paid values, `ValorPremiacao` prices that
    // entry from the table chosen by game.
    if (premiosTimeMes > 0)
        timeMes.Adicionar(0, static_cast<int>(premiosTimeMes));
    if (algumPremio) {
        if (jogo == kLotomania)
            out.push_back("   " + z8(totais[0]) + " Cartelas com 00 Pontos => " + TFormatar::money(valorFaixa(0)));
        for (int k = premInicio; k <= premFim; ++k) {
            if (k < 0 || k >= 100 || milionaria)
                continue;
            const auto i = static_cast<std::size_t>(k);
            if (personalizado)
                out.push_back("   " + z8(totais[i]) + " Cartelas com " + z2(k) + " Pontos");
            else
                out.push_back(
                    "   " + z8(totais[i]) + " Cartelas com " + z2(k) + " Pontos => " + TFormatar::money(valorFaixa(i)));
        }
    } else if (!((diaDeSorte || timemania) && premiosTimeMes > 0)) {
        out.push_back("   Não há cartelas premiadas nas simulações");
    }
    long double valorTimeMes = 0;
    if (pagos) {
        for (const ParteSimulacao& p : partes)
            valorTimeMes += p.pagoTimeMes;
    } else {
        valorTimeMes = timeMes.ValorPremiacao(diaDeSorte ? TCartelasPremTimeMes::kMes : TCartelasPremTimeMes::kTime,
            dados.premiacaoTime, dados.premiacaoMes);
    }
    if (diaDeSorte && premiosTimeMes > 0)
        out.push_back("   " + z8(timeMes.TotalPremios()) + " Premiações Mes Sorte   => " + TFormatar::money(valorTimeMes));
    if (timemania && premiosTimeMes > 0)
        out.push_back("   " + z8(timeMes.TotalPremios()) + " Premiações Time Coração=> " + TFormatar::money(valorTimeMes));
    // The trevo tally is taken from the first part only.
    TTrevoPremiados& trevos = partes.front().trevos;
    if (milionaria) {
        out.push_back("");
        if (pagos) {
            std::array<long double, 100> valores {};
            for (int codigo : TTrevoPremiados::kCodigos)
                valores[static_cast<std::size_t>(codigo)] = valorFaixa(static_cast<std::size_t>(codigo));
            report::appendTrevoLinesValores(out, trevos, valores);
        } else {
            // Without any prize, an empty table is passed so that the trevo lines show no money.
            report::appendTrevoLines(out, trevos, algumPremio ? dados.tabela : TTabelaPremios {});
        }
    }
    // A custom game has no money figures, so neither total, cost nor balance is printed for it.
    if (!personalizado) {
        long double total = 0;
        if (milionaria) {
            total = trevos.SomaValores();
        } else {
            for (std::size_t k = 0; k < 100; ++k)
                total += valorFaixa(k);
        }
        if (diaDeSorte || timemania)
            total += valorTimeMes;
        // Each contest's bets are paid once, whichever of its draws they are checked against.
        const long double custo = partes.front().custo;
        out.push_back("");
        if (pagos && estimados > 0)
            out.push_back("   " + z8(estimados)
                + " Premiações em faixas sem ganhador no concurso, avaliadas pela estimativa de hoje");
        out.push_back("   TOTAL DA PREMIAÇÃO: " + TFormatar::money(total));
        out.push_back("     VALOR TOTAL JOGO: " + TFormatar::money(custo));
        out.push_back("   ------------------------------------------------------------");
        out.push_back("                SALDO: " + TFormatar::money(total - custo));
    }

    if (op.resumoPorCartela) {
        out.push_back("");
        out.push_back("");
        out.push_back("   RESUMO POR CARTELA: ");
        out.push_back("   -------------------");
        out.push_back("");
        // Every part runs with the same bet list, so the first part's decision holds for all of
        // them.
        if (partes.front().resumoOmitido) {
            out.push_back("   Disponível para listas de até 5.000 cartelas");
        } else {
            // The map is keyed by the bet's 1-based list line, so it merges both Dupla Sena draws
            // for each bet and prints the bets in list order.
            std::map<int, TResumoCartela> porLinha;
            for (const ParteSimulacao& p : partes)
                for (const TResumoCartela& r : p.resumos) {
                    TResumoCartela& soma = porLinha[r.linha];
                    soma.linha = r.linha;
                    for (std::size_t k = 0; k < 100; ++k)
                        soma.faixas[k] += r.faixas[k];
                    soma.timeMes += r.timeMes;
                }
            for (const auto& [linha, r] : porLinha)
                out.push_back("   Cartela " + std::to_string(linha) + ": " + TRelatorioSimulacao::resumoCartela(jogo, r));
            if (porLinha.empty())
                out.push_back("   Nenhuma cartela premiada");
        }
    }

    out.push_back("");
    // With two parts the count is in contests, otherwise in draws.
    if (processados < total)
        out.push_back("   SIMULAÇÃO INTERROMPIDA: " + std::to_string(processados) + " de " + std::to_string(total)
            + (partes.size() > 1 ? " concursos processados" : " sorteios processados"));
    out.push_back("   Total de Simulações: " + std::to_string(processados));
    out.push_back("   Acerto nas Simulações: " + std::to_string(premiados));
    out.push_back("   Maior Intervalo Sem Premiações: " + std::to_string(maior));
    out.push_back("   Porcentagem de Acerto: " + TFormatar::general(porcentagem) + "%");
    out.push_back("");
    out.push_back("");
}

// Only a quantity of exactly 1 takes the singular, so 0 reads as plural ("0 quinas").
std::string plural(std::int64_t q, const std::string& um, const std::string& varios)
{
    return std::to_string(q) + " " + (q == 1 ? um : varios);
}

} // namespace

// Tiers are listed from the highest hit count down, with the month/team prizes last, joined by
// commas. For example, Quina with `faixas[5]`=1 and `faixas[4]`=5 gives "1 quina, 5 quadras".
std::string TRelatorioSimulacao::resumoCartela(int jogo, const TResumoCartela& r)
{
    std::vector<std::string> partes;
    auto nome = [&](int k, std::int64_t q) -> std::string {
        if (jogo == kMegaSena || jogo == kDuplaSena || jogo == kQuina) {
            switch (k) {
            case 6:
                return plural(q, "sena", "senas");
            case 5:
                return plural(q, "quina", "quinas");
            case 4:
                return plural(q, "quadra", "quadras");
            case 3:
                return plural(q, "terno", "ternos");
            case 2:
                return plural(q, "duque", "duques");
            default:
                break;
            }
        }
        // For Super Sete the count is of matched columns: 2 bets with 4 columns give "2 de 4
        // colunas".
        if (jogo == kSuperSete)
            return std::to_string(q) + " de " + std::to_string(k) + " colunas";
        // Any other hit count outside the named tiers falls back to this generic form.
        return std::to_string(q) + " de " + std::to_string(k) + (k == 1 ? " ponto" : " pontos");
    };
    if (jogo == kMilionaria) {
        for (int codigo : TTrevoPremiados::kCodigos) {
            const std::int64_t q = r.faixas[static_cast<std::size_t>(codigo)];
            if (q <= 0)
                continue;
            // The last digit of a tier code is its trevo count.
            const int trevos = codigo % 10;
            const int pontos = TTrevoPremiados::Pontos(codigo);
            partes.push_back(std::to_string(q) + " de " + std::to_string(pontos) + " pontos + "
                + (trevos == 2 ? "2 trevos" : pontos >= 4 ? "1 ou nenhum trevo" : "1 trevo"));
        }
    } else {
        for (int k = 99; k >= 0; --k) {
            const std::int64_t q = r.faixas[static_cast<std::size_t>(k)];
            if (q > 0)
                partes.push_back(nome(k, q));
        }
    }
    if (r.timeMes > 0)
        partes.push_back(jogo == kDiaDeSorte ? plural(r.timeMes, "Mês de Sorte", "Meses de Sorte")
                                             : plural(r.timeMes, "Time do Coração", "Times do Coração"));
    std::string out;
    for (const std::string& p : partes)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

// The prize rules are selected for the game before the run, because `executar` hands them to the
// simulator as its rules.
std::vector<std::string> TRelatorioSimulacao::gerar(std::vector<std::string> cartelas,
    std::vector<std::string> sorteios, std::vector<int> numeros, const TOpcoesSimulacao& op,
    const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso)
{
    premiacao.SelecionarJogo(op.jogo);
    std::vector<std::string> out;
    cabecalho(out, op);
    std::vector<ParteSimulacao> partes;
    partes.push_back(executar(std::move(cartelas), std::move(sorteios), std::move(numeros), op, op.sorteio, dados,
        op.premiosPagos, premiacao, progresso, ""));
    for (const auto& bloco : partes.front().blocos)
        out.insert(out.end(), bloco.begin(), bloco.end());
    resumoGeral(out, op, partes);
    return out;
}

// The bet list and contest numbers are copied into the first run and moved into the second, so
// both draws check the same bets.
std::vector<std::string> TRelatorioSimulacao::gerarDuplaSena(std::vector<std::string> cartelas,
    std::vector<std::string> sorteios, std::vector<std::string> sorteios2, std::vector<int> numeros,
    const TOpcoesSimulacao& op, const TDadosPremio& dados1, const TDadosPremio& dados2,
    TPremiacaoCustomizada& premiacao, Progress* progresso)
{
    premiacao.SelecionarJogo(op.jogo);
    std::vector<std::string> out;
    cabecalho(out, op);
    out.push_back("   Os dois sorteios de cada concurso; cada aposta é paga uma vez por concurso.");
    std::vector<ParteSimulacao> partes;
    partes.push_back(executar(
        cartelas, std::move(sorteios), numeros, op, 1, dados1, op.premiosPagos, premiacao, progresso, " - 1º SORTEIO"));
    // A stop in the first draw's run skips the second run.
    const bool parado = progresso && progresso->cancelled();
    if (!parado)
        partes.push_back(executar(std::move(cartelas), std::move(sorteios2), std::move(numeros), op, 2, dados2,
            op.premiosPagos2, premiacao, progresso, " - 2º SORTEIO"));
    else
    {
        // Stopped during the first draw: the second processed nothing.
        ParteSimulacao vazia;
        // The placeholder keeps `total` and `pagos` from the first part but processed nothing. The
        // minimum over parts is therefore 0, and the summary reports "0 de N concursos".
        vazia.total = partes.front().total;
        vazia.pagos = partes.front().pagos;
        vazia.dados = &dados2;
        partes.push_back(std::move(vazia));
    }
    // Blocks are interleaved by contest: the first draw's block for contest i comes before the
    // second draw's block for contest i.
    const std::size_t n = std::max(partes[0].blocos.size(), partes[1].blocos.size());
    for (std::size_t i = 0; i < n; ++i)
        for (const ParteSimulacao& p : partes)
            if (i < p.blocos.size())
                out.insert(out.end(), p.blocos[i].begin(), p.blocos[i].end());
    resumoGeral(out, op, partes);
    return out;
}

} // namespace vtx
