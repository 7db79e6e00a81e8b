#include "engine/statistics/TOcorrenciaDezenas.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>

namespace vtx {

std::vector<LinhaOcorrencia> TOcorrenciaDezenas::contar(const std::vector<std::string>& linhas)
{
    std::array<int, 100> cont {};
    for (const std::string& linha : linhas) {
        std::size_t i = 0;
        const std::size_t n = linha.size();
        while (i < n) {
            while (i < n && (linha[i] == ' ' || linha[i] == '\t' || linha[i] == '\r'))
                ++i;
            const std::size_t ini = i;
            while (i < n && linha[i] != ' ' && linha[i] != '\t' && linha[i] != '\r')
                ++i;
            if (i == ini)
                continue;
            if (linha[ini] == '|')
                break;
            int v = 0;
            bool numero = i - ini <= 3;
            for (std::size_t j = ini; j < i && numero; ++j) {
                if (linha[j] < '0' || linha[j] > '9')
                    numero = false;
                else
                    v = v * 10 + (linha[j] - '0');
            }
            if (numero && v <= 99)
                ++cont[static_cast<std::size_t>(v)];
        }
    }
    std::vector<LinhaOcorrencia> out;
    for (int d = 0; d < 100; ++d)
        if (cont[static_cast<std::size_t>(d)] > 0)
            out.push_back({ d, cont[static_cast<std::size_t>(d)] });
    return out;
}

std::vector<LinhaOcorrencia> TOcorrenciaDezenas::contarArquivo(const std::filesystem::path& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    if (!in)
        throw std::runtime_error("não foi possível ler " + arquivo.string());
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);)
        linhas.push_back(std::move(l));
    return contar(linhas);
}

void TOcorrenciaDezenas::ordenar(std::vector<LinhaOcorrencia>& linhas, OrdemOcorrencia ordem)
{
    std::sort(linhas.begin(), linhas.end(), [ordem](const LinhaOcorrencia& a, const LinhaOcorrencia& b) {
        if (ordem == OrdemOcorrencia::QtdeOcorrencias && a.qtde != b.qtde)
            return a.qtde < b.qtde;
        return a.dezena < b.dezena;
    });
}

} // namespace vtx
