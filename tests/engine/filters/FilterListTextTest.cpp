// The filter-list text, its file, the older workspace settings and the catalogue.

#include "core/settings/IniDocument.h"
#include "engine/filters/FilterColor.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

std::vector<TFiltroInfo> sampleList()
{
    // Braces follow the struct order Filtro, Operador, Ativo, Cor, Valor, Item, while the text
    // writes Filtro;Ativo;Operador;Valor;Cor;Item, so {1, 2, 1, …} becomes "1;1;2;…".
    std::vector<TFiltroInfo> l(4);
    l[0] = { 1, 2, 1, 0x00A8FFD3, "150", 0 };
    l[1] = { 0, 0, 0, 0x00FFFFFF, "01 06 12", 0 };
    l[2] = { 11, 5, 1, 0x00FF84FF, "3", 7 };
    l[3] = { 12, 0, 1, 0x12345678, "2-1-0-3", 0 };
    return l;
}

} // namespace

TEST(FilterListText, RoundTripKeepsEverything)
{
    const std::string text = TFiltrosView::FiltrosParaTexto(sampleList());
    // Entries are joined by '|'; colours are written as $ and eight hex digits, except 0xFFFFFF,
    // which becomes clWhite.
    EXPECT_EQ(text,
        "1;1;2;150;$00A8FFD3;0|0;0;0;01 06 12;clWhite;0|11;1;5;3;$00FF84FF;7|12;1;0;2-1-0-3;$12345678;0");
    const FilterListParse back = TFiltrosView::TextoParaFiltros(text);
    ASSERT_TRUE(back.ok) << back.erro.texto;
    EXPECT_EQ(back.filtros, sampleList());
}

TEST(FilterListText, ShortEntriesTakeDefaults)
{
    // A four-field entry takes colour 11075539 and Item 0; the empty entry between "||" and the
    // one after the final '|' are skipped, leaving 2 entries; clRed reads as 0x0000FF.
    const FilterListParse r = TFiltrosView::TextoParaFiltros("1;1;2;150||3;1;1;2;clRed|");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.filtros.size(), 2u);
    EXPECT_EQ(r.filtros[0].Cor, 11075539u);
    EXPECT_EQ(r.filtros[0].Item, 0);
    EXPECT_EQ(r.filtros[1].Cor, 0x0000FFu);
    EXPECT_TRUE(TFiltrosView::TextoParaFiltros("").filtros.empty());
}

TEST(FilterListText, MalformedEntryRejectsTheWholeText)
{
    const char* bad[] = {
        "1;1;2;150|21;1;1;2", // catalogue number
        "1;1;2;150|x;1;1;2", // not a number
        "1;1;2;150|1;1;2;150;$ZZ;0", // colour
        "1;1;2;150|1;1;2", // too few fields
        "1;1;2;150|1;1;2;abc", // value of a compared kind
        "1;1;2;150|1;1;9;3", // comparison code (8 and 9 are modes of "Conjunto de Dezenas" only)
    };
    // Each bad entry comes second, so the error must quote that entry and name filtro 2, and the
    // list returned is empty rather than holding the first entry.
    for (const char* text : bad) {
        const FilterListParse r = TFiltrosView::TextoParaFiltros(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_TRUE(r.filtros.empty()) << text;
        EXPECT_EQ(r.erro.titulo, "Filtros");
        const std::string second = std::string(text).substr(std::string(text).find('|') + 1);
        EXPECT_NE(r.erro.texto.find("\"" + second + "\""), std::string::npos) << r.erro.texto;
        EXPECT_NE(r.erro.texto.find("filtro 2"), std::string::npos) << r.erro.texto;
    }
}

TEST(FilterListText, AHugeEntryIsShownByItsStart)
{
    // 1 << 20 = 1048576 nines; the error stays under 300 characters by quoting only the entry's
    // start followed by an ellipsis.
    const std::string huge = "1;1;2;" + std::string(1 << 20, '9');
    const FilterListParse r = TFiltrosView::TextoParaFiltros("1;1;2;150|" + huge);
    ASSERT_FALSE(r.ok);
    EXPECT_LT(r.erro.texto.size(), 300u) << r.erro.texto.substr(0, 300);
    EXPECT_NE(r.erro.texto.find("\"1;1;2;999"), std::string::npos) << r.erro.texto;
    EXPECT_NE(r.erro.texto.find("…\")"), std::string::npos) << r.erro.texto;
}

TEST(FilterListText, ColourText)
{
    // Names are read in any case, $ takes hex and bare digits take decimal; an empty text or nine
    // hex digits is rejected.
    EXPECT_EQ(FilterColor::toText(0xFFFFFF), "clWhite");
    EXPECT_EQ(FilterColor::toText(11075539), "$00A8FFD3");
    EXPECT_EQ(FilterColor::fromText("CLWHITE"), 0xFFFFFFu);
    EXPECT_EQ(FilterColor::fromText("$FF"), 0xFFu);
    EXPECT_EQ(FilterColor::fromText("11075539"), 11075539u);
    EXPECT_EQ(FilterColor::fromText("clNone"), 0x1FFFFFFFu);
    EXPECT_FALSE(FilterColor::fromText("").has_value());
    EXPECT_FALSE(FilterColor::fromText("$123456789").has_value());
}

TEST(FilterListText, FileKeepsOtherSectionsAndReadsBack)
{
    vtxtest::TempDir dir;
    const auto file = dir / "lista.fvtx";
    // The file is written over an existing one with CRLF lines; the other section and its key must
    // survive the save.
    vtxtest::writeFile(file, "[Outro]\r\nchave=1\r\n");
    TFiltrosView::SalvarArquivo(file, sampleList());
    const std::string bytes = vtxtest::readFile(file);
    EXPECT_NE(bytes.find("[Filtros]\r\nSelecao=1;1;2;150;$00A8FFD3;0|"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("chave=1"), std::string::npos);
    const FilterFileLoad r = TFiltrosView::CarregarArquivo(file);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.filtros, sampleList());

    // A Filtros section with no Selecao key loads as a success with an empty list.
    vtxtest::writeFile(dir / "vazio.fvtx", "[Filtros]\r\n");
    const FilterFileLoad empty = TFiltrosView::CarregarArquivo(dir / "vazio.fvtx");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.filtros.empty());
}

TEST(FilterListText, OlderSettingsBecomeFourFieldEntries)
{
    const IniDocument doc
        = IniDocument::fromBytes("[FILTRO]\r\nfiltro01=0\r\nfiltro01dezenas=01 02\r\nfiltro02=1\r\n"
                                 "filtromenor=150\r\nfiltro08=1\r\nfiltro_cV=3\r\nfiltro09=1\r\n");
    // Worked: filtro02=1 with filtromenor=150 becomes "1;1;2;150", filtro08 with filtro_cV=3
    // becomes "6;1;1;3", filtro09 becomes "7;1;5;" with an empty value, and filtro01=0 produces no
    // entry.
    const std::string text = TFiltrosView::ConverterFiltrosAntigos(doc);
    EXPECT_EQ(text, "1;1;2;150|6;1;1;3|7;1;5;");
    const FilterListParse r = TFiltrosView::TextoParaFiltros(text);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.filtros.size(), 3u);
    EXPECT_EQ(r.filtros[2].Valor, "0"); // an empty value is the 0 a panel shows for it
    EXPECT_EQ(r.filtros[2].Cor, kCorFiltroPadrao);
}

TEST(FilterCatalogue, EntriesSearchAndNewFilters)
{
    const TFiltroLista cat = TFiltrosView::Catalogo();
    // 21 entries, each FiltroID equal to its index.
    ASSERT_EQ(cat.size(), 21u);
    for (std::size_t i = 0; i < cat.size(); ++i)
        EXPECT_EQ(cat[i].FiltroID, i);
    EXPECT_EQ(cat[4].Nome, "Dezenas Ímpares");
    EXPECT_EQ(cat[11].Layout, 2);
    EXPECT_EQ(cat[16].Info, "coluna região invertida");
    EXPECT_NE(cat[9].Exemplo.find("#link_fibonacci"), std::string::npos);
    // Search reads descriptions and terms, ignoring case, never titles.
    const TFiltroLista found = TFiltrosView::Buscar("ÍMPAR");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].FiltroID, 4);
    // "regiao", written without its accent, finds 4 entries.
    EXPECT_EQ(TFiltrosView::Buscar("regiao").size(), 4u);
    EXPECT_EQ(TFiltrosView::NovoFiltro(0, 1).Valor, "");
    EXPECT_EQ(TFiltrosView::NovoFiltro(2, 1).Valor, "2");
    EXPECT_EQ(TFiltrosView::NovoFiltro(7, 1).Valor, "0");
    int dependent = 0;
    for (int k = 0; k < 21; ++k)
        dependent += TFiltroUtils::FiltroDependenteCartao(k) ? 1 : 0;
    // FiltroDependenteCartao is asked for every kind 0..20.
    EXPECT_EQ(dependent, 11); // the 8 of the first lists, repeated numbers and empty lines and columns
}

TEST(FilterCatalogue, BatchFileListText)
{
    vtxtest::TempDir dir;
    vtxtest::writeFile(dir / "a.txt", "01 02\n");
    vtxtest::writeFile(dir / "b.txt", "01 02\n");
    const std::string a = (dir / "a.txt").string();
    const std::string b = (dir / "b.txt").string();
    TListaFiltroArquivo list;
    // The repeated file and the missing file are dropped, leaving a then b in the order given.
    TFiltrosView::AdicionarArquivos(list, { a, a, (dir / "missing.txt").string(), b });
    ASSERT_EQ(list.size(), 2u);
    // Arquivo keeps only the file name, while the text form joins full paths with ';'.
    EXPECT_EQ(list[0].Arquivo, "a.txt");
    EXPECT_EQ(TFiltrosView::ArquivosParaTexto(list), a + ";" + b);
    // Empty fields between separators are skipped.
    EXPECT_EQ(TFiltrosView::TextoParaArquivos(";" + a + ";;" + b), (std::vector<std::string> { a, b }));
}

TEST(FilterCatalogue, PageRulesAndCustomGameLocks)
{
    std::vector<TFiltroInfo> list(3);
    list[0].Filtro = 1;
    list[1].Filtro = 5;
    list[2].Filtro = 12;
    list[2].Cor = 0x00FF84FF;
    // With 9 as second argument kind 7 is refused as incompatible and kind 1 gets a tipo 2
    // message; with 0, kind 7 passes.
    EXPECT_EQ(TFiltrosView::ChecarAdicao(7, 9, list)->texto,
        "Esse filtro não é compatível com o tipo de jogo selecionado");
    EXPECT_EQ(TFiltrosView::ChecarAdicao(1, 9, list)->tipo, 2);
    EXPECT_FALSE(TFiltrosView::ChecarAdicao(7, 0, list).has_value());
    // kSemCor is refused, so is a missing selection, and the colour list[2] already uses gives
    // tipo 2.
    EXPECT_EQ(TFiltrosView::ChecarListagem(kSemCor, 3, list)->texto,
        "Por favor selecione uma cor na paleta de cores abaixo");
    EXPECT_EQ(TFiltrosView::ChecarListagem(0x00A8FFD3, std::nullopt, list)->texto,
        "Por favor selecione um filtro na lista");
    EXPECT_EQ(TFiltrosView::ChecarListagem(0x00FF84FF, 3, list)->tipo, 2);
    EXPECT_FALSE(TFiltrosView::ChecarListagem(0x00A8FFD3, 3, list).has_value());
    EXPECT_EQ(TFiltrosView::ChecarSalvar({})->texto, "Não há filtros para serem salvos");

    std::vector<TFiltroInfo> other = list;
    // With 0 no entry is locked and the list is left as it was.
    EXPECT_EQ(TFiltrosView::AplicarTravas(other, 0), (std::vector<bool> { false, false, false }));
    EXPECT_EQ(other, list);
    // With 9, kinds 5 and 12 are locked and set inactive, while kind 1 ends active.
    const std::vector<bool> locks = TFiltrosView::AplicarTravas(list, 9);
    EXPECT_EQ(locks, (std::vector<bool> { false, true, true }));
    EXPECT_EQ(list[0].Ativo, 1);
    EXPECT_EQ(list[1].Ativo, 0);
    EXPECT_EQ(list[2].Ativo, 0);
}
