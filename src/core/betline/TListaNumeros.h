#pragma once
// The integers of one bet line, in the order of the line; the token "00" is held as 100.

#include <cstdint>
#include <vector>

namespace vtx {

using TListaNumeros = std::vector<std::int32_t>;

} // namespace vtx
