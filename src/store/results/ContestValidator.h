#pragma once
// One check of a contest against the fixed rules of its game, shared by every way results enter a
// store: the service's import and sync, the service's answers and the program's update. A contest
// that fails it is never written: numbers of the wrong count, out of the board, repeated or
// unreadable; a Dupla Sena contest without both draws; +Milionária trevos, the Timemania club and
// the Dia de Sorte month; the date; negative or non-finite winners and prizes.
//
// The operator's own data has one known exception, kept as drawn: Timemania contest 1307 was drawn
// with eight numbers.

#include "store/results/ContestRow.h"

#include <string>
#include <vector>

namespace vtx
{

struct ContestProblem {
    std::string field; // "dezenas", "dezenas do 2º sorteio", "data", "trevos", "mês", ...
    std::string what; // "5 dezenas em vez de 6", "dezena 61 fora do volante (01 a 60)", ...
};

class ContestValidator
{
public:
    // Problems of the rows of one contest of a catalogue game (two rows for Dupla Sena, first
    // draw first; one row for the other games). Empty when the contest may be stored.
    static std::vector<ContestProblem> problems(int game, const std::vector<ContestRow>& rows);
    // The same for a single row, its game taken from its table; a row of Dupla Sena is checked
    // as one draw only.
    static std::vector<ContestProblem> rowProblems(const ContestRow& row);

    // "Mega Sena, concurso 2702, dezenas: 5 dezenas em vez de 6 (\"01 02 03 04 05\")".
    static std::string sentence(int game, int contest, const ContestProblem& problem);
    // Every problem of a contest in one sentence: "Quina, concurso 7, dezenas: ...; data: ...";
    // empty when there is none.
    static std::string describe(int game, int contest, const std::vector<ContestProblem>& problems);

    // The twelve month names as the results keep them ("Janeiro" .. "Dezembro").
    static bool isMonthName(const std::string& text);
    // "dd/mm/yyyy" naming a real calendar day between 1994 and next year.
    static bool isStoreDate(const std::string& text);
};

} // namespace vtx
