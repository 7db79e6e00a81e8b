#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vtx
{

// One row of a results table, as written by imports and updates. Slots are the suffixes n of the
// QTDE_n / PREM_n columns; slots the table does not have are ignored by the writer, slots the
// source did not give stay 0.
struct ContestRow {
    std::string table; // a results table of the catalogue
    int concurso = 0;
    std::string data; // "dd/mm/yyyy"
    std::string dezenas;
    std::array<std::int64_t, 10> qtde {};
    std::array<double, 10> prem {};
    double acumulado = 0;
    std::string extra; // TIME_CORACAO, MES or TREVO, for the tables that have one
};

} // namespace vtx
