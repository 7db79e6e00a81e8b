#include "engine/generation/RunSize.h"

#include "core/betline/TFormatar.h"

#include <cmath>

namespace vtx {

namespace {

std::string count(long double cards)
{
    // "1.073.741.824": the grouped money form without its decimals.
    std::string text = TFormatar::number(std::floor(cards));
    if (const auto comma = text.rfind(','); comma != std::string::npos)
        text.erase(comma);
    return text;
}

} // namespace

std::optional<GenMessage> RunSize::question(long double cards, double unitPrice)
{
    if (cards < static_cast<long double>(kAskFrom))
        return std::nullopt;
    std::string text = "Serão gerados " + count(cards) + " cartões";
    if (unitPrice > 0)
        text += ", que custam " + TFormatar::money(cards * static_cast<long double>(unitPrice)) + " para apostar";
    text += ". Uma geração deste tamanho pode levar muito tempo e ocupar muita memória. Deseja continuar?";
    return GenMessage { "Geração grande", std::move(text), 2 };
}

std::optional<GenMessage> RunSize::editorRefusal(long double cards, bool splitFilesOffered)
{
    if (cards <= static_cast<long double>(kEditorLimit))
        return std::nullopt;
    std::string text = "Os " + count(cards) + " cartões desta geração não cabem no editor (até "
        + count(static_cast<long double>(kEditorLimit)) + " cartões). ";
    text += splitFilesOffered
        ? std::string("Marque \"Dividir Arquivo\" para gravar os cartões em arquivos divididos.")
        : std::string("Diminua a quantidade de cartões.");
    return GenMessage { "Quantidade excessiva", std::move(text), 1 };
}

GenMessage RunSize::outOfMemory(bool splitFilesOffered)
{
    std::string text = "Não há memória suficiente para esta geração; nada foi colocado no editor. ";
    text += splitFilesOffered
        ? std::string("Marque \"Dividir Arquivo\" para gravar os cartões em arquivos divididos.")
        : std::string("Diminua a quantidade de cartões.");
    return GenMessage { "Memória insuficiente", std::move(text), 4 };
}

} // namespace vtx
