#include "cli/CmdSimulate.h"

#include "cli/CliCoreApp.h"

#include "cli/CliMessages.h"
#include "cli/CliValidators.h"
#include "cli/CmdCheck.h"
#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/random/Random.h"
#include "core/settings/DataPaths.h"
#include "core/catalog/TInfoJogo.h"
#include "engine/checking/CheckInput.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/SorteiosSimulados.h"
#include "engine/checking/TPremiacaoCustomizada.h"
#include "engine/checking/TRelatorioSimulacao.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QCoreApplication>
#include <charconv>
#include <memory>
#include <ostream>

namespace vtx::cli {

namespace {

bool parseRange(const std::string& text, int& first, int& last)
{
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos)
        return false;
    const char* b = text.data();
    const auto r1 = std::from_chars(b, b + dash, first);
    const auto r2 = std::from_chars(b + dash + 1, b + text.size(), last);
    return r1.ec == std::errc() && r1.ptr == b + dash && r2.ec == std::errc() && r2.ptr == b + text.size()
        && first >= 1 && first <= last;
}

bool hasSpecialPart(int game)
{
    return game == kDiaDeSorte || game == kTimemania || game == kMilionaria;
}

} // namespace

CmdSimulate::CmdSimulate(CLI::App& parent)
    : m_command(
        parent.add_subcommand("simulate", "Simula um arquivo de jogos sobre muitos sorteios (Simulações)"))
{
    usePortugueseHelp(*m_command);
    m_command->add_option("-g,--game", m_game, "Jogo: \"Mega Sena\", \"Quina\", ... ou o número 0..9")
        ->type_name("JOGO")
        ->required();
    m_command->add_option("--draw", m_draw, "Dupla Sena: 1º ou 2º sorteio (padrão 1)")
        ->type_name("1|2")
        ->check(integerBetween(1, 2));
    auto* contests = m_command->add_option("--contests", m_contests, "Base de Resultados: concursos A-B")
                         ->type_name("A-B");
    auto* draws = m_command->add_option("--draws", m_drawsFile, "Arquivo de sorteios (.txt), um por linha")
                      ->type_name("ARQUIVO");
    auto* random = m_command->add_option("--random", m_random, "Quantidade de sorteios aleatórios")
                       ->type_name("N")
                       ->check(integerBetween(1, 100000000));
    m_command
        ->add_option("--pool", m_pool, "Dezenas dos sorteios aleatórios (+Milionária: \"dezenas | trevos\")")
        ->type_name("DEZENAS");
    m_command->add_option("--numbers", m_numbers, "Dezenas por sorteio aleatório")
        ->type_name("K")
        ->check(integerBetween(1, 100));
    m_command->add_option("--seed", m_seed, "Semente dos sorteios aleatórios")->type_name("S");
    contests->excludes(draws)->excludes(random);
    draws->excludes(random);
    m_command->add_option("-m,--mode", m_mode, "Tipo de busca: = ou >= (padrão >=)")->type_name("MODO");
    m_command->add_option("-t,--target", m_target, "Pontos da busca (padrão: prem_inicio do jogo)")
        ->type_name("T")
        ->check(integerBetween(0, 99));
    m_command->add_option("--date", m_date, "Data do relatório, dd/mm/aaaa (padrão: hoje)")
        ->type_name("DATA");
    m_command->add_option("--threads", m_threads, "Núcleos usados (padrão: todos)")
        ->type_name("N")
        ->check(integerBetween(0, 256));
    m_command->add_option("BETS", m_bets, "Arquivo de jogos (.txt)")->type_name("ARQUIVO")->required();
}

int CmdSimulate::execute(CliIo& io) const
{
    const std::optional<int> game = CmdCheck::parseGame(m_game);
    if (!game) {
        io.err << "simulate: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    const std::optional<int> mode = checking::modoDeTexto(m_mode);
    if (!mode || (*mode != checking::kIgual && *mode != checking::kMaiorIgual)) {
        io.err << "simulate: tipo de busca inválido: " << m_mode << " (use = ou >=)\n";
        return 2;
    }
    const int sources = (m_contests.empty() ? 0 : 1) + (m_drawsFile.empty() ? 0 : 1) + (m_random > 0 ? 1 : 0);
    if (sources != 1) {
        io.err
            << "simulate: informe uma origem dos sorteios: --contests A-B, --draws ARQUIVO ou --random N\n";
        return 2;
    }
    if (*game == kPersonalizado && !m_contests.empty()) {
        io.err << "simulate: Personalizado não tem Base de Resultados; use --draws ou --random\n";
        return 2;
    }
    if (m_random > 0) {
        if (m_numbers <= 0 && *game != kMilionaria) {
            io.err << "simulate: Simulação de Resultados: Defina a quantidade de jogos ou de dezenas no "
                      "cartão\n";
            return 2;
        }
        if (*game != kMilionaria && m_numbers >= tokenCount(m_pool)) {
            io.err
                << "simulate: Dezenas: Para realizar a simulação, você deverá escolher mais dezenas do que a "
                   "indicada no campo \"Dezenas Cartão\"\n";
            return 2;
        }
    }

    CliCoreApp app;
    const int draw = *game == kDuplaSena ? m_draw : 0;
    TInfoJogo info;
    info.Load(*game, draw);
    const CheckGame shape = CheckGame::of(info);
    std::vector<std::string> bets = CmdCheck::readLines(pathFromUtf8(m_bets));
    CheckInputError betError;
    if (!CheckInput::apostas(shape, bets, betError)) {
        io.err << "simulate: " << betError.mensagem << '\n';
        return 2;
    }
    std::vector<std::string> draws;
    std::vector<int> numbers;
    int first = 0;
    if (!m_contests.empty()) {
        int last = 0;
        if (!parseRange(m_contests, first, last)) {
            io.err << "simulate: faixa de concursos inválida: " << m_contests << " (use A-B)\n";
            return 2;
        }
        TDBResultadoLoterias reader(
            *game, draw == 2 ? 2 : 1, dataFile("resultados\\base_dados_universal.vbd"));
        for (const TInfoSorteio& s : reader.ReadRange(first, last)) {
            if (s.concurso == 0)
                continue;
            draws.push_back(hasSpecialPart(*game) ? s.dezenas + " | " + s.extra : s.dezenas);
            numbers.push_back(s.concurso);
        }
        if (draws.empty()) {
            io.err << "simulate: Banco de resultados vazio: O banco de dados da " << gameName(*game)
                   << " está vazio. Atualize com \"vantrix-cli results update\".\n";
            return 1;
        }
    } else if (!m_drawsFile.empty()) {
        int lineNumber = 0;
        for (const std::string& line : CmdCheck::readLines(pathFromUtf8(m_drawsFile))) {
            ++lineNumber;
            if (trimBlanks(line).empty())
                continue;
            std::string erro;
            const std::optional<std::string> sorteio = CheckInput::resultado(shape, line, erro, true);
            if (!sorteio) {
                io.err << "simulate: a linha " << lineNumber << " de " << m_drawsFile << " não é um sorteio de "
                       << shape.nome << ". " << erro << '\n';
                return 2;
            }
            draws.push_back(*sorteio);
        }
    } else {
        Random rng;
        if (m_seed)
            rng.seed(*m_seed);
        std::vector<std::string> list;
        if (*game == kDiaDeSorte)
            list = loadTeamMonthList(dataFile("config\\mes_diasorte.cps"));
        else if (*game == kTimemania)
            list = loadTeamMonthList(dataFile("config\\times.cps"));
        const std::string pool = *game == kMilionaria ? normalizeLineSpecial(m_pool, true) : normalizeLine(m_pool, true);
        draws = sorteiosSimulados(*game, pool, m_numbers, m_random, rng, list, 0);
    }

    const TDadosPremio data = CmdCheck::prizeData(*game, draw);
    TPremiacaoCustomizada prizes;

    TOpcoesSimulacao op;
    op.jogo = *game;
    op.sorteio = draw == 2 ? 2 : 1;
    op.textoJogo = std::string(gameName(*game));
    op.data = m_date.empty() ? CmdCheck::today() : m_date;
    op.modo = *mode;
    op.alvo = m_target ? *m_target : data.premInicio;
    op.primeiro = first;
    op.threads = m_threads;

    for (const std::string& line :
        TRelatorioSimulacao::gerar(bets, std::move(draws), std::move(numbers), op, data, prizes))
        io.out << line << '\n';
    io.out.flush();
    return io.out ? 0 : 1;
}

} // namespace vtx::cli
