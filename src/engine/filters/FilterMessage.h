#pragma once
// A message the page shows through the message dialog: title, text and dialog type (1 notice,
// 2 question, 3 success, 4 error).

#include <string>

namespace vtx {

struct FilterMessage {
    std::string titulo;
    std::string texto;
    int tipo = 1;

    bool operator==(const FilterMessage&) const = default;
};

} // namespace vtx
