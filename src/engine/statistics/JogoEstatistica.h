#pragma once
// The settings of one game that the statistics of the results base use: the number range, how
// many numbers a draw has, the colours and the card's horizontal and vertical houses.

#include <cstdint>
#include <string>
#include <vector>

namespace vtx {

class TInfoJogo;

struct JogoEstatistica {
    int jogo = 0;
    std::string nome; // the tab's game text, as titles and headers show it
    int inicio = 0; // first number of the card ("00" is 0)
    int fim = 0; // last number
    int premFim = 0; // numbers per draw that frequency and groups read
    std::uint32_t cor = 0; // 0xRRGGBB
    std::uint32_t corGrad = 0;
    std::vector<std::string> casasH; // "ch1".."ch<ler_casah>"
    std::vector<std::string> casasV; // "cv1".."cv<ler_casav>"

    // From a loaded game; `nome` empty keeps the settings section's name.
    static JogoEstatistica deInfo(const TInfoJogo& info, std::string nome = {});
};

} // namespace vtx
