#include "core/catalog/TInfoJogo.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/IniValues.h"

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vtx
{

namespace
{

    fs::path settingsFile(const fs::path& settingsOrEmpty)
    {
        return settingsOrEmpty.empty() ? dataFile("config\\config.ini") : settingsOrEmpty;
    }

    double readReal(const IniDocument& doc, std::string_view section, std::string_view key)
    {
        const auto text = doc.value(section, key);
        return text ? parseIniFloat(*text).value_or(0.0) : 0.0;
    }

} // namespace

TInfoJogo::TInfoJogo(const fs::path& settingsOrEmpty)
    : m_doc(IniDocument::load(settingsFile(settingsOrEmpty)))
{
}

int TInfoJogo::readInt(std::string_view section, std::string_view key, int def) const
{
    const auto text = m_doc.value(section, key);
    return text ? parseIniInteger(*text).value_or(def) : def;
}

void TInfoJogo::Load(int game, int draw)
{
    if (game < 0 || game >= kGameCount)
        throw std::invalid_argument("Jogo inválido: " + std::to_string(game));
    const std::string_view section = gameName(game);

    jogo = game;
    nome = std::string(section);
    mediaRateio = readInt("Config", "media_rateio", 5);
    inicio = readInt(section, "inicio", 0);
    fim = readInt(section, "fim", 0);
    premInicio = readInt(section, "prem_inicio", 0);
    premFim = readInt(section, "prem_fim", 0);
    dezena = readInt(section, "dezena", 0);
    max = readInt(section, "max", 0);
    lerCasaH = readInt(section, "ler_casah", 0);
    lerCasaV = readInt(section, "ler_casav", 0);
    const auto colour = [&](std::string_view key) {
        const auto text = m_doc.value(section, key);
        return text ? parseIniColor(*text).value_or(0xFFFFFF) : 0xFFFFFFu;
    };
    cor = colour("cor");
    corGrad = colour("corgrad");
    tabela = std::string(gameTable(game, draw));

    precos.clear();
    if (game != kPersonalizado) {
        // A game without bet sizes in the file has no prices (not a price for 0 numbers).
        for (int n = std::max(dezena, 1); n <= max; ++n)
            precos[n] = readReal(m_doc, section, std::to_string(n));
    }
}

double TInfoJogo::Preco(int betSize) const
{
    const auto it = precos.find(betSize);
    return it == precos.end() ? 0.0 : it->second;
}

std::string TInfoJogo::ReadString(std::string_view key, std::string def) const
{
    auto text = m_doc.value(nome, key);
    return text ? std::move(*text) : std::move(def);
}

double TInfoJogo::PremiacaoMes(const fs::path& settingsOrEmpty)
{
    return readReal(IniDocument::load(settingsFile(settingsOrEmpty)), gameName(kDiaDeSorte), "PREMIACAO_MES");
}

double TInfoJogo::PremiacaoTime(const fs::path& settingsOrEmpty)
{
    return readReal(IniDocument::load(settingsFile(settingsOrEmpty)), gameName(kTimemania), "PREMIACAO_TIME");
}

} // namespace vtx
