#pragma once
// Small helpers shared by the generation tests.

#include "core/progress/Progress.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gentest {

inline std::vector<std::string> tokens(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const auto start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// Asks to stop at the first progress report at or past `at` steps.
class StopAt final : public vtx::Progress {
public:
    explicit StopAt(std::int64_t at)
        : m_at(at)
    {
    }
    void step(std::int64_t done) override
    {
        if (done >= m_at)
            cancel();
    }

private:
    std::int64_t m_at;
};

inline const std::vector<std::string> kMonths { "Aleatório", "Janeiro", "Fevereiro", "Março", "Abril" };

} // namespace gentest
