#pragma once
// Walks the blank-separated tokens of a bet line without building a list; runs of blanks carry no
// token. Shared by the line helpers and the measures, which filters run over millions of lines.

#include <string_view>

namespace vtx {

template <typename F> void forEachToken(std::string_view line, F&& f)
{
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = line.find(' ', pos);
        if (end == std::string_view::npos)
            end = line.size();
        f(line.substr(pos, end - pos));
        pos = end;
    }
}

} // namespace vtx
