#pragma once
// A small, seeded mutator for the parser fuzz tests: byte flips, cuts, repeats and JSON-aware
// swaps of values for values of other types. Each run lasts VTX_FUZZ_SECONDS (default 3) with the
// seed VTX_FUZZ_SEED (default fixed), so CI runs a short repeatable pass and a longer one is a
// matter of the environment: VTX_FUZZ_SECONDS=600 ctest -R Fuzz.

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace vtxtest {

class FuzzMutator {
public:
    FuzzMutator()
        : m_rng(seed())
        , m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds() * 1000)))
    {
    }

    static double seconds()
    {
        const char* s = std::getenv("VTX_FUZZ_SECONDS");
        return s && *s ? std::atof(s) : 3.0;
    }
    static unsigned seed()
    {
        const char* s = std::getenv("VTX_FUZZ_SEED");
        return s && *s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : 20261214u;
    }

    bool running() const { return std::chrono::steady_clock::now() < m_end; }
    std::size_t pick(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng) : 0; }

    std::string mutate(std::string s)
    {
        static const std::vector<std::string> tokens = { "null", "true", "[]", "{}", "\"\"", "-1", "0", "1e309",
            "\"7\"", "\"1000.5\"", "99999999999999999999", "\"32/13/2026\"", "\"00\"", "\"61\"", "\"\\u0000\"", "[\"01\"]",
            ",", ":", "\"", "{", "]", "\xff\xfe", "%2F", "..", "/", "%00" };
        const int ops = 1 + static_cast<int>(pick(6));
        for (int i = 0; i < ops; ++i) {
            const std::size_t at = pick(s.size() + 1);
            switch (pick(7)) {
            case 0: // flip a byte
                if (!s.empty())
                    s[at % s.size()] = static_cast<char>(pick(256));
                break;
            case 1: // cut a piece
                s.erase(at, pick(16));
                break;
            case 2: // repeat a piece
                s.insert(at, s.substr(pick(s.size() + 1), pick(32)));
                break;
            case 3: // a token of another type where a value may stand
                s.insert(at, tokens[pick(tokens.size())]);
                break;
            case 4: { // replace the value after a ':' with another token
                const std::size_t colon = s.find(':', at);
                if (colon != std::string::npos) {
                    std::size_t end = colon + 1;
                    while (end < s.size() && s[end] != ',' && s[end] != '}')
                        ++end;
                    s.replace(colon + 1, end - colon - 1, tokens[pick(tokens.size())]);
                }
                break;
            }
            case 5: // truncate
                s.resize(at);
                break;
            default: // a digit changed
                for (std::size_t j = at; j < s.size(); ++j)
                    if (s[j] >= '0' && s[j] <= '9') {
                        s[j] = static_cast<char>('0' + pick(10));
                        break;
                    }
            }
        }
        return s;
    }

private:
    std::mt19937 m_rng;
    std::chrono::steady_clock::time_point m_end;
};

} // namespace vtxtest
