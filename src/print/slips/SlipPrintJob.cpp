#include "print/slips/SlipPrintJob.h"

#include "core/betline/BetLine.h"
#include "core/betline/TDezenasEspeciais.h"
#include "core/catalog/Games.h"
#include "core/progress/Progress.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCase.h"
#include "core/text/TextCodec.h"
#include "engine/checking/CheckingRules.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vtx {

namespace {

std::string numbersPart(std::string_view line)
{
    TDezenasDefault d;
    TDezenasEspeciais::split(line, "|", d);
    return d.dezenas;
}

std::string specialPart(std::string_view line)
{
    TDezenasDefault d;
    TDezenasEspeciais::split(line, "|", d);
    return d.especial;
}

std::string twoDigits(int n)
{
    return zeroPad(std::to_string(n), 2);
}

} // namespace

std::optional<SlipRefusal> SlipPrintJob::validarOpcoes(const SlipRunInput& in)
{
    const std::string firstLine = in.linhas.empty() ? std::string() : in.linhas.front();
    const int firstCount = tokenCount(numbersPart(firstLine));
    if (in.habilitarCota.find(std::to_string(in.layout.posicao)) != std::string::npos
        && in.posicaoTeimosinha > 0 && in.posicaoCota > 0)
        return SlipRefusal { "Teimosinha não permitido",
            "Não é permitido a escolha de teimosinha caso a opção cota de bolão esteja selecionada !" };
    if (in.layout.dzMax != 0 && in.layout.dzMax < firstCount)
        return SlipRefusal { "Template Impressão",
            "Este template de jogo só aceita no máximo " + std::to_string(in.layout.dzMax) + " dezenas" };
    return std::nullopt;
}

std::optional<SlipRefusal> SlipPrintJob::validar(const SlipRunInput& in)
{
    if (auto refusal = validarOpcoes(in))
        return refusal;
    const std::string firstLine = in.linhas.empty() ? std::string() : in.linhas.front();
    const int firstCount = tokenCount(numbersPart(firstLine));
    if (in.jogo == kQuina && in.layout.indice <= 5 && firstCount > 7)
        return SlipRefusal { "Modelo Não Compatível",
            "O template escolhido não é compatível com a quantidade de dezenas escolhidas" };
    if (in.origem.empty())
        return SlipRefusal { "Defina um tipo de jogo", "Defina um tipo de jogo para ser imprimido!" };
    if (in.origem.find('[') == std::string::npos) {
        std::error_code ec;
        if (!std::filesystem::exists(pathFromUtf8(in.origem), ec))
            return SlipRefusal { "Arquivo Inexistente", "O arquivo mencionado não existe!" };
    }
    if (in.fim < in.inicio)
        return SlipRefusal { "Inicio maior que fim",
            "A quantidade de cartões do inicio e maior do que o fim. Por favor verifique." };
    if (in.jogo == kTimemania && specialPart(firstLine).empty())
        return SlipRefusal { "Definição de Time",
            "É necessário definir um time para realizar a impressão nas linhas dos jogos. Para isso, use o "
            "comando Editar - Gerar Times/Mês no jogo de origem" };
    if (in.jogo == kDiaDeSorte && specialPart(firstLine).empty())
        return SlipRefusal { "Definição de Mês",
            "É necessário definir um mês para realizar a impressão nas linhas dos jogos. Para isso, use o "
            "comando Editar - Gerar Times/Mês no jogo de origem" };
    if (in.fim > int(in.linhas.size()))
        return SlipRefusal { "Cartão Fim Maior",
            "O cartão fim mencionado é maior do que o carregado na impressão!" };
    return std::nullopt;
}

int SlipPrintJob::apostasPorCartao(int jogo, int qtdeGrupo)
{
    if (jogo == kLotomania || jogo == kTimemania || jogo == kSuperSete)
        return 1;
    const int maxSlots = jogo == kMilionaria ? 4 : 3;
    return std::clamp(qtdeGrupo, 1, maxSlots);
}

std::vector<SlipCard> SlipPrintJob::montarCartoes(int jogo, const std::vector<std::string>& linhas,
    int inicio, int fim, int porCartao, TipoPapel papel, std::string_view rodape,
    const std::vector<std::string>& times, const std::vector<std::string>& meses, Progress* progress)
{
    std::vector<SlipCard> cards;
    const int first = std::max(1, inicio);
    const int last = std::min(fim, int(linhas.size()));
    porCartao = std::max(1, porCartao);
    if (progress) {
        progress->reset();
        progress->begin(std::max(0, last - first + 1));
    }

    SlipCard card;
    std::string title;
    for (int n = first; n <= last; ++n) {
        const std::string& line = linhas[std::size_t(n - 1)];
        if (papel == TipoPapel::PapelA4) {
            if (!title.empty())
                title += '\n';
            title += "Cartão: " + std::to_string(n) + " - " + line;
        } else {
            title += porCartao == 1 ? twoDigits(n) : twoDigits(n) + " ";
        }

        const std::size_t slot = std::size_t(card.ocupados);
        switch (jogo) {
        case kDiaDeSorte: {
            TDezenasDiaSorte d;
            TDezenasEspeciais::split(line, "|", d);
            card.dz[slot] = d.dezenas;
            if (slot < card.mes.size())
                card.mes[slot] = TDezenasEspeciais::nameIndex(meses, d.mes);
            break;
        }
        case kMilionaria: {
            TDezenasMilionaria d;
            TDezenasEspeciais::split(line, "|", d);
            card.dz[slot] = d.dezenas;
            card.trevo[slot] = "0" + d.trevos;
            break;
        }
        case kTimemania: {
            TDezenasTimeMania d;
            TDezenasEspeciais::split(line, "|", d);
            card.dz[slot] = d.dezenas;
            card.timeCoracao = TDezenasEspeciais::nameIndex(times, d.time);
            break;
        }
        case kSuperSete:
            card.dz[slot] = numbersPart(line);
            break;
        default:
            card.dz[slot] = line;
            break;
        }
        ++card.ocupados;

        if (card.ocupados == porCartao || n == last) {
            card.titulo = title + std::string(rodape);
            cards.push_back(std::move(card));
            card = SlipCard {};
            title.clear();
        }
        if (progress) {
            progress->step(n - first + 1);
            if (progress->cancelled())
                break;
        }
    }
    return cards;
}

std::vector<SlipCard> SlipPrintJob::cartoesSurpresinha(int c)
{
    return std::vector<SlipCard>(std::size_t(std::max(0, c)));
}

std::string SlipPrintJob::rodape(std::string_view textoRodape)
{
    if (!textoRodape.empty())
        return "\n" + std::string(textoRodape);
    return "\nVantrix Studio - " + std::string(checking::kSite);
}

std::pair<std::string, std::string> SlipPrintJob::digitosCota(int cota)
{
    if (cota >= 100)
        return { "maximo", "" };
    const std::string dezenas = cota < 10 ? "-1" : std::to_string(cota / 10);
    const std::string unidade = cota <= 0 ? "-1" : std::to_string(cota % 10);
    return { dezenas, unidade };
}

SlipVariables SlipPrintJob::variaveis(int jogo, const TLayoutImpressao& layout, TipoPapel papel, int nSp,
    int nTm, int cota, bool apostaEspelho, int nTime, bool economica)
{
    SlipVariables v;
    if (papel == TipoPapel::VolanteCef) {
        v.topo = layout.topo;
        v.esquerda = layout.esquerda;
    }
    v.economica = economica;
    const bool withOptions = jogo != kMilionaria;
    const bool withQuota = jogo != kLotomania;
    if (withOptions) {
        v.nSp = std::max(0, nSp);
        v.nTm = std::max(0, nTm);
    }
    if (withQuota) {
        v.cota = std::max(0, cota);
        std::tie(v.cotaDezenas, v.cotaUnidade) = digitosCota(v.cota);
        // The Timemania card has no tens box for quotas.
        if (jogo == kTimemania)
            v.cotaDezenas = "-1";
    }
    if (jogo == kLotomania)
        v.apostaEspelho = apostaEspelho;
    if (jogo == kTimemania)
        v.nTime = std::max(0, nTime);
    return v;
}

std::string SlipPrintJob::nomeArquivoPdf(int jogo)
{
    std::string text(gameName(jogo));
    for (const auto& entry : selectorEntries("impressao_cartoes"))
        if (gameNumberOfText(entry) == jogo) {
            text = entry;
            break;
        }
    std::string name = toLowerPt(stripAccents(text));
    std::replace(name.begin(), name.end(), ' ', '_');
    return "impressao_jogo_" + name;
}

std::vector<std::string> SlipPrintJob::lerLinhas(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível ler o arquivo " + pathToUtf8(file));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = decodeTextFile(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = trimBlanks(std::string_view(text).substr(start, end - start));
        if (!line.empty())
            lines.emplace_back(line);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace vtx
