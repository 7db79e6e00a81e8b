#include "engine/generation/Tabuada.h"

#include "core/progress/Progress.h"

#include <algorithm>
#include <cmath>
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

// Lines go to the sink when there is one, else into the result.
void emit(GenResult& result, const Tabuada::LineSink& sink, std::string line)
{
    if (sink)
        sink(line);
    else
        result.lines.push_back(std::move(line));
    ++result.made;
}

// The table of one value: "x x k = C(x, k)" for k = 1 .. x - 1, each coefficient computed from the
// previous one. False when stopped (a large table takes seconds; the stop is seen per line).
bool appendTable(std::int64_t x, GenResult& result, const Tabuada::LineSink& sink, Progress& progress)
{
    BigCount c(1);
    const std::string head = std::to_string(x) + " x ";
    for (std::int64_t k = 1; k < x; ++k) {
        if (progress.cancelled())
            return false;
        c.mul(static_cast<std::uint64_t>(x - k + 1));
        c.div(static_cast<std::uint64_t>(k));
        emit(result, sink, head + std::to_string(k) + " = " + c.grouped());
    }
    return true;
}

// Digits of C(n, k) from the log-gamma function; exact enough for a size estimate.
long double binomialDigits(long double n, long double k)
{
    const long double l = (std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1)) / std::log(10.0L);
    return std::floor(std::max(l, 0.0L) + 1e-9L) + 1;
}

// Bytes of one table: the samples of k stand for the lines between them.
long double tableBytes(std::int64_t x)
{
    if (x <= 1)
        return 0;
    const std::int64_t lines = x - 1;
    const std::int64_t stride = std::max<std::int64_t>(1, lines / 400);
    long double bytes = 0;
    for (std::int64_t k = 1; k < x; k += stride) {
        const long double digits = binomialDigits(static_cast<long double>(x), static_cast<long double>(k));
        const long double grouped = digits + std::floor((digits - 1) / 3);
        // "x x k = " and the line break.
        const long double head = 2.0L * std::floor(std::log10(static_cast<long double>(x)) + 1) + 8;
        bytes += (grouped + head) * static_cast<long double>(std::min(stride, x - k));
    }
    return bytes;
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

GenResult Tabuada::one(std::int64_t x, Progress& progress, const LineSink& sink)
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
        emit(result, sink, head + std::to_string(k) + " = " + c.grouped());
    }
    return result;
}

long double Tabuada::textBytes(std::int64_t x, std::int64_t y)
{
    if (y < x)
        return 0;
    // Per table the size grows smoothly with x: a few hundred sampled tables stand for the rest.
    const std::int64_t stride = std::max<std::int64_t>(1, (y - x + 1) / 200);
    long double bytes = 0;
    for (std::int64_t a = x; a <= y; a += stride)
        bytes += (tableBytes(a) + 2) * static_cast<long double>(std::min(stride, y - a + 1));
    return bytes;
}

GenResult Tabuada::range(std::int64_t x, std::int64_t y, Progress& progress, const LineSink& sink)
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
        if (!appendTable(a, result, sink, progress)) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        emit(result, sink, {});
    }
    return result;
}

} // namespace vtx
