#include "engine/generation/Tabuada.h"

#include "core/progress/Progress.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vtx {

namespace {

// A whole number in base 10^9 limbs, least significant first: enough arithmetic for running
// binomials, which pass the 64-bit range from C(68, 34) on.
class BigCount {
public:
    explicit BigCount(std::uint32_t v)
        : m_limbs { v }
    {
    }

    void mul(std::uint64_t f)
    {
        std::uint64_t carry = 0;
        for (auto& limb : m_limbs) {
            const unsigned __int128 x = static_cast<unsigned __int128>(limb) * f + carry;
            limb = static_cast<std::uint32_t>(x % kBase);
            carry = static_cast<std::uint64_t>(x / kBase);
        }
        while (carry) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Exact division (the caller knows d divides the number).
    void div(std::uint64_t d)
    {
        unsigned __int128 rem = 0;
        for (auto it = m_limbs.rbegin(); it != m_limbs.rend(); ++it) {
            const unsigned __int128 x = rem * kBase + *it;
            *it = static_cast<std::uint32_t>(x / d);
            rem = x % d;
        }
        while (m_limbs.size() > 1 && m_limbs.back() == 0)
            m_limbs.pop_back();
    }

    // Digits with "." between groups of three.
    std::string grouped() const
    {
        std::string digits = std::to_string(m_limbs.back());
        for (auto it = m_limbs.rbegin() + 1; it != m_limbs.rend(); ++it) {
            std::string part = std::to_string(*it);
            digits += std::string(9 - part.size(), '0') + part;
        }
        std::string out;
        const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
        out.append(digits, 0, lead);
        for (std::size_t i = lead; i < digits.size(); i += 3) {
            out.push_back('.');
            out.append(digits, i, 3);
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

// Appends the table of one value: "x x k = C(x, k)" for k = 1 .. x - 1, computing each
// coefficient from the previous one.
void appendTable(std::int64_t x, std::vector<std::string>& lines)
{
    BigCount c(1);
    const std::string head = std::to_string(x) + " x ";
    for (std::int64_t k = 1; k < x; ++k) {
        c.mul(static_cast<std::uint64_t>(x - k + 1));
        c.div(static_cast<std::uint64_t>(k));
        lines.push_back(head + std::to_string(k) + " = " + c.grouped());
    }
}

GenResult valorNaoDefinido(const char* texto)
{
    return refused("Valor Não Definido", texto);
}

} // namespace

std::string Tabuada::binomialText(std::int64_t n, std::int64_t k)
{
    if (k < 0 || n < 0 || k > n)
        return "0";
    k = std::min(k, n - k);
    BigCount c(1);
    for (std::int64_t i = 1; i <= k; ++i) {
        c.mul(static_cast<std::uint64_t>(n - i + 1));
        c.div(static_cast<std::uint64_t>(i));
    }
    return c.grouped();
}

GenResult Tabuada::one(std::int64_t x, Progress& progress)
{
    if (x == 0)
        return valorNaoDefinido("Defina um valor inicial para a Tabuada de Combinações");
    progress.reset();
    GenResult result;
    progress.begin(std::max<std::int64_t>(x - 1, 0));
    BigCount c(1);
    const std::string head = std::to_string(x) + " x ";
    for (std::int64_t k = 1; k < x; ++k) {
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        progress.step(k);
        c.mul(static_cast<std::uint64_t>(x - k + 1));
        c.div(static_cast<std::uint64_t>(k));
        result.lines.push_back(head + std::to_string(k) + " = " + c.grouped());
    }
    result.made = static_cast<std::int64_t>(result.lines.size());
    return result;
}

GenResult Tabuada::range(std::int64_t x, std::int64_t y, Progress& progress)
{
    if (y < x)
        return valorNaoDefinido("O valor final é menor que o inicial");
    if (y == x)
        return valorNaoDefinido("Defina um valor inicial para a Tabuada de Combinações");
    progress.reset();
    GenResult result;
    progress.begin(y - x + 1);
    for (std::int64_t a = x; a <= y; ++a) {
        progress.step(a - x);
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        appendTable(a, result.lines);
        result.lines.emplace_back();
    }
    result.made = static_cast<std::int64_t>(result.lines.size());
    return result;
}

} // namespace vtx
