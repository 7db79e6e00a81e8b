#pragma once
// A game's parameters and prices, read from the settings file. The object parses the file once
// when created and answers from that copy; later changes to the file are not seen.

#include "core/settings/IniDocument.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vtx
{

class TInfoJogo
{
public:
    // An empty path means the installed "config\config.ini" under the data root.
    explicit TInfoJogo(const std::filesystem::path& settingsOrEmpty = {});

    // Fills the fields for game number game (0..9; others throw std::invalid_argument). For Dupla
    // Sena, draw 2 selects the second draw's table and any other draw the first.
    void Load(int game, int draw = 0);

    // Price of a bet with betSize numbers; 0 when no price is stored.
    double Preco(int betSize) const;

    // A key of the loaded game's section, for the keys without a field ("P6", "fields", ...).
    std::string ReadString(std::string_view key, std::string def) const;

    // Prize of a lucky-month hit (Dia de Sorte) and of a team hit (TimeMania); 0 when absent.
    static double PremiacaoMes(const std::filesystem::path& settingsOrEmpty = {});
    static double PremiacaoTime(const std::filesystem::path& settingsOrEmpty = {});

    int jogo = 0;
    std::string nome;
    int mediaRateio = 5;
    int inicio = 0;
    int fim = 0;
    int premInicio = 0;
    int premFim = 0;
    int dezena = 0;
    int max = 0;
    int lerCasaH = 0;
    int lerCasaV = 0;
    std::uint32_t cor = 0xFFFFFF; // 0xRRGGBB
    std::uint32_t corGrad = 0xFFFFFF;
    std::string tabela;
    std::map<int, double> precos; // bet size -> price, every size from dezena to max

private:
    int readInt(std::string_view section, std::string_view key, int def) const;

    IniDocument m_doc;
};

} // namespace vtx
