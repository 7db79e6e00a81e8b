#pragma once
// Counting helpers of the combination enumerator. The exact forms work in 64-bit integers and say so
// when a value does not fit, so no caller ever sees a rounded count.

#include <cstdint>
#include <optional>

namespace vtx {

// C(n, k) exactly; std::nullopt when it exceeds INT64_MAX. 0 for k < 0, k > n or n < 0.
std::optional<std::int64_t> binomialExact(std::int64_t n, std::int64_t k);

// n × (n−1) × … × (n−k+1), the number of ordered selections of k distinct items; std::nullopt when it
// exceeds INT64_MAX. 0 for k < 0, k > n or n < 0; 1 for k = 0.
std::optional<std::int64_t> permutationsExact(std::int64_t n, std::int64_t k);

// n^k exactly; std::nullopt when it exceeds INT64_MAX. Requires n >= 0 and k >= 0 (0^0 is 1).
std::optional<std::int64_t> powerExact(std::int64_t n, std::int64_t k);

// C(n, k) as an extended-precision real, built factor by factor (integer quotient where the factor
// divides evenly, else divide then multiply). Gives the magnitude of counts too large for 64 bits;
// 1 when n <= k.
long double binomialReal(std::int64_t n, std::int64_t k);

} // namespace vtx
