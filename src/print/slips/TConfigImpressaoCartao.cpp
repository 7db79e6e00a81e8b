#include "print/slips/TConfigImpressaoCartao.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "core/text/TextCase.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace vtx {

namespace {

constexpr std::array<std::string_view, 9> kSecoes { "Mega Sena", "Quina", "Dupla Sena", "Lotomania",
    "Lotofácil", "TimeMania", "Dia de Sorte", "Super Sete", "Milionária" };

std::vector<std::string> splitNonEmpty(std::string_view text, std::string_view sep)
{
    std::vector<std::string> pieces;
    splitText(text, sep, pieces);
    std::vector<std::string> out;
    for (auto& p : pieces)
        if (!p.empty())
            out.push_back(std::move(p));
    return out;
}

int toInt(std::string_view text)
{
    const std::string_view t = trimBlanks(text);
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

std::vector<std::string> ordem(const TVTXINI& ini, const std::string& sec)
{
    if (!ini.ValueExists(sec, "ordem_visualizacao"))
        return {};
    std::vector<std::string> items;
    splitText(ini.ReadString(sec, "ordem_visualizacao", ""), "|", items);
    return items;
}

} // namespace

std::filesystem::path TConfigImpressaoCartao::arquivoPadrao()
{
    return dataFile("config\\informacao_impressao.ini");
}

std::string TConfigImpressaoCartao::secao(int jogo)
{
    if (jogo < 0 || jogo >= int(kSecoes.size()))
        return {};
    return std::string(kSecoes[std::size_t(jogo)]);
}

int TConfigImpressaoCartao::codigoJogo(std::string_view texto)
{
    const std::optional<int> jogo = gameNumberOfText(texto);
    if (!jogo || *jogo == kPersonalizado)
        return 0;
    return *jogo;
}

int TConfigImpressaoCartao::indiceDaPosicao(const std::filesystem::path& file, int jogo, int posicao)
{
    const TVTXINI ini(file);
    const std::vector<std::string> items = ordem(ini, secao(jogo));
    if (items.empty())
        return posicao;
    if (posicao < 0 || posicao >= int(items.size()))
        return -1;
    return toInt(items[std::size_t(posicao)]);
}

int TConfigImpressaoCartao::posicaoDoIndice(const std::filesystem::path& file, int jogo, int indice)
{
    const TVTXINI ini(file);
    const std::string sec = secao(jogo);
    if (!ini.ValueExists(sec, "ordem_visualizacao"))
        return indice;
    const std::vector<std::string> items = ordem(ini, sec);
    const std::string text = std::to_string(indice);
    for (std::size_t p = 0; p < items.size(); ++p)
        if (trimBlanks(items[p]) == text)
            return int(p);
    return -1;
}

TLayoutImpressao TConfigImpressaoCartao::LerLayout(const std::filesystem::path& file, int jogo, int posicao)
{
    const TVTXINI ini(file);
    const std::string sec = secao(jogo);
    const std::vector<std::string> nomes = splitNonEmpty(ini.ReadString(sec, "layout", ""), ";");
    const int i = indiceDaPosicao(file, jogo, posicao);
    const std::string s = std::to_string(i);

    TLayoutImpressao l;
    l.indice = i;
    l.posicao = posicao;
    if (i >= 0 && i < int(nomes.size()))
        l.nome = nomes[std::size_t(i)];
    l.topo = ini.ReadFloat(sec, "topo_" + s, 0);
    l.esquerda = ini.ReadFloat(sec, "esquerda_" + s, 0);
    l.escalaX = ini.ReadFloat(sec, "escala_x_" + s, 1);
    l.escalaY = ini.ReadFloat(sec, "escala_y_" + s, 1);
    if (!(l.escalaX > 0.5 && l.escalaX < 1.5))
        l.escalaX = 1;
    if (!(l.escalaY > 0.5 && l.escalaY < 1.5))
        l.escalaY = 1;
    l.templates.volanteCef = ini.ReadString(sec, "0_" + s, "");
    l.templates.papelA4 = ini.ReadString(sec, "1_" + s, "");
    l.qtdeGrupo = ini.ReadInteger(sec, "qtde_grupo_" + s, 0);
    l.dzMax = ini.ReadInteger(sec, "dz_max_" + s, 0);

    if (ini.ValueExists(sec, "total_cota_" + s)) {
        l.totalCota = ini.ReadInteger(sec, "total_cota_" + s, 0);
        l.cotaHabilitada = true;
    } else {
        for (const auto& item : splitNonEmpty(ini.ReadString(sec, "habilitar_cota", ""), ";"))
            if (trimBlanks(item) == s) {
                l.totalCota = ini.ReadInteger(sec, "total_cota", 0);
                l.cotaHabilitada = true;
                break;
            }
    }
    if (l.cotaHabilitada) {
        if (ini.ValueExists(sec, "cota_limitada")) {
            l.listaCota.push_back("0");
            const int fim = ini.ReadInteger(sec, "cota_fim", 1);
            for (int c = ini.ReadInteger(sec, "cota_inicial", 1); c <= fim; ++c)
                l.listaCota.push_back(std::to_string(c));
        } else {
            for (int c = 0; c <= l.totalCota; ++c)
                l.listaCota.push_back(std::to_string(c));
            if (l.listaCota.empty())
                l.listaCota.push_back("0");
        }
    } else {
        l.totalCota = 0;
    }
    l.surpresinha = splitNonEmpty(ini.ReadString(sec, "surpresinha_" + s, ""), ";");
    l.teimosinha = splitNonEmpty(ini.ReadString(sec, "teimosinha_" + s, ""), ";");
    return l;
}

TListaLayoutImpressao TConfigImpressaoCartao::ListarLayouts(const std::filesystem::path& file, int jogo)
{
    const TVTXINI ini(file);
    const std::size_t count = splitNonEmpty(ini.ReadString(secao(jogo), "layout", ""), ";").size();
    TListaLayoutImpressao lista;
    for (std::size_t i = 0; i < count; ++i) {
        const int p = posicaoDoIndice(file, jogo, int(i));
        TLayoutImpressao l = LerLayout(file, jogo, p >= 0 ? p : int(i));
        l.indice = int(i);
        l.posicao = p;
        lista.push_back(std::move(l));
    }
    return lista;
}

std::vector<std::string> TConfigImpressaoCartao::NomesLayouts(const std::filesystem::path& file, int jogo)
{
    const TVTXINI ini(file);
    const std::string sec = secao(jogo);
    const std::vector<std::string> nomes = splitNonEmpty(ini.ReadString(sec, "layout", ""), ";");
    if (!ini.ValueExists(sec, "ordem_visualizacao"))
        return nomes;
    std::vector<std::string> out;
    for (const auto& item : ordem(ini, sec)) {
        const int i = toInt(item);
        if (i >= 0 && i < int(nomes.size()))
            out.push_back(nomes[std::size_t(i)]);
    }
    return out;
}

int TConfigImpressaoCartao::LayoutPadrao(const std::filesystem::path& file, int jogo)
{
    return TVTXINI(file).ReadInteger(secao(jogo), "default", -1);
}

void TConfigImpressaoCartao::SalvarLayoutPadrao(const std::filesystem::path& file, int jogo, int indice)
{
    TVTXINI(file).WriteInteger(secao(jogo), "default", indice);
}

void TConfigImpressaoCartao::SalvarMedidas(
    const std::filesystem::path& file, int jogo, int indice, double topo, double esquerda)
{
    TVTXINI ini(file);
    const std::string s = std::to_string(indice);
    ini.WriteFloat(secao(jogo), "topo_" + s, topo);
    ini.WriteFloat(secao(jogo), "esquerda_" + s, esquerda);
}

void TConfigImpressaoCartao::SalvarEscala(
    const std::filesystem::path& file, int jogo, int indice, double escalaX, double escalaY)
{
    TVTXINI ini(file);
    const std::string s = std::to_string(indice);
    ini.WriteFloat(secao(jogo), "escala_x_" + s, escalaX);
    ini.WriteFloat(secao(jogo), "escala_y_" + s, escalaY);
}

bool TConfigImpressaoCartao::A4Desabilitado(const std::filesystem::path& file, int jogo)
{
    return TVTXINI(file).ValueExists(secao(jogo), "desabilitar_a4");
}

} // namespace vtx
