#include "cli/CmdPrint.h"

#include "cli/CliMessages.h"
#include "core/betline/BetLine.h"
#include "core/catalog/GameNames.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "print/listings/CheckMarksDocument.h"
#include "print/listings/ListingDocument.h"
#include "print/slips/SlipPrintJob.h"
#include "print/slips/SlipRenderer.h"
#include "print/slips/SlipTemplate.h"
#include "print/slips/TConfigImpressaoCartao.h"

#include <QGuiApplication>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace vtx::cli {

namespace {

// Fonts and PDF painting need a GUI application; the command line has no display, so the
// offscreen platform is used unless the caller chose one.
std::unique_ptr<QGuiApplication> guiApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vantrix-cli";
    static char* argv[] = { name, nullptr };
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<int> printGameOf(const std::string& text)
{
    const std::optional<int> game = gameOfAnyName(text);
    if (game && *game == kPersonalizado)
        return std::nullopt;
    return game;
}

} // namespace

CmdPrint::CmdPrint(CLI::App& parent)
{
    m_command = parent.add_subcommand("print", "Imprime cartões e listagens em arquivos PDF");
    usePortugueseHelp(*m_command);
    m_command->require_subcommand(1);

    m_slips = m_command->add_subcommand("slips", "Marca as apostas de um arquivo nos volantes do jogo (PDF)");
    usePortugueseHelp(*m_slips);
    m_slips->add_option("--game", m_game, "Jogo (\"Mega Sena\", megasena, ...)")->required();
    m_slips->add_option("--from", m_from, "Primeira linha impressa (1 = primeira)");
    m_slips->add_option("--to", m_to, "Última linha impressa (padrão: a última do arquivo)");
    m_slips->add_option("--paper", m_paper, "Tipo de papel: cef (Volantes CEF) ou a4 (Papel A4)")
        ->check(CLI::IsMember({ "cef", "a4" }));
    m_slips->add_option("--layout", m_layout, "Posição do layout na lista do jogo (padrão: o layout padrão)");
    m_slips->add_option("--surpresinha", m_surpresinha, "Posição da opção Surpresinha (0: nenhuma)");
    m_slips->add_option("--teimosinha", m_teimosinha, "Posição da opção Teimosinha (0: nenhuma)");
    m_slips->add_option("--cota", m_cota, "Cotas de bolão (0: sem bolão)");
    m_slips->add_flag("--espelho", m_espelho, "Aposta Espelho Lotomania");
    m_slips->add_flag("--economica", m_economica, "Preenchimento econômico");
    m_slips->add_option("-o,--output", m_output, "Arquivo PDF gerado")->required();
    m_slips->add_option("--cards", m_cards, "Surpresinha: quantidade de cartões")->check(CLI::Range(1, 999));
    m_slips->add_option("--numbers", m_numbers, "Surpresinha: quantidade de números de cada cartão");
    m_slips->add_option("BETS", m_input, "Arquivo de apostas (.txt)");

    m_listing = m_command->add_subcommand(
        "listing", "Folha de jogos: as linhas de um arquivo com cabeçalho e rodapé (PDF)");
    usePortugueseHelp(*m_listing);
    m_listing->add_option("--title", m_title, "Título da impressão");
    m_listing->add_option("-o,--output", m_output, "Arquivo PDF gerado")->required();
    m_listing->add_option("FILE", m_input, "Arquivo de texto")->required();

    m_marks = m_command->add_subcommand("marks", "PDF com marcações de conferência das linhas de um arquivo");
    usePortugueseHelp(*m_marks);
    m_marks->add_option("--drawn", m_drawn, "Dezenas sorteadas com dois algarismos (XX XX)");
    m_marks->add_option("--title", m_title, "Título da conferência");
    m_marks->add_option("--min", m_minimum, "Marcar cartões com pontos maior ou igual");
    m_marks->add_option(
        "-o,--output", m_output, "Arquivo PDF (padrão: o arquivo de texto com extensão .pdf)");
    m_marks->add_option("FILE", m_input, "Arquivo de jogos (.txt)")->required();
}

int CmdPrint::execute(CliIo& io) const
{
    if (m_slips->parsed())
        return runSlips(io);
    if (m_marks->parsed())
        return runMarks(io);
    return runListing(io);
}

int CmdPrint::runSlips(CliIo& io) const
{
    const std::optional<int> game = printGameOf(m_game);
    if (!game) {
        io.err << "print slips: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    const int jogo = *game;
    const auto iniFile = TConfigImpressaoCartao::arquivoPadrao();
    const int position = m_layout >= 0 ? m_layout
                                       : std::max(0,
                                           TConfigImpressaoCartao::posicaoDoIndice(iniFile, jogo,
                                               TConfigImpressaoCartao::LayoutPadrao(iniFile, jogo)));
    const TLayoutImpressao layout = TConfigImpressaoCartao::LerLayout(iniFile, jogo, position);
    if (layout.nome.empty()) {
        io.err << "print slips: o jogo não tem o layout " << position << " em " << pathToUtf8(iniFile)
               << '\n';
        return 1;
    }

    const std::filesystem::path input = pathFromUtf8(m_input);
    std::error_code ec;
    const std::vector<std::string> lines = !m_input.empty() && std::filesystem::exists(input, ec)
        ? SlipPrintJob::lerLinhas(input)
        : std::vector<std::string> {};
    SlipRunInput run;
    run.jogo = jogo;
    run.linhas = lines;
    run.inicio = m_from > 0 ? m_from : 1;
    run.fim = m_to > 0 ? m_to : int(lines.size());
    run.origem = m_input;
    run.layout = layout;
    run.habilitarCota
        = TVTXINI(iniFile).ReadString(TConfigImpressaoCartao::secao(jogo), "habilitar_cota", "-1");
    run.posicaoSurpresinha = m_surpresinha;
    run.posicaoTeimosinha = m_teimosinha;
    run.posicaoCota = m_cota;
    const bool surpresinha = m_surpresinha > 0 && jogo != kMilionaria;
    if (const auto refusal = surpresinha ? SlipPrintJob::validarOpcoes(run) : SlipPrintJob::validar(run)) {
        io.err << "print slips: " << refusal->titulo << ": " << refusal->texto << '\n';
        return 1;
    }

    const TipoPapel papel = m_paper == "a4" ? TipoPapel::PapelA4 : TipoPapel::VolanteCef;
    const std::string tplName
        = papel == TipoPapel::PapelA4 ? layout.templates.papelA4 : layout.templates.volanteCef;
    const SlipTemplate tpl = SlipTemplate::carregar(dataFile("Impressao\\" + tplName));

    // Club and month boxes follow the installed lists, without the selectors' "Aleatório".
    const std::vector<std::string> names = SlipPrintJob::nomesEspeciais(jogo);
    const std::vector<std::string> teams = jogo == kTimemania ? names : std::vector<std::string> {};
    const std::vector<std::string> months = jogo == kDiaDeSorte ? names : std::vector<std::string> {};
    const int surpresinhaNumbers = m_numbers > 0
        ? m_numbers
        : [&] {
              const auto counts = SlipPrintJob::quantidadesAceitas(jogo, tpl, layout.dzMax);
              return counts.empty() ? gameRules(jogo).minBet : counts.front();
          }();
    const auto refusal = surpresinha
        ? SlipPrintJob::validarSurpresinha(jogo, tpl, layout.dzMax, surpresinhaNumbers)
        : SlipPrintJob::validarLinhas(run, tpl, teams, months);
    if (refusal) {
        io.err << "print slips: " << refusal->titulo << ": " << refusal->texto << '\n';
        return 1;
    }
    const std::string footer = SlipPrintJob::rodape(
        TVTXINI(dataFile("config\\config.ini")).ReadString("config", "texto_rodape", ""));
    const int perCard = SlipPrintJob::apostasPorCartao(jogo, layout.qtdeGrupo);
    const std::vector<SlipCard> cards = surpresinha ? SlipPrintJob::cartoesSurpresinha(m_cards)
                                                    : SlipPrintJob::montarCartoes(jogo, lines, run.inicio,
                                                        run.fim, perCard, papel, footer, teams, months);

    SlipVariables vars = SlipPrintJob::variaveis(
        jogo, layout, papel, m_surpresinha, m_teimosinha, m_cota, m_espelho, 0, m_economica);
    if (surpresinha)
        vars.jogoQtde = surpresinhaNumbers;
    auto app = guiApplication();
    SlipRenderer renderer(tpl, jogo, papel, vars);
    renderer.setTimes(teams);
    QString error;
    if (!renderer.writePdf(pathFromUtf8(m_output), cards,
            QString::fromStdString(SlipPrintJob::nomeArquivoPdf(jogo)), &error)) {
        io.err << "print slips: " << error.toStdString() << '\n';
        return 1;
    }
    io.out << cards.size() << " cartões\n";
    return 0;
}

int CmdPrint::runListing(CliIo& io) const
{
    const std::filesystem::path input = pathFromUtf8(m_input);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(input, ec)) {
        io.err << "print listing: Arquivo Inexistente: O arquivo mencionado não existe!\n";
        return 1;
    }
    auto app = guiApplication();
    ListingDocument doc(ListingDocument::lerArquivo(input),
        m_title.empty() ? ListingDocument::kTituloPadrao : QString::fromStdString(m_title));
    QString error;
    if (!doc.writePdf(pathFromUtf8(m_output), &error)) {
        io.err << "print listing: " << error.toStdString() << '\n';
        return 1;
    }
    io.out << doc.lineCount() << " linhas\n";
    return 0;
}

int CmdPrint::runMarks(CliIo& io) const
{
    if (trimBlanks(m_drawn).empty() || trimBlanks(m_title).empty() || trimBlanks(m_minimum).empty()) {
        io.err << "print marks: Preencha Corretamente: O(s) campo(s) em vermelho devem ser preeenchido(s)!\n";
        return 1;
    }
    int minimum = 0;
    try {
        std::size_t used = 0;
        minimum = std::stoi(m_minimum, &used);
        if (used != m_minimum.size())
            throw std::invalid_argument(m_minimum);
    } catch (const std::exception&) {
        io.err << "print marks: '" << m_minimum << "' is not a valid integer value\n";
        return 2;
    }
    const std::filesystem::path input = pathFromUtf8(m_input);
    CheckMarksInput in;
    in.linhas = ListingDocument::lerArquivo(input);
    in.sorteadas = m_drawn;
    in.titulo = m_title;
    in.minimo = minimum;
    auto app = guiApplication();
    const auto doc = CheckMarksDocument::montar(in);
    const std::filesystem::path output
        = m_output.empty() ? CheckMarksDocument::arquivoPdf(input) : pathFromUtf8(m_output);
    QString error;
    if (!doc || !doc->writePdf(output, &error)) {
        io.err << "print marks: " << error.toStdString() << '\n';
        return 1;
    }
    io.out << doc->marcados() << " cartões marcados: " << pathToUtf8(output) << '\n';
    return 0;
}

} // namespace vtx::cli
