/*
 * Supports the filter page with the catalogue of 21 filter kinds, the palette and operator names,
 * and the checks run before adding, listing or saving a filter. A filter list travels as text,
 * with entries joined by '|' and fields by ';'. FiltrosParaTexto writes this text and
 * TextoParaFiltros reads it back, passing each entry through Limitar so stored values stay within
 * each kind's ranges. Filter-list files keep the text under [Filtros] Selecao, and
 * ConverterFiltrosAntigos turns older per-filter workspace keys into the same form. Eliminar
 * applies the active filters to one bet line, and the batch file list is also built and serialized
 * here.
 */
#include "engine/filters/TFiltrosView.h"

#include "core/betline/BetLine.h"

#include "core/catalog/Games.h"
#include "core/settings/IniDocument.h"
#include "core/settings/IniValues.h"
#include "core/text/TextCase.h"
#include "engine/filters/FilterColor.h"
#include "engine/filters/TFiltro.h"
#include "engine/filters/TFiltroUtils.h"

#include <algorithm>

#include <charconv>
#include <cstdio>
#include <system_error>

namespace vtx {

namespace {

// Splits at every separator. With keepEmpty, "a;;b" gives a, "", b, so field positions hold;
// without it, the result is a, b, and leading, trailing or doubled separators add nothing. The
// views point into text, so text must outlive them.
std::vector<std::string_view> split(std::string_view text, char sep, bool keepEmpty)
{
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (true) {
        const std::size_t end = text.find(sep, pos);
        // When no separator remains, npos as the length takes the rest of the text.
        const std::string_view piece = text.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (keepEmpty || !piece.empty())
            parts.push_back(piece);
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    return parts;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// A leading '+' is removed first because from_chars does not accept it. The whole trimmed text
// must be a number, so "" and "12a" return false. For "12a", out is already set to 12 when false
// comes back.
bool readInt(std::string_view text, int& out)
{
    text = trimmed(text);
    if (text.empty())
        return false;
    if (text.front() == '+')
        text.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// One bad entry fails the whole list, as the message says. The index is zero-based and shown
// one-based.
FilterListParse reject(std::size_t index, std::string_view entry, std::string_view reason)
{
    FilterListParse r;
    r.ok = false;
    r.erro.titulo = "Filtros";
    // An entry of a megabyte is shown by its start, as bet lines are.
    std::string shown(entry.substr(0, 80));
    // A cut at 80 bytes can split a UTF-8 character. Trailing continuation bytes (10xxxxxx) are
    // removed, then a lead byte (11xxxxxx), so no partial character comes before the ellipsis.
    if (entry.size() > 80) {
        while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
            shown.pop_back();
        if (!shown.empty() && static_cast<unsigned char>(shown.back()) >= 0xC0)
            shown.pop_back();
        shown += "…";
    }
    r.erro.texto = "O filtro " + std::to_string(index + 1) + " da lista (\"" + shown + "\") é inválido: "
        + std::string(reason) + ". Nenhum filtro foi carregado.";
    r.erro.tipo = 4;
    return r;
}

} // namespace

// The first entry equals kCorFiltroPadrao, the colour an entry gets when the list text gives none.
const std::vector<std::uint32_t>& TFiltrosView::Paleta()
{
    static const std::vector<std::uint32_t> kPaleta { 0x00A8FFD3, 0x0093EAFF, 0x00E0C1FF, 0x00B062FF,
        0x00BFFFFF, 0x0065FCE6, 0x00FFB188, 0x009DAAFF, 0x0026E0FB, 0x0059FB5E, 0x00EDFB88, 0x00FF84FF };
    return kPaleta;
}

// Entry i names comparison code i+1. Operador 2 is "Menor que", 6 is "Diferente" and 7 is "Entre".
const std::vector<std::string>& TFiltrosView::Operadores()
{
    static const std::vector<std::string> kOperadores { "Igual (=)", "Menor que (<)", "Menor igual (=<)",
        "Maior que (>)", "Maior igual (=>)", "Diferente (<>)", "Entre" };
    return kOperadores;
}

// The catalogue is built anew on each call. Entry i has FiltroID i, so callers index it directly
// by a filter's Filtro number. The fields follow TFiltroItem's order: layout, name, id,
// description, info, HTML example and terms.
TFiltroLista TFiltrosView::Catalogo()
{
    return TFiltroLista {
        { 1, "Conjunto de Dezenas", 0,
            "Elimina se o conjunto de dezenas selecionadas correspondem ao conjunto desejado.", "dezenas",
            "<p><i>Ex: Se for informado 01 06 12, qualquer jogo com essas dezenas será eliminado.</i></p>",
            "dezenas, conjunto" },
        { 0, "Soma das Dezenas", 1, "Elimina se a soma das dezenas correspondem a configuração selecionada.",
            "total da soma", "<p><i>Ex: O jogo 04 07 15 23 33 45 60 tem como total a soma de 187.</i></p>",
            "somar, soma" },
        { 0, "Dezenas Sequenciais", 2,
            "Elimina se a sequência de dezenas correspondem a configuração desejada.", "total da sequência",
            "<p><i>Ex: O jogo 06 07 08 12 18 30 tem como total uma sequência de 3 (06,07,08).</i></p>",
            "sequência, intervalo, sequencia" },
        { 0, "Dezenas Pares", 3,
            "Elimina se a quantidade de dezenas do tipo par correspondem a configuração desejada.",
            "total de par(es)",
            "<p><i>Ex: O jogo 08 15 30 36 38 tem como total de 3 pares (30,36,38).</i></p>", "par, pares" },
        { 0, "Dezenas Ímpares", 4,
            "Elimina se a quantidade de dezenas do tipo ímpar correspondem a configuração desejada.",
            "total de ímpar(es)",
            "<p><i>Ex: O jogo 15 18 20 21 27 29 tem como total de 4 ímpares (15,21,27,29).</i></p>",
            "ímpar, ímpares, impar, impares" },
        { 0, "Casa Horizontal", 5,
            "Elimina se a quantidade de dezenas de casa horizontal correspondem a configuração desejada.",
            "total horizontal",
            "<p><i>Ex: Na Mega Sena na primeira linha de volante temos a sequência horizontal de 01 02 03 04 "
            "... 09.</i></p>",
            "casa, horizontal" },
        { 0, "Casa Vertical", 6,
            "Elimina se a quantidade de dezenas de casa vertical correspondem a configuração desejada.",
            "total vertical",
            "<p><i>Ex: Na Mega Sena na primeira coluna de volante temos a sequência vertical de 01 11 21 ... "
            "51.</i></p>",
            "casa, vertical" },
        { 0, "Base de Resultados", 7,
            "Elimina se a quantidade de dezenas for equivalente a configuração desejada referente a base de "
            "resultados do jogo selecionado.",
            "total de resultados",
            "<p><i>Ex: Cada concurso (sorteio) é verificado um a um com o seu jogo.</i></p>",
            "base, resultados, sorteio, concursos" },
        { 0, "Números Primos", 8,
            "Elimina se a quantidade de dezenas de números primos correspondem a configuração desejada.",
            "total de números primos",
            "<p><i>Ex: São dezenas maiores que 1 e que são divisíveis por 1 e ele mesmo. Nesse jogo 01 06 11 "
            "23 33 37 temos 3 números primos.</i></p>",
            "número, numero, primo, primos" },
        { 0, "Sequência de Fibonacci", 9,
            "Elimina se a quantidade de dezenas da teoria da sequência de Fibonacci correspondem a "
            "configuração desejada.",
            "total de números de fibonacci",
            "<p><i>Ex: São dezenas onde cada termo subsequente corresponde à soma dos dois anteriores. "
            "Maiores informações, <a href=\"#link_fibonacci\">clique aqui</a>.</i></p>",
            "sequencia, sequência, teoria, fibonacci" },
        { 0, "Números Inversos", 10,
            "Elimina se a quantidade de dezenas de números inversos correspondem a configuração desejada.",
            "total de números inversos",
            "<p><i>Ex: Num jogo do tipo 01 20 31 32 33 60, teremos o inverso 10 02 13 23 33 06, totalizando "
            "apenas 1 inverso.</i></p>",
            "invertido, inverso, números, numero, inverter, espelho" },
        { 2, "Múltiplos X", 11,
            "Elimina se a quantidade de múltiplos de um número correspondem a configuração desejada.",
            "múltiplos",
            "<p><i>Ex: São números que resultam da multiplicação por um número natural e que dividem um "
            "número restando zero. Entre 01 03 08 12 16 18 de múltiplos de 3, teremos um total de 3 "
            "(03,12,18).</i></p>",
            "multiplo, múltiplos, multiplos" },
        { 1, "Linha Regional", 12,
            "Elimina se a quantidade de linha regional equivaler a configuração desejada.", "linha região",
            "<p><i>Ex: A linha de região são as dezenas referente a cada layout do volante do jogo "
            "selecionado. Se a quantidade de pontos for igual em cada linha, o jogo é eliminado.</i></p>",
            "linha, região, regiao" },
        { 1, "Coluna Regional", 13,
            "Elimina se a quantidade de coluna regional equivaler a configuração desejada.", "coluna região",
            "<p><i>Ex: A coluna de região são as dezenas referente a cada layout do volante do jogo "
            "selecionado. Se a quantidade de pontos for igual em cada coluna, o jogo é eliminado.</i></p>",
            "coluna, região, regiao" },
        { 0, "Moldura", 14,
            "Elimina se quantidade de dezenas na moldura do cartão equivaler a configuração desejada.",
            "moldura cartão",
            "<p><i>Ex: A moldura corresponde as dezenas do volante que forma um retrato (linhas horizontais "
            "e verticais do canto).</i></p>",
            "moldura, cartão, canto" },
        { 1, "Linha Regional Invertida", 15,
            "Elimina se a quantidade de linha regional for diferente da configuração desejada.",
            "linha região invertida",
            "<p><i>Ex: A linha de região são as dezenas referente a cada layout do volante do jogo "
            "selecionado. Se a quantidade de pontos for diferente em cada linha, o jogo é eliminado.</i></p>",
            "linha, região, regiao, invertida" },
        { 1, "Coluna Regional Invertida", 16,
            "Elimina se a quantidade de coluna regional for diferente da configuração desejada.",
            "coluna região invertida",
            "<p><i>Ex: A coluna de região são as dezenas referente a cada layout do volante do jogo "
            "selecionado. Se a quantidade de pontos for diferente em cada coluna, o jogo é "
            "eliminado.</i></p>",
            "coluna, região, regiao, invertida" },
        { 0, "Repetidas do Concurso Anterior", 17,
            "Elimina se a quantidade de dezenas repetidas do último concurso da base de resultados "
            "corresponde a configuração desejada.",
            "total de repetidas",
            "<p><i>Ex: Na Lotofácil, se o último concurso sorteou 01 02 03 05 08 ... e o jogo tem 9 dessas "
            "dezenas, o total de repetidas é 9.</i></p>",
            "repetidas, repetir, anterior, último, ultimo, concurso" },
        { 2, "Dezenas Finais", 18,
            "Elimina se a quantidade de dezenas com o final escolhido corresponde a configuração desejada.",
            "dezenas com o final",
            "<p><i>Ex: No jogo 01 05 11 15 21 23 há 3 dezenas com o final 1 (01, 11, 21). O final (0 a 9) é "
            "informado no último campo.</i></p>",
            "final, finais, terminação, terminacao, dígito, digito" },
        { 0, "Linhas Vazias", 19,
            "Elimina se a quantidade de linhas do volante sem nenhuma dezena do jogo corresponde a "
            "configuração desejada.",
            "total de linhas vazias",
            "<p><i>Ex: Na Lotofácil o jogo 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 não tem dezenas nas "
            "linhas 4 e 5 do volante: 2 linhas vazias.</i></p>",
            "linha, linhas, vazia, vazias, volante" },
        { 0, "Colunas Vazias", 20,
            "Elimina se a quantidade de colunas do volante sem nenhuma dezena do jogo corresponde a "
            "configuração desejada.",
            "total de colunas vazias",
            "<p><i>Ex: Na Lotofácil o jogo 01 02 03 04 06 07 08 09 11 12 13 14 16 17 18 não tem dezenas na "
            "coluna 5 do volante: 1 coluna vazia.</i></p>",
            "coluna, colunas, vazia, vazias, volante" },
    };
}

// The lower-cased query is searched as a substring of the description and the terms, not of the
// name. For example, "impar" finds "Dezenas Ímpares" through its terms. Matches are moved out of
// the local copy, which is discarded afterwards.
TFiltroLista TFiltrosView::Buscar(std::string_view texto)
{
    TFiltroLista all = Catalogo();
    if (texto.empty())
        return all;
    const std::string wanted = toLowerPt(texto);
    TFiltroLista found;
    for (TFiltroItem& item : all)
        if (toLowerPt(item.Descricao).find(wanted) != std::string::npos
            || toLowerPt(item.Termos).find(wanted) != std::string::npos)
            found.push_back(std::move(item));
    return found;
}

// The starting value depends on the kind: empty numbers text for "Conjunto de Dezenas", 2 for
// "Dezenas Sequenciais" (the least value Limitar allows there), and 0 otherwise.
TFiltroInfo TFiltrosView::NovoFiltro(int filtro, std::uint32_t cor)
{
    TFiltroInfo f;
    f.Filtro = static_cast<std::uint8_t>(filtro);
    f.Operador = 1;
    f.Ativo = 1;
    f.Cor = cor;
    f.Valor = filtro == 0 ? "" : filtro == 2 ? "2" : "0";
    f.Item = 0;
    return f;
}

int TFiltrosView::ContarAtivos(const std::vector<TFiltroInfo>& filtros)
{
    int n = 0;
    for (const TFiltroInfo& f : filtros)
        if (f.Ativo != 0)
            ++n;
    return n;
}

// Incompatibility is checked before duplication, so for the custom game a card kind is refused
// even when it is already listed. nullopt means the filter may be added without asking.
std::optional<FilterMessage> TFiltrosView::ChecarAdicao(
    int filtro, int jogo, const std::vector<TFiltroInfo>& filtros)
{
    if (jogo == kPersonalizado && TFiltroUtils::FiltroDependenteCartao(filtro))
        return FilterMessage { "Filtros", "Esse filtro não é compatível com o tipo de jogo selecionado", 1 };
    for (const TFiltroInfo& f : filtros)
        if (f.Filtro == filtro)
            return FilterMessage { "Filtros", "Esse filtro já existe. Deseja adicionar de novo?", 2 };
    return std::nullopt;
}

// Checks run in order: a colour was chosen, a kind was chosen, and the colour differs from the
// last filter's. kSemCor counts as no colour. Only the last entry is compared, so a colour used
// earlier in the list passes.
std::optional<FilterMessage> TFiltrosView::ChecarListagem(
    std::optional<std::uint32_t> cor, std::optional<int> filtro, const std::vector<TFiltroInfo>& filtros)
{
    if (!cor || *cor == kSemCor)
        return FilterMessage { "Filtros", "Por favor selecione uma cor na paleta de cores abaixo", 1 };
    if (!filtro)
        return FilterMessage { "Filtros", "Por favor selecione um filtro na lista", 1 };
    if (!filtros.empty() && filtros.back().Cor == *cor)
        return FilterMessage { "Filtros",
            "O último filtro adicionado possui a mesma cor dessa seleção. Deseja repetir a cor?", 2 };
    return std::nullopt;
}

// For the custom game, every card-dependent filter is switched off and flagged as locked. For
// other games nothing changes and every flag is false. The result runs parallel to filtros.
std::vector<bool> TFiltrosView::AplicarTravas(std::vector<TFiltroInfo>& filtros, int jogo)
{
    std::vector<bool> locked(filtros.size(), false);
    if (jogo != kPersonalizado)
        return locked;
    for (std::size_t i = 0; i < filtros.size(); ++i)
        if (TFiltroUtils::FiltroDependenteCartao(filtros[i].Filtro)) {
            filtros[i].Ativo = 0;
            locked[i] = true;
        }
    return locked;
}

// Only an empty list is refused; a list whose filters are all inactive may still be saved.
std::optional<FilterMessage> TFiltrosView::ChecarSalvar(const std::vector<TFiltroInfo>& filtros)
{
    if (filtros.empty())
        return FilterMessage { "Filtros", "Não há filtros para serem salvos", 1 };
    return std::nullopt;
}

// A bet is eliminated as soon as one active filter's test is true, and later filters are not
// evaluated. With no active filters nothing is eliminated. Each filter's config is rebuilt from
// its TFiltroInfo for every line.
bool TFiltrosView::Eliminar(std::string_view linha, const std::vector<TFiltroInfo>& filtros,
    const TFiltroCasasHV& casas, int jogo, const TFiltroCJResultados& resultados)
{
    // Judged in the zero-filled form, as the compiled evaluator judges it.
    const std::string normal = normalizeLine(linha, false);
    for (const TFiltroInfo& f : filtros) {
        if (f.Ativo == 0)
            continue;
        if (TFiltro::Testar(f.Filtro, normal, TFiltroConfig::from(f), casas, jogo, resultados))
            return true;
    }
    return false;
}

// Each filter becomes filtro;ativo;operador;valor;cor;item. For example, an active "Soma das
// Dezenas" with operator 2 and value 150 gives "1;1;2;150;", then its colour text, then ";0".
// Valor is written exactly as stored.
std::string TFiltrosView::FiltrosParaTexto(const std::vector<TFiltroInfo>& filtros)
{
    std::string out;
    for (std::size_t i = 0; i < filtros.size(); ++i) {
        const TFiltroInfo& f = filtros[i];
        if (i > 0)
            out += '|';
        out += std::to_string(f.Filtro) + ';' + std::to_string(f.Ativo) + ';' + std::to_string(f.Operador)
            + ';' + f.Valor + ';' + FilterColor::toText(f.Cor) + ';' + std::to_string(f.Item);
        // The two range fields are added only when an end is set, so such entries have eight
        // fields instead of six.
        if (f.ConcursoDe != 0 || f.ConcursoAte != 0)
            out += ';' + std::to_string(f.ConcursoDe) + ';' + std::to_string(f.ConcursoAte);
    }
    return out;
}

// Brings one filter within the ranges its kind allows, whatever the source text held. A kind
// outside the catalogue is treated as layout 0.
void TFiltrosView::Limitar(TFiltroInfo& f, const TFiltroLista& catalogo)
{
    const int layout = f.Filtro < catalogo.size() ? catalogo[f.Filtro].Layout : 0;
    // Only "Base de Resultados" keeps a contest range. Both ends are clamped to 0..kMaiorConcurso,
    // and a reversed pair is swapped, so 500..100 becomes 100..500. An open end (0) is never
    // swapped.
    if (f.Filtro == kFiltroBaseResultados) {
        f.ConcursoDe = std::clamp(f.ConcursoDe, 0, kMaiorConcurso);
        f.ConcursoAte = std::clamp(f.ConcursoAte, 0, kMaiorConcurso);
        if (f.ConcursoDe > 0 && f.ConcursoAte > 0 && f.ConcursoDe > f.ConcursoAte)
            std::swap(f.ConcursoDe, f.ConcursoAte);
    } else {
        f.ConcursoDe = f.ConcursoAte = 0;
    }
    // Layout 1 leaves Valor as typed text. Only "Conjunto de Dezenas" keeps modes 8 and 9; every
    // other operator becomes kConjuntoTodas.
    if (layout == 1) {
        if (f.Filtro == kFiltroConjunto && f.Operador == kConjuntoAoMenos) {
            // The item range is 1..99 for mode 8; mode 9 and the remaining cases clear Item.
            f.Item = std::clamp(f.Item, 1, 99); // "at least 0" would eliminate every bet
        } else if (f.Filtro == kFiltroConjunto && f.Operador == kConjuntoNenhuma) {
            f.Item = 0;
        } else {
            f.Operador = kConjuntoTodas;
            f.Item = 0;
        }
        return;
    }
    // "Entre" takes the item field as its upper end, which "Múltiplos X" needs for its divisor.
    f.Operador = static_cast<std::uint8_t>(std::clamp(int(f.Operador), 1, layout == 2 ? kDiferente : kEntre));
    int valor = 0;
    // Unreadable text, including an empty value, becomes 0.
    if (!readInt(f.Valor, valor))
        valor = 0;
    // Fewer than two numbers make no sequence; a multiple of 0 or 1 is every number.
    const int menor = f.Filtro == kFiltroSequenciais ? 2 : 0;
    const int maior = f.Filtro == kFiltroSequenciais ? 99 : 9999;
    // For "Dezenas Sequenciais", a value of 1 becomes 2 and 150 becomes 99. Other kinds keep
    // 0..9999.
    valor = std::clamp(valor, menor, maior);
    // Layout 2 clamps Item as its own parameter within LimitesItem. With "Entre", Item is the
    // upper end: it is clamped like the value and swapped if it is smaller, so Entre 30 and 10
    // becomes 10..30.
    if (layout == 2) {
        const auto [itemMenor, itemMaior] = LimitesItem(f.Filtro);
        f.Item = std::clamp(f.Item, itemMenor, itemMaior);
    } else if (f.Operador == kEntre) {
        f.Item = std::clamp(f.Item, menor, maior);
        if (f.Item < valor)
            std::swap(f.Item, valor);
    } else {
        f.Item = 0;
    }
    // The value is written back in canonical form, so " +07" is stored as "7".
    f.Valor = std::to_string(valor);
}

// The divisor of "Múltiplos X" must be 2..99, and the final digit of "Dezenas Finais" 0..9. Other
// kinds allow 0..9999.
std::pair<int, int> TFiltrosView::LimitesItem(int filtro)
{
    if (filtro == kFiltroMultiplos)
        return { 2, 99 };
    if (filtro == kFiltroFinais)
        return { 0, 9 };
    return { 0, 9999 };
}

// Gives one line per active filter, numbered by its position in the whole list, so inactive
// filters leave gaps: with filters 1 and 3 active, the lines read "Filtro 1 (...)" and "Filtro 3
// (...)". porFiltro uses the same positions. A missing count reads as 0 and an unknown kind is
// named "?".
std::vector<std::string> TFiltrosView::TextoEliminadosPorFiltro(
    const std::vector<TFiltroInfo>& filtros, const std::vector<std::int64_t>& porFiltro)
{
    const TFiltroLista catalogo = Catalogo();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < filtros.size(); ++i) {
        if (filtros[i].Ativo == 0)
            continue;
        const std::int64_t n = i < porFiltro.size() ? porFiltro[i] : 0;
        const std::string nome = filtros[i].Filtro < catalogo.size() ? catalogo[filtros[i].Filtro].Nome : "?";
        out.push_back("Filtro " + std::to_string(i + 1) + " (" + nome + "): " + std::to_string(n));
    }
    return out;
}

std::string TFiltrosView::TextoEliminadosPainel(std::int64_t eliminados)
{
    return "Eliminados: " + std::to_string(eliminados);
}

// The text is read all or nothing: the first bad entry returns reject with no filters. Empty
// entries from "||" or a trailing '|' are skipped, while empty fields are kept so each field keeps
// its position.
FilterListParse TFiltrosView::TextoParaFiltros(std::string_view texto)
{
    FilterListParse result;
    const TFiltroLista catalogo = Catalogo();
    const std::vector<std::string_view> entries = split(trimmed(texto), '|', false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        const std::vector<std::string_view> fields = split(entry, ';', true);
        // Four fields are the minimum. Fields five to eight add the colour, the item and the two
        // contest-range ends.
        if (fields.size() < 4 || fields.size() > 8)
            return reject(i, entry, "são esperados de 4 a 8 campos separados por \";\"");
        int filtro = 0;
        int ativo = 0;
        int operador = 0;
        if (!readInt(fields[0], filtro) || filtro < 0 || filtro >= kTotalFiltros)
            return reject(i, entry, "o número do filtro deve estar entre 0 e " + std::to_string(kTotalFiltros - 1));
        if (!readInt(fields[1], ativo) || (ativo != 0 && ativo != 1))
            return reject(i, entry, "o campo ativo deve ser 0 ou 1");
        // "Conjunto de Dezenas" keeps its mode (8 at least, 9 none) in the operator field.
        const int maiorOperador = filtro == kFiltroConjunto ? kConjuntoNenhuma : kEntre;
        if (!readInt(fields[2], operador) || operador < 0 || operador > maiorOperador)
            return reject(i, entry, "o operador deve estar entre 0 e " + std::to_string(maiorOperador));
        TFiltroInfo f;
        f.Filtro = static_cast<std::uint8_t>(filtro);
        f.Ativo = static_cast<std::uint8_t>(ativo);
        f.Operador = static_cast<std::uint8_t>(operador);
        f.Valor = std::string(fields[3]);
        const int layout = catalogo[static_cast<std::size_t>(filtro)].Layout;
        int number = 0;
        // Layout 1 values are free text. Other layouts need an integer or a blank, and Limitar
        // reads a blank as 0.
        if (layout != 1 && !trimmed(f.Valor).empty() && !readInt(f.Valor, number))
            return reject(i, entry, "o valor deve ser um número inteiro");
        // An entry without a colour field gets the default colour.
        f.Cor = kCorFiltroPadrao;
        if (fields.size() >= 5) {
            const auto cor = FilterColor::fromText(fields[4]);
            if (!cor)
                return reject(i, entry, "a cor não pode ser lida");
            f.Cor = *cor;
        }
        f.Item = 0;
        // Blank item and contest fields keep 0.
        if (fields.size() >= 6 && !trimmed(fields[5]).empty() && !readInt(fields[5], f.Item))
            return reject(i, entry, "o item deve ser um número inteiro");
        if (fields.size() >= 7 && !trimmed(fields[6]).empty() && !readInt(fields[6], f.ConcursoDe))
            return reject(i, entry, "o concurso inicial deve ser um número inteiro");
        if (fields.size() >= 8 && !trimmed(fields[7]).empty() && !readInt(fields[7], f.ConcursoAte))
            return reject(i, entry, "o concurso final deve ser um número inteiro");
        // Values that parse but fall outside a kind's ranges are clamped, not rejected. For
        // example, a "Múltiplos X" divisor of 1 becomes 2.
        Limitar(f, catalogo);
        result.filtros.push_back(std::move(f));
    }
    return result;
}

// Each old [FILTRO] key that reads as true becomes a four-field entry "filtro;1;operador;value",
// with the value taken from its paired key or left empty. Kind 1 can appear twice: as "Menor que"
// from filtromenor and as "Maior que" from filtromaior. Because the entries have four fields,
// TextoParaFiltros gives them the default colour and item 0.
std::string TFiltrosView::ConverterFiltrosAntigos(const IniDocument& workspace)
{
    struct OldKey {
        const char* chave;
        const char* valor;
        int filtro;
        int operador;
    };
    static constexpr OldKey kOld[] = {
        { "filtro01", "filtro01dezenas", 0, 1 },
        { "filtro02", "filtromenor", 1, 2 },
        { "filtro03", "filtromaior", 1, 4 },
        { "filtro04", "filtro_seq", 2, 1 },
        { "filtro05", "filtro_par", 3, 1 },
        { "filtro06", "filtro_impar", 4, 1 },
        { "filtro07", "filtro_ch", 5, 1 },
        { "filtro08", "filtro_cV", 6, 1 },
        { "filtro09", "filtro_qtde_dez_sort", 7, 5 },
    };
    std::string out;
    for (const OldKey& k : kOld) {
        const auto on = workspace.value("FILTRO", k.chave);
        // A key that is missing or does not read as a boolean is skipped like a false one.
        if (!on || !parseIniBool(*on).value_or(false))
            continue;
        if (!out.empty())
            out += '|';
        out += std::to_string(k.filtro) + ";1;" + std::to_string(k.operador) + ';'
            + workspace.value("FILTRO", k.valor).value_or("");
    }
    return out;
}

// The existing document is loaded so its other sections and keys are kept. Only [Filtros] Selecao
// is replaced before saveAtomically writes the file back.
void TFiltrosView::SalvarArquivo(const std::filesystem::path& file, const std::vector<TFiltroInfo>& filtros)
{
    IniDocument doc = IniDocument::load(file);
    doc.set("Filtros", "Selecao", FiltrosParaTexto(filtros));
    doc.saveAtomically(file);
}

// A load failure comes back as an error result with the exception text, not as a throw. A file
// without Selecao parses as empty text, so no filters are read.
FilterFileLoad TFiltrosView::CarregarArquivo(const std::filesystem::path& file)
{
    FilterFileLoad r;
    IniDocument doc;
    try {
        doc = IniDocument::load(file);
    } catch (const std::exception& e) {
        r.ok = false;
        r.erro = { "Filtros", e.what(), 4 };
        return r;
    }
    FilterListParse parsed = TextoParaFiltros(doc.value("Filtros", "Selecao").value_or(""));
    r.ok = parsed.ok;
    r.filtros = std::move(parsed.filtros);
    r.erro = std::move(parsed.erro);
    return r;
}

// Only the full paths are joined; names and line counts are not kept. TextoParaArquivos reads the
// paths back and drops empty pieces.
std::string TFiltrosView::ArquivosParaTexto(const TListaFiltroArquivo& arquivos)
{
    std::string out;
    for (std::size_t i = 0; i < arquivos.size(); ++i) {
        if (i > 0)
            out += ';';
        out += arquivos[i].Local;
    }
    return out;
}

std::vector<std::string> TFiltrosView::TextoParaArquivos(std::string_view texto)
{
    std::vector<std::string> out;
    for (std::string_view piece : split(texto, ';', false))
        out.emplace_back(piece);
    return out;
}

// Paths already listed (compared as exact strings) are skipped, as are paths that are not existing
// regular files. A path repeated within caminhos is added only once, because its first copy is
// already in arquivos when the second is checked.
void TFiltrosView::AdicionarArquivos(TListaFiltroArquivo& arquivos, const std::vector<std::string>& caminhos)
{
    for (const std::string& caminho : caminhos) {
        bool present = false;
        for (const TFiltroArquivo& a : arquivos)
            present = present || a.Local == caminho;
        std::error_code ec;
        // Building the path from a u8string makes the text read as UTF-8, not in the narrow system
        // encoding.
        const std::filesystem::path p(std::u8string(caminho.begin(), caminho.end()));
        // The error_code overload turns a failed query into false instead of throwing.
        if (present || !std::filesystem::is_regular_file(p, ec))
            continue;
        const std::u8string name = p.filename().u8string();
        // The line count starts at 0.
        arquivos.push_back({ std::string(name.begin(), name.end()), caminho, 0 });
    }
}

} // namespace vtx
