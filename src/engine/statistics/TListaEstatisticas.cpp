#include "engine/statistics/TListaEstatisticas.h"

#include <algorithm>

namespace vtx {

std::vector<TItemEstatistica> TListaEstatisticas::todas()
{
    return {
        { "Frequência", "Mostra as dezenas que mais saem em um período selecionado.",
            "frequência, frequencia, dezenas que mais saem", 75, 0 },
        { "Atrasos", "Mostra as dezenas mais atrasadas em um período selecionado. ",
            "atrasos, dezenas menos saem", 74, 1 },
        { "Grupo de Dezenas", "Mostra os grupos de dezenas que mais saem em um período selecionado.",
            "grupos, dezenas", 81, 2 },
        { "Colunas Horizontal x Vertical",
            "A quantidade de dezenas que saem tanto na horizontal como na vertical em um período "
            "selecionado.",
            "colunas, horizontal, vertical", 80, 3 },
        { "Soma das Dezenas", "Realiza a soma dos concursos em um período selecionado.",
            "somar, soma, dezenas, adição, adicao, adicão", 77, 4 },
        { "Ocorrência de Dezenas", "Importe um arquivo TXT e saiba a ocorrência de cada dezena de seu jogo.",
            "ocorrência, ocorrencia, dezenas", 78, 5 },
        { "Zona Premiada Mega Sena", "Explora quais são as zonas premiadas referente ao jogo da Mega Sena.",
            "zona, premiada, mega sena", 79, 6 },
        { "Região Demarcada",
            "Determine uma região com blocos e saiba a ocorrência de pontuação em um período selecionado.",
            "região, regiao, demarcada", 76, 7 },
        { "Linhas / Colunas da Lotomania (Não Saem)",
            "Saiba quais as colunas e linhas da Lotomania que não sai em determinados concursos em um "
            "período "
            "selecionado.",
            "linhas, colunas, lotomania não saem", 84, 8 },
        { "Dezenas Pares / Ímpares",
            "Ocorrência das dezenas pares e ímpares em cada concurso em um período selecionado.",
            "par, ímpar, pares, ímpares, impares", 102, 9 },
        { "Dezenas Sequenciais", "Qual a máxima frequência de dezenas sequenciais em um período selecionado.",
            "dezenas, sequenciais", 103, 10 },
        { "Números Inversos",
            "Determina a quantidade de números inversos em cada concurso. Números inversos é o oposto dele, "
            "sendo 23 para 32 e assim por diante.",
            "números, inversos, numeros", 104, 11 },
        { "Números Primos",
            "Determina a quantidade de números primos em cada concurso, que são as dezenas divisivéis por 1 "
            "e "
            "ele mesmo em um período selecionado.",
            "números, número, primos, primo", 105, 12 },
        { "Sequência Fibonacci",
            "É uma sequência de números inteiros, começando normalmente por 0 e 1, na qual, cada termo "
            "subsequente corresponde à soma dos dois anteriores em um período selecionado.",
            "sequencia, sequência, fibonnacci", 106, 13 },
        { "Múltiplos X",
            "São números que resultam da multiplicação por um número natural e que dividem um número "
            "deixando "
            "resto zero em um período selecionado.",
            "multiplos, múltiplos, x", 107, 14 },
        { "Linha Regional",
            "Mostra a quantidade de pontos em que cada linha obteve em cada sorteio. Para isso o conjunto de "
            "linhas obedece o padrão do layout do volante impresso.",
            "linha, regional", 108, 15 },
        { "Coluna Regional",
            "Mostra a quantidade de pontos em que cada coluna obteve em cada sorteio. Para isso o conjunto "
            "de "
            "colunas obedece o padrão do layout do volante impresso.",
            "coluna, regional", 109, 16 },
        { "Resultados Anteriores",
            "Determina a quantidade de pontos que um concurso teve em relação ao anterior em um período "
            "selecionado.",
            "resultado, anterior", 110, 17 },
        { "Ciclo das Dezenas",
            "Mostra os ciclos em que todas as dezenas do jogo saíram pelo menos uma vez, as dezenas que "
            "faltam no ciclo atual e a duração menor, média e maior dos ciclos em um período selecionado.",
            "ciclo, ciclos, faltam, fechar", 111, 18 },
        { "Dezenas Quentes e Frias",
            "Mostra quantas vezes cada dezena saiu nos últimos 10, 20, 50 e 100 concursos, comparadas com "
            "o esperado, e quais estão quentes (mais saem) e frias (menos saem).",
            "quentes, frias, quente, fria, últimos, ultimos", 112, 19 },
    };
}

std::vector<TItemEstatistica> TListaEstatisticas::buscar(std::string_view texto)
{
    std::vector<TItemEstatistica> out;
    for (TItemEstatistica& item : todas())
        if (texto.empty() || item.nome.find(texto) != std::string::npos
            || item.termos.find(texto) != std::string::npos)
            out.push_back(std::move(item));
    std::stable_sort(out.begin(), out.end(),
        [](const TItemEstatistica& a, const TItemEstatistica& b) { return a.nome < b.nome; });
    return out;
}

} // namespace vtx
