#include "print/slips/SlipTemplate.h"

#include "core/betline/BetLine.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"

#include <stdexcept>

namespace vtx {

std::optional<SlipRect> SlipBlock::caixa(int indice, int slot) const
{
    if (!presente || indice < 0 || indice >= quantidade || slot < 0)
        return std::nullopt;
    int linha = 0;
    int coluna = 0;
    if (linhas > 0) {
        coluna = indice / linhas;
        linha = indice % linhas;
    } else {
        const int c = colunas > 0 ? colunas : 1;
        linha = indice / c;
        coluna = indice % c;
    }
    return SlipRect { x + coluna * passoX + slot * deslocX, y + linha * passoY + slot * deslocY, largura,
        altura };
}

int SlipBlock::indiceDoValor(int valor) const
{
    if (!presente)
        return -1;
    if (colunaDigito) {
        const int coluna = valor / 10 - 1;
        const int digito = valor % 10;
        if (valor < 10 || coluna >= colunas)
            return -1;
        const int indice = digito * colunas + coluna;
        return indice < quantidade ? indice : -1;
    }
    if (zeroUltimo && valor == 0)
        return quantidade - 1;
    const int indice = valor - primeiro;
    return indice >= 0 && indice < quantidade ? indice : -1;
}

namespace {

SlipBlock lerBloco(const TVTXINI& ini, const std::string& sec, double marcaL, double marcaA)
{
    SlipBlock b;
    if (!ini.SectionExists(sec))
        return b;
    b.presente = true;
    b.x = ini.ReadFloat(sec, "x", 0);
    b.y = ini.ReadFloat(sec, "y", 0);
    b.passoX = ini.ReadFloat(sec, "passo_x", 0);
    b.passoY = ini.ReadFloat(sec, "passo_y", 0);
    b.largura = ini.ReadFloat(sec, "largura", marcaL);
    b.altura = ini.ReadFloat(sec, "altura", marcaA);
    b.colunas = ini.ReadInteger(sec, "colunas", 1);
    b.linhas = ini.ReadInteger(sec, "linhas", 0);
    b.quantidade = ini.ReadInteger(sec, "quantidade", 1);
    b.deslocX = ini.ReadFloat(sec, "desloc_x", 0);
    b.deslocY = ini.ReadFloat(sec, "desloc_y", 0);
    b.primeiro = ini.ReadInteger(sec, "primeiro", 1);
    b.zeroUltimo = ini.ReadBool(sec, "zero_ultimo", false);
    b.colunaDigito = ini.ReadBool(sec, "coluna_digito", false);
    b.legenda = ini.ReadString(sec, "legenda", "");
    const std::string rotulos = ini.ReadString(sec, "rotulos", "");
    if (!rotulos.empty())
        splitText(rotulos, ";", b.rotulos);
    return b;
}

} // namespace

SlipTemplate SlipTemplate::carregar(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw std::runtime_error("Template de impressão não encontrado: " + pathToUtf8(file));
    const TVTXINI ini(file);
    SlipTemplate t;
    t.nome = ini.ReadString("cartao", "nome", "");
    t.largura = ini.ReadFloat("cartao", "largura", 0);
    t.altura = ini.ReadFloat("cartao", "altura", 0);
    if (t.largura <= 0 || t.altura <= 0)
        throw std::runtime_error("Template de impressão sem medidas: " + pathToUtf8(file));
    t.jogos = std::max(1, ini.ReadInteger("cartao", "jogos", 1));
    t.marcaLargura = ini.ReadFloat("cartao", "marca_largura", 4);
    t.marcaAltura = ini.ReadFloat("cartao", "marca_altura", 2.5);
    t.titulo = SlipRect { ini.ReadFloat("titulo", "x", 0), ini.ReadFloat("titulo", "y", 0),
        ini.ReadFloat("titulo", "largura", 0), ini.ReadFloat("titulo", "altura", 0) };
    const double l = t.marcaLargura;
    const double a = t.marcaAltura;
    t.numeros = lerBloco(ini, "numeros", l, a);
    t.quantidade = lerBloco(ini, "quantidade", l, a);
    t.surpresinha = lerBloco(ini, "surpresinha", l, a);
    t.teimosinha = lerBloco(ini, "teimosinha", l, a);
    t.cotaDezenas = lerBloco(ini, "cota_dezenas", l, a);
    t.cotaUnidade = lerBloco(ini, "cota_unidade", l, a);
    t.cotaMaximo = lerBloco(ini, "cota_maximo", l, a);
    t.espelho = lerBloco(ini, "espelho", l, a);
    t.times = lerBloco(ini, "times", l, a);
    t.meses = lerBloco(ini, "meses", l, a);
    t.trevos = lerBloco(ini, "trevos", l, a);
    return t;
}

} // namespace vtx
