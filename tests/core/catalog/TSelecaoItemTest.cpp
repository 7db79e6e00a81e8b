/*
 * Checks TSelecaoItem::JogoSelecionado, which turns a selector entry's text into a
 * TJogoSelecionado record of game number, draw and name, or returns the record passed in when the
 * text names no game.
 */
#include "core/catalog/TSelecaoItem.h"

#include "core/catalog/Games.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(TSelecaoItem, GameCodesFromSelectorText)
{
    struct Case {
        const char* text;
        int jogo;
        int sorteio;
    };
    const Case cases[] = {
        { "Mega Sena", kMegaSena, 0 },
        { "Quina", kQuina, 0 },
        { "Dupla Sena", kDuplaSena, 0 },
        { "Dupla Sena 1", kDuplaSena, 1 },
        { "DUPLA SENA 2", kDuplaSena, 2 },
        { "Lotomania", kLotomania, 0 },
        { "LOTOFÁCIL", kLotofacil, 0 },
        { "TimeMania", kTimemania, 0 },
        { "Timemania", kTimemania, 0 },
        { "Dia de Sorte", kDiaDeSorte, 0 },
        { "Super Sete", kSuperSete, 0 },
        { "Milionária", kMilionaria, 0 },
        { "+Milionária", kMilionaria, 0 },
    };
    for (const auto& c : cases) {
        // The start record holds values no case expects, so every field checked below must have
        // been written by the call. The name is the text exactly as given, in its original case.
        const TJogoSelecionado start { 9, 7, "antes" };
        const auto sel = TSelecaoItem::JogoSelecionado(c.text, start);
        EXPECT_EQ(sel.jogo, c.jogo) << c.text;
        EXPECT_EQ(sel.sorteio, c.sorteio) << c.text;
        EXPECT_EQ(sel.nome, c.text);
    }
}

TEST(TSelecaoItem, UnknownTextLeavesTheRecordUnchanged)
{
    const TJogoSelecionado current { kQuina, 0, "Quina" };
    // Matching ignores letter case but nothing else. "Lotofacil" without its accent and "Mega Sena
    // " with a trailing blank both leave the record as passed, and so does "Personalizado".
    for (const char* text : { "Personalizado", "", "Lotofacil", "Mega Sena " })
        EXPECT_EQ(TSelecaoItem::JogoSelecionado(text, current), current) << text;
    // When no start record is given, an unknown text yields a default-constructed
    // TJogoSelecionado.
    EXPECT_EQ(TSelecaoItem::JogoSelecionado("Loteca"), TJogoSelecionado {});
}
