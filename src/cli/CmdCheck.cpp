#include "cli/CmdCheck.h"

#include "cli/CliCoreApp.h"

#include "cli/CliMessages.h"
#include "cli/CliValidators.h"
#include "core/betline/BetLine.h"
#include "core/catalog/GameNames.h"
#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "engine/checking/BetFileReader.h"
#include "engine/checking/CheckInput.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/TPremiacaoCustomizada.h"
#include "engine/checking/TRelatorioConferencia.h"
#include "store/db/Database.h"
#include "store/results/PrizeEstimates.h"

#include <QCoreApplication>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace vtx::cli {

namespace {

bool validMonthOrTeamGame(int game)
{
    return game == kDiaDeSorte || game == kTimemania;
}

} // namespace

CmdCheck::CmdCheck(CLI::App& parent)
    : m_command(parent.add_subcommand("check", "Confere um arquivo de jogos com um resultado (Conferência)"))
{
    usePortugueseHelp(*m_command);
    m_command->add_option("-g,--game", m_game, "Jogo: \"Mega Sena\", \"Quina\", ... ou o número 0..9")
        ->type_name("JOGO")
        ->required();
    m_command->add_option("-r,--result", m_result, "Dezenas sorteadas (+Milionária: \"dezenas | trevos\")")
        ->type_name("DEZENAS")
        ->required();
    auto* drawOption = m_command->add_option("--draw", m_draw, "Dupla Sena: 1º ou 2º sorteio (padrão 1)")
                           ->type_name("1|2")
                           ->check(integerBetween(1, 2));
    m_command
        ->add_option("--result2", m_result2,
            "Dupla Sena: dezenas do 2º sorteio; confere os dois sorteios de uma vez (--result é o 1º) e "
            "conta o custo das apostas uma só vez")
        ->type_name("DEZENAS")
        ->excludes(drawOption);
    m_command->add_option("-m,--mode", m_mode, "Tipo de busca: =, <, <=, >, >= (padrão >=)")
        ->type_name("MODO");
    m_command->add_option("-t,--target", m_target, "Pontos da busca, 1..99 (padrão: prem_inicio do jogo)")
        ->type_name("T")
        ->check(integerBetween(1, 99));
    auto* month = m_command->add_option("--month", m_month, "Dia de Sorte: o Mês de Sorte")->type_name("MES");
    auto* team = m_command->add_option("--team", m_team, "Timemania: o Time do Coração")->type_name("TIME");
    month->excludes(team);
    m_command->add_flag("--show-lines", m_showLines, "Incluir dezenas cartelas premiadas");
    m_command
        ->add_option("--tickets", m_tickets,
            "Incluir Localização dos Bilhetes com N jogos por bilhete, 1..4 (inclui as dezenas)")
        ->type_name("N")
        ->check(integerBetween(1, 4));
    m_command->add_option("--date", m_date, "Data do relatório, dd/mm/aaaa (padrão: hoje)")
        ->type_name("DATA");
    m_command->add_option("BETS", m_bets, "Arquivo de jogos (.txt)")->type_name("ARQUIVO")->required();
}

std::optional<int> CmdCheck::parseGame(const std::string& text)
{
    return gameOfAnyName(text);
}

std::vector<std::string> CmdCheck::readLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("não foi possível ler " + pathToUtf8(file));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = decodeTextFile(bytes);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

TDadosPremio CmdCheck::prizeData(int game, int draw)
{
    TInfoJogo info;
    info.Load(game, draw);
    TTabelaPremios table {};
    if (game != kPersonalizado) {
        const QString name = QStringLiteral("vantrix_cli_checking");
        {
            QSqlDatabase db = Database::openFile(name, dataFile("resultados\\base_dados_universal.vbd"));
            table = PrizeEstimates::Compute(db, info, info.mediaRateio);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    return TDadosPremio::deJogo(info, table);
}

std::string CmdCheck::today()
{
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm {};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d/%m/%Y", &tm);
    return buf;
}

int CmdCheck::execute(CliIo& io) const
{
    const std::optional<int> game = parseGame(m_game);
    if (!game) {
        io.err << "check: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    const std::optional<int> mode = checking::modoDeTexto(m_mode);
    if (!mode) {
        io.err << "check: tipo de busca inválido: " << m_mode << " (use =, <, <=, > ou >=)\n";
        return 2;
    }
    if (trimBlanks(m_result).empty()) {
        io.err << "check: Dezenas não selecionadas: Informe as dezenas para inicar o processo\n";
        return 2;
    }
    if (*game == kDiaDeSorte && m_month.empty()) {
        io.err << "check: Definição de Mês de Sorte: É necessário definir um Mês de Sorte para esta operação "
                  "(--month)\n";
        return 2;
    }
    if (*game == kTimemania && m_team.empty()) {
        io.err << "check: Definição de Time do Coração: É necessário definir um Time do Coração para esta "
                  "operação (--team)\n";
        return 2;
    }

    CliCoreApp app;
    // Read as the check goes (a file of any size takes the same memory): one pass learns the
    // encoding, one refuses a file with a line that is no bet before anything is reported, one checks.
    BetFileReader bets(pathFromUtf8(m_bets));
    TInfoJogo info;
    info.Load(*game, *game == kDuplaSena ? m_draw : 0);
    const CheckGame shape = CheckGame::of(info);
    std::string erro;
    const std::optional<std::string> result = CheckInput::resultado(shape, m_result, erro);
    if (!result) {
        io.err << "check: " << erro << '\n';
        return 2;
    }
    {
        std::string line;
        std::string falha;
        for (std::int64_t n = 1; bets.next(line); ++n)
            if (!trimBlanks(line).empty() && !CheckInput::aposta(shape, line, falha)) {
                io.err << "check: " << CheckInput::erroLinha(shape, n, line, falha) << '\n';
                return 2;
            }
    }
    // Lines in the normal form; blank lines stay blank (they cost nothing).
    FonteCartelas fonte;
    fonte.total = bets.lines();
    fonte.reiniciar = [&bets] { bets.restart(); };
    fonte.proxima = [&bets, &shape](std::string& line) {
        if (!bets.next(line))
            return false;
        std::string falha;
        const std::optional<std::string> normal
            = trimBlanks(line).empty() ? std::nullopt : CheckInput::aposta(shape, line, falha);
        line = normal ? *normal : std::string();
        return true;
    };
    const bool bothDraws = !m_result2.empty();
    if (bothDraws && *game != kDuplaSena) {
        io.err << "check: --result2 é só da Dupla Sena\n";
        return 2;
    }
    std::optional<std::string> result2;
    if (bothDraws) {
        result2 = CheckInput::resultado(shape, m_result2, erro);
        if (!result2) {
            io.err << "check: 2º sorteio: " << erro << '\n';
            return 2;
        }
    }
    const TDadosPremio data = prizeData(*game, *game == kDuplaSena ? (bothDraws ? 1 : m_draw) : 0);
    TPremiacaoCustomizada prizes;

    TOpcoesConferencia op;
    op.jogo = *game;
    op.textoJogo = std::string(gameName(*game));
    op.data = m_date.empty() ? today() : m_date;
    op.modo = *mode;
    op.alvo = m_target ? *m_target : data.premInicio;
    op.resultado = *result;
    if (validMonthOrTeamGame(*game))
        op.timeMes = *game == kDiaDeSorte ? m_month : m_team;
    op.incluirDezenas = m_showLines || m_tickets > 0;
    op.incluirBilhetes = m_tickets > 0;
    op.jogosBilhete = m_tickets > 0 ? m_tickets : 1;

    const std::vector<std::string> report = bothDraws
        ? TRelatorioConferencia::gerarDuplaSena(fonte, op, *result2, data, prizeData(*game, 2), prizes)
        : TRelatorioConferencia::gerar(fonte, op, data, prizes);
    for (const std::string& line : report)
        io.out << line << '\n';
    io.out.flush();
    if (!io.out) {
        io.err << "check: não foi possível escrever o relatório (disco cheio ou saída fechada).\n";
        return 1;
    }
    return 0;
}

} // namespace vtx::cli
