#pragma once
// The byte cipher of matrix files: a repeating-key Vigenère over bytes. Byte i of the plain text
// becomes (byte + key[i mod L]) mod 256; deciphering subtracts. Matrix text holds only digits,
// blanks, CR and LF and the key only digits, so a stored file never holds a CR or LF byte.

#include <string>
#include <string_view>

namespace vtx {

// The one key of every matrix file this program writes or reads. Files written with another key
// cannot be read back, so this value never changes.
inline constexpr std::string_view kMatrixKey = "4817";

class MatrixCipher {
public:
    MatrixCipher() = delete;

    static std::string encipher(std::string_view plain, std::string_view key = kMatrixKey);
    static std::string decipher(std::string_view stored, std::string_view key = kMatrixKey);
};

} // namespace vtx
