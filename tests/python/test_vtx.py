"""The `vtx` package as scripts of the Python page use it, and the completion list that names it."""

import itertools
import math
import os
import re
import sys
import traceback

from vtx import aleatorios, combinacoes, conferencia, estatisticas, fechamentos, filtros, formatar

FUNC_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "config", "python.func")


def raises_value_error(call, fragment):
    try:
        call()
    except ValueError as e:
        assert fragment in str(e), f"mensagem inesperada: {e}"
        return
    raise AssertionError("ValueError esperado")


def test_completion_list_names_real_calls():
    import vtx

    with open(FUNC_FILE, encoding="utf-8") as f:
        entries = [line.split("|") for line in f.read().splitlines() if line.strip()]
    listed = set()
    for fields in entries:
        assert len(fields) == 3, fields
        name, args, module = (x.strip() for x in fields)
        func = getattr(getattr(vtx, module), name)
        # The inserted text must name the function's own parameters, in order.
        declared = re.findall(r"(\w+):", func.__doc__.splitlines()[0])
        written = re.findall(r"(\w+)\s*(?:=[^,)]*)?\s*[,)]", args)
        assert declared == written, (module, name, declared, written)
        listed.add((module, name))
    for module in ("formatar", "combinacoes", "aleatorios", "conferencia", "filtros", "fechamentos", "estatisticas"):
        sub = getattr(vtx, module)
        for name in dir(sub):
            if not name.startswith("_") and callable(getattr(sub, name)):
                assert (module, name) in listed, f"{module}.{name} falta na lista de funções"


def test_counts_and_normal_form():
    assert combinacoes.contar(60, 6) == 50063860
    assert combinacoes.contar(25, 15) == 3268760
    assert combinacoes.contar(100, 50) == math.comb(100, 50)  # past 64 bits
    assert combinacoes.contar(5, 7) == 0
    assert formatar.normalizar("12,5-1;30") == "01 05 12 30"
    assert formatar.normalizar("12 5 1", ordenar=False) == "12 05 01"
    assert formatar.normalizar("30 5 | MARÇO", especial=True) == "05 30 | MARÇO"
    assert formatar.normalizar_linhas("3 1\r\n20;4") == ["01 03", "04 20"]
    assert formatar.dinheiro(1234.5) == "R$ 1.234,50"


def test_combinations_of_numbers_and_groups():
    cards = combinacoes.gerar("05 01 03 02 04", 3)
    assert cards == [" ".join(f"{n:02d}" for n in c) for c in itertools.combinations(range(1, 6), 3)]
    assert combinacoes.gerar([1, 2, 3], 2, fixas="60") == ["01 02 60", "01 03 60", "02 03 60"]
    assert combinacoes.grupos(["01 02", "03 04", "05 06"], 2) == ["01 02 03 04", "01 02 05 06", "03 04 05 06"]
    raises_value_error(lambda: combinacoes.gerar(range(1, 61), 6), "Limite superado")
    raises_value_error(lambda: combinacoes.gerar("01 02", 3), "entre 1 e 2")


def test_random_bets():
    first = aleatorios.gerar("Mega Sena", 6, 200, semente=42)
    assert first == aleatorios.gerar("megasena", 6, 200, semente=42)  # a seed repeats the bets
    assert len(set(first)) == 200
    for card in first:
        numbers = [int(t) for t in card.split()]
        assert len(numbers) == 6 and len(set(numbers)) == 6
        assert numbers == sorted(numbers) and 1 <= numbers[0] and numbers[-1] <= 60
    mania = aleatorios.gerar("Lotomania", 50, 20, semente=1)
    assert all(0 <= int(t) <= 99 and len(t) == 2 for card in mania for t in card.split())
    assert all(c.endswith(" | FLAMENGO") for c in aleatorios.gerar("Timemania", 10, 3, especial="FLAMENGO"))
    chosen = aleatorios.escolher("01 02 03 04 05 06 07", 6, 7, semente=3)
    assert sorted(chosen) == [" ".join(c) for c in itertools.combinations(
        ["01", "02", "03", "04", "05", "06", "07"], 6)]
    done = aleatorios.completar(["01 02", "", "05 06 07 08 09 10"], "Quina", 5, semente=5)
    assert done[1:] == ["", "05 06 07 08 09 10"]
    assert {"01", "02"} <= set(done[0].split()) and len(set(done[0].split())) == 5
    raises_value_error(lambda: aleatorios.gerar("Quina", 3, 1), "de 5 a 15")
    raises_value_error(lambda: aleatorios.gerar("Bingo", 6, 1), "Jogo desconhecido")
    raises_value_error(lambda: aleatorios.gerar("Personalizado", 6, 1), "Personalizado")
    raises_value_error(lambda: aleatorios.gerar("Quina", 5, 10**7), "Limite superado")


def test_hits():
    assert conferencia.acertos("01 02 03 04 05 06", "04 05 06 07 08 09") == 3
    assert conferencia.acertos([1, 2, 3], "1 2 3") == 3
    assert conferencia.acertos("00 10 20", "00 20 99") == 2  # Lotomania's "00"
    assert conferencia.acertos([100, 10, 21], "00 20 99") == 1  # 100 is written "00"
    found = conferencia.conferir(["1 2 3 4 5 6", "", "04 05 06 07 08 10 | MARÇO", "20 21 22 23 24 25"],
                                 "04 05 06 07 08 09", minimo=1)
    assert found == [("1 2 3 4 5 6", 3), ("04 05 06 07 08 10 | MARÇO", 5)]


def test_filters():
    low, high = "01 02 03 04 05 06", "50 51 52 53 54 55"
    # Soma das Dezenas: comparison 2 (<) 150 eliminates the low sum, 4 (>) the high one.
    assert filtros.filtrar([low, high], "1;1;2;150;$00A8FFD3;0", "Mega Sena") == [high]
    assert filtros.filtrar(f"{low}\n{high}\n", "1;1;4;150", "megasena") == [low]
    # An inactive filter eliminates nothing.
    assert filtros.filtrar([low, high], "1;0;2;150", 0) == [low, high]
    # The first eliminating filter of the list is reported.
    assert filtros.motivo(high, "1;1;2;150|1;1;4;150", "Mega Sena") == 1
    assert filtros.motivo("10 20 30 31 32 33", "1;1;2;150|1;1;4;170", "Mega Sena") == -1
    # Casa Horizontal reads the card's rows from the installed settings (found beside the module):
    # 6 numbers in one row of ten go, a bet spread over six rows stays.
    assert filtros.filtrar([low, "01 11 21 31 41 51"], "5;1;1;6", "Mega Sena") == ["01 11 21 31 41 51"]
    # Base de Resultados: a bet equal to a past draw (6 hits) goes.
    assert filtros.filtrar([low, high], "7;1;1;6", "Mega Sena", sorteios=[low]) == [high]
    raises_value_error(lambda: filtros.filtrar([low], "7;1;1;6", "Mega Sena"), "Base de Resultados")
    raises_value_error(lambda: filtros.filtrar([low], "99;1", "Mega Sena"), "Filtros")
    raises_value_error(lambda: filtros.filtrar(["01 xx"], "1;1;2;150", "Mega Sena"), "Linha inválida")
    assert len(filtros.nomes()) == 21 and filtros.nomes()[1] == "Soma das Dezenas"


def covers(v, k, t, lines):
    cards = [set(int(x) for x in line.split()) for line in lines]
    assert all(len(c) == k and c <= set(range(1, v + 1)) for c in cards)
    return all(any(set(s) <= c for c in cards) for s in itertools.combinations(range(1, v + 1), t))


def test_wheels():
    design = fechamentos.cobertura(10, 5, 3)
    assert covers(10, 5, 3, design)
    assert fechamentos.verificar(10, 5, 3, design)
    assert len(design) >= fechamentos.limite_inferior(10, 5, 3)
    assert not fechamentos.verificar(10, 5, 3, design[1:])
    lotto = fechamentos.garantia(10, 5, 3, 4)
    assert fechamentos.verificar(10, 5, 3, lotto, p=4)
    # Position p stands for the p-th smallest chosen number.
    assert fechamentos.aplicar(["01 02", "02 03"], "30 10 20") == ["10 20", "20 30"]
    raises_value_error(lambda: fechamentos.cobertura(5, 6, 2), "Fechamento impossível")


def test_statistics():
    draws = ["01 02 03 04 05 06", "01 10 20 30 40 50", "02 11 12 13 14 15"]
    freq = estatisticas.frequencia(draws, "Mega Sena")
    assert sorted(freq) == list(range(1, 61))
    assert (freq[1], freq[2], freq[10], freq[60]) == (2, 2, 1, 0)
    assert sum(freq.values()) == 18
    delay = estatisticas.atraso(draws, "megasena")
    assert (delay[2], delay[1], delay[3], delay[60]) == (0, 1, 2, 3)


CAIXA_DIR = os.environ.get("VTX_CAIXA_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "data", "caixa")


def real_draws(api_name):
    """(contest, numbers text) of every recorded draw of a game, oldest first; None without the files."""
    import gzip
    import json

    path = os.path.join(CAIXA_DIR, api_name + ".jsonl.gz")
    if not os.path.exists(path):
        return None
    out = []
    with gzip.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            answer = json.loads(line)
            out.append((answer["numero"], " ".join(answer["listaDezenas"])))
    return sorted(out)


def cycles_by_hand(draws, universe):
    """Cycles the plain way: sets of the numbers seen since each cycle began."""
    cycles, seen, start, count = [], set(), None, 0
    for contest, text in draws:
        numbers = {int(t) for t in text.split()} & universe
        if start is None:
            start, seen, count = contest, set(), 0
        missing_before = universe - seen
        seen |= numbers
        count += 1
        if seen == universe:
            cycles.append((start, contest, count, True, sorted(missing_before)))
            start = None
    if start is not None:
        cycles.append((start, draws[-1][0], count, False, sorted(universe - seen)))
    return cycles


def test_cycles_match_an_independent_count_on_real_results():
    games = (("lotofacil", "Lotofácil", set(range(1, 26))), ("megasena", "Mega Sena", set(range(1, 61))),
             ("lotomania", "Lotomania", set(range(0, 100))))
    for api_name, game, universe in games:
        draws = real_draws(api_name)
        if draws is None:
            print(f"skip: resultados gravados não encontrados em {CAIXA_DIR}")
            return
        expected = cycles_by_hand(draws, universe)
        got = estatisticas.ciclo(draws, game)
        assert [(c["inicio"], c["fim"], c["sorteios"], c["fechado"], c["dezenas"]) for c in got["ciclos"]] == expected, game
        closed = [c[2] for c in expected if c[3]]
        assert got["fechados"] == len(closed) > 10, game
        assert (got["menor"], got["maior"]) == (min(closed), max(closed)), game
        assert abs(got["media"] - sum(closed) / len(closed)) < 1e-9, game
        assert got["faltantes"] == (expected[-1][4] if not expected[-1][3] else []), game
    # Texts are numbered 1, 2, ...; a cycle that never sees every number stays open.
    small = estatisticas.ciclo(["01 02 03", "04 05 06"] * 5 + ["01 02 03 04 05 06"], "Mega Sena")
    assert small["fechados"] == 0 and small["ciclos"][0]["sorteios"] == 11
    assert small["faltantes"] == list(range(7, 61))


def test_hot_and_cold_numbers():
    draws = real_draws("megasena")
    if draws is None:
        print(f"skip: resultados gravados não encontrados em {CAIXA_DIR}")
        return
    got = estatisticas.quentes_frias(draws, "Mega Sena")
    for window in (10, 20, 50, 100):
        last = draws[-window:]
        counts = {n: sum(1 for _, t in last if n in {int(x) for x in t.split()}) for n in range(1, 61)}
        assert {n: got["qtde"][n][window] for n in range(1, 61)} == counts
        assert abs(got["esperado"][window] - window * 6 / 60) < 1e-9
        hottest = sorted(counts, key=lambda n: (-counts[n], n))[:10]
        coldest = sorted(counts, key=lambda n: (counts[n], n))[:10]
        assert got["quentes"][window] == sorted(hottest) and got["frias"][window] == sorted(coldest)
    short = estatisticas.quentes_frias(["01 02 03 04 05 06"] * 3, "Mega Sena")
    assert short["sorteios"][100] == 3 and short["qtde"][1][100] == 3 and short["qtde"][60][10] == 0


def main():
    tests = [(name, f) for name, f in globals().items() if name.startswith("test_") and callable(f)]
    failed = 0
    for name, f in tests:
        try:
            f()
            print(f"ok   {name}")
        except Exception:
            failed += 1
            print(f"FAIL {name}")
            traceback.print_exc()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
