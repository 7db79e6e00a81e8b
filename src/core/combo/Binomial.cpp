#include "core/combo/Binomial.h"

#include <limits>
#include <numeric>

namespace vtx {

namespace {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
} // namespace

std::optional<std::int64_t> binomialExact(std::int64_t n, std::int64_t k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    if (2 * k > n)
        k = n - k;
    // After step i, c = C(n − k + i, i). Dividing out the common factor of c and i first keeps the
    // product exact: c × m / i is an integer and gcd(c / g, i / g) = 1, so i / g divides m.
    std::int64_t c = 1;
    for (std::int64_t i = 1; i <= k; ++i) {
        std::int64_t m = n - k + i;
        const std::int64_t g = std::gcd(c, i);
        c /= g;
        m /= i / g;
        if (c > kMax / m)
            return std::nullopt;
        c *= m;
    }
    return c;
}

std::optional<std::int64_t> permutationsExact(std::int64_t n, std::int64_t k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    std::int64_t p = 1;
    for (std::int64_t i = 0; i < k; ++i) {
        const std::int64_t m = n - i;
        if (p > kMax / m)
            return std::nullopt;
        p *= m;
    }
    return p;
}

std::optional<std::int64_t> powerExact(std::int64_t n, std::int64_t k)
{
    if (n < 0 || k < 0)
        return std::nullopt;
    if (n <= 1)
        return k == 0 ? 1 : n;
    std::int64_t p = 1;
    for (std::int64_t i = 0; i < k; ++i) {
        if (p > kMax / n)
            return std::nullopt;
        p *= n;
    }
    return p;
}

long double binomialReal(std::int64_t n, std::int64_t k)
{
    if (n <= k)
        return 1.0L;
    if (k < 0)
        return 0.0L;
    if (2 * k > n)
        k = n - k;
    long double r = 1.0L;
    for (std::int64_t i = 1; i <= k; ++i) {
        const std::int64_t f = n - i + 1;
        if (f % i == 0) {
            r *= static_cast<long double>(f / i);
        } else {
            r /= static_cast<long double>(i);
            r *= static_cast<long double>(f);
        }
    }
    return r;
}

} // namespace vtx
