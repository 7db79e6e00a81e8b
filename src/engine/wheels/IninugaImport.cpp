#include "engine/wheels/IninugaImport.h"

#include "core/betline/BetLine.h"
#include "core/text/TextCodec.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace vtx {

namespace {

std::vector<std::string_view> textLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

} // namespace

GenResult IninugaImport::fromText(std::string_view text)
{
    const auto lines = textLines(text);
    if (lines.empty() || lines.front() != kIninugaHeader)
        return refused("Matriz inválida", "A matriz selecionada não pertence ao programa Ininuga");
    GenResult result;
    for (std::size_t i = kIninugaHeaderLines; i < lines.size(); ++i)
        result.lines.push_back(normalizeLineSpecial(lines[i], false));
    result.made = static_cast<std::int64_t>(result.lines.size());
    return result;
}

GenResult IninugaImport::fromFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível abrir o arquivo " + file.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fromText(decodeTextFile(bytes));
}

} // namespace vtx
