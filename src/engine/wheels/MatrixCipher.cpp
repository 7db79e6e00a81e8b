#include "engine/wheels/MatrixCipher.h"

#include <stdexcept>

namespace vtx {

namespace {

std::string shift(std::string_view text, std::string_view key, int sign)
{
    if (key.empty())
        throw std::invalid_argument("matrix key is empty");
    std::string out(text.size(), '\0');
    const std::size_t len = key.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int b = static_cast<unsigned char>(text[i]);
        const int k = static_cast<unsigned char>(key[i % len]);
        out[i] = static_cast<char>(static_cast<unsigned char>((b + sign * k + 256) & 0xFF));
    }
    return out;
}

} // namespace

std::string MatrixCipher::encipher(std::string_view plain, std::string_view key)
{
    return shift(plain, key, +1);
}

std::string MatrixCipher::decipher(std::string_view stored, std::string_view key)
{
    return shift(stored, key, -1);
}

} // namespace vtx
