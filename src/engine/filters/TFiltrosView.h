#pragma once
// The filter list as data: the catalogue, evaluation of one line, the list text and its file, the
// older workspace settings and the batch file list. The page keeps the list (its panels) and hands
// it here as a vector of TFiltroInfo in panel order.

#include "core/betline/TFiltroCasasHV.h"
#include "engine/filters/FilterMessage.h"
#include "engine/filters/TFiltroArquivo.h"
#include "engine/filters/TFiltroCJResultados.h"
#include "engine/filters/TFiltroInfo.h"
#include "engine/filters/TFiltroItem.h"

#include <filesystem>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class IniDocument;

// The outcome of reading a filter-list text: either every filter, or a message naming the first
// malformed entry and no filter at all.
struct FilterListParse {
    bool ok = true;
    std::vector<TFiltroInfo> filtros;
    FilterMessage erro;
};

// The outcome of loading a filter-list file.
struct FilterFileLoad {
    bool ok = true;
    std::vector<TFiltroInfo> filtros;
    FilterMessage erro;
};

class TFiltrosView {
public:
    TFiltrosView() = delete;

    static constexpr int kTotalFiltros = 21;
    static constexpr std::string_view kLinkFibonacci
        = "https://pt.wikipedia.org/wiki/Sequ%C3%AAncia_de_Fibonacci";
    // The block colours of the list dialog's palette, in box order (blue-green-red values).
    static const std::vector<std::uint32_t>& Paleta();
    // The items of the comparison box; the code is the position plus 1.
    static const std::vector<std::string>& Operadores();

    // The catalogue entries in catalogue-number order: the seventeen of the first lists, then
    // "Repetidas do Concurso Anterior", "Dezenas Finais", "Linhas Vazias" and "Colunas Vazias".
    static TFiltroLista Catalogo();
    // The entries whose description or search terms contain the search text, ignoring case (every
    // entry for an empty text).
    static TFiltroLista Buscar(std::string_view texto);
    // The filter the add dialog builds for a chosen kind and colour.
    static TFiltroInfo NovoFiltro(int filtro, std::uint32_t cor);

    static int ContarAtivos(const std::vector<TFiltroInfo>& filtros);

    // Adding a kind to the list: the refusal for a card-dependent kind with the custom game (a
    // notice), else the question asked when the kind is already in the list (type 2: add only on
    // yes), else nothing.
    static std::optional<FilterMessage> ChecarAdicao(
        int filtro, int jogo, const std::vector<TFiltroInfo>& filtros);
    // OK of the list dialog: "no colour chosen" first, then "no row selected", then the question
    // (type 2) when the last filter of the list has the chosen colour; nothing when it may close.
    static std::optional<FilterMessage> ChecarListagem(
        std::optional<std::uint32_t> cor, std::optional<int> filtro, const std::vector<TFiltroInfo>& filtros);
    // The locks of the custom game: with it, every card-dependent filter is made inactive and its
    // position answers true; with any other game nothing changes and no filter is locked.
    static std::vector<bool> AplicarTravas(std::vector<TFiltroInfo>& filtros, int jogo);
    // Saving with an empty list: the notice; else nothing.
    static std::optional<FilterMessage> ChecarSalvar(const std::vector<TFiltroInfo>& filtros);

    // The filters in list order, inactive ones skipped, until the first that eliminates: true when
    // one does. `linha` is the numbers part. Throws std::invalid_argument on a token that is not a
    // decimal integer.
    static bool Eliminar(std::string_view linha, const std::vector<TFiltroInfo>& filtros,
        const TFiltroCasasHV& casas, int jogo, const TFiltroCJResultados& resultados);

    static std::string FiltrosParaTexto(const std::vector<TFiltroInfo>& filtros);
    // Entries of four to eight fields (the seventh and eighth: the contest range of "Base de
    // Resultados"); a catalogue number outside the catalogue, a field that is not a number where one
    // is needed, an unreadable colour or a wrong field count rejects the whole text with "Filtros" /
    // a text naming the entry.
    static FilterListParse TextoParaFiltros(std::string_view texto);
    // Brings a filter's operator, value and item within the bounds its panel offers, so that a list
    // read by the page and by the command line filters alike (the parser applies it).
    static void Limitar(TFiltroInfo& f, const TFiltroLista& catalogo);
    // The item box's bounds of a layout-2 kind.
    static std::pair<int, int> LimitesItem(int filtro);
    static constexpr int kFiltroConjunto = 0; // "Conjunto de Dezenas"
    static constexpr int kFiltroSequenciais = 2; // "Dezenas Sequenciais"
    static constexpr int kFiltroBaseResultados = 7; // "Base de Resultados"
    static constexpr int kFiltroMultiplos = 11; // "Múltiplos X"
    static constexpr int kFiltroFinais = 18; // "Dezenas Finais"
    static constexpr int kMaiorConcurso = 999999;

    // After a run: "Filtro 2 (Soma das Dezenas): 120" for each active filter in list order, the bets
    // it removed (a bet counts for the first filter that eliminates it).
    static std::vector<std::string> TextoEliminadosPorFiltro(
        const std::vector<TFiltroInfo>& filtros, const std::vector<std::int64_t>& porFiltro);
    // The same count as a panel shows it.
    static std::string TextoEliminadosPainel(std::int64_t eliminados);
    // Operator codes beyond the five comparisons: "Diferente (<>)" and "Entre" (value to item).
    static constexpr int kDiferente = 6;
    static constexpr int kEntre = 7;

    // Older workspaces: the switches and values of section "FILTRO" as four-field entries.
    static std::string ConverterFiltrosAntigos(const IniDocument& workspace);

    // The ".fvtx" file: section "Filtros", key "Selecao". Saving keeps the file's other sections
    // and replaces it atomically; throws std::runtime_error when it cannot be written.
    static void SalvarArquivo(const std::filesystem::path& file, const std::vector<TFiltroInfo>& filtros);
    // An absent key reads as an empty list.
    static FilterFileLoad CarregarArquivo(const std::filesystem::path& file);

    // The batch grid's full paths joined with ";" and back (empty pieces skipped).
    static std::string ArquivosParaTexto(const TListaFiltroArquivo& arquivos);
    static std::vector<std::string> TextoParaArquivos(std::string_view texto);
    // Appends each path unless a row already has exactly that path or the file does not exist.
    static void AdicionarArquivos(TListaFiltroArquivo& arquivos, const std::vector<std::string>& caminhos);
};

} // namespace vtx
