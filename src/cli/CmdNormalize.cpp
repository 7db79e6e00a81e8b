#include "cli/CmdNormalize.h"

#include "cli/CliMessages.h"
#include "core/betline/BetLine.h"
#include "core/text/TextCodec.h"

#include <istream>
#include <ostream>
#include <string>

namespace vtx::cli {

CmdNormalize::CmdNormalize(CLI::App& parent)
    : m_command(parent.add_subcommand("normalize",
        "Lê linhas de apostas da entrada padrão e escreve cada uma na forma normal (\"01 02 03\")"))
{
    usePortugueseHelp(*m_command);
    m_command->add_flag("-s,--sort", m_sort, "Ordena as dezenas de cada linha");
    m_command->add_flag("-e,--special", m_special,
        "Mantém a parte especial depois de \"|\" (mês, time ou trevos) e aceita tabulação como "
        "separador");
}

int CmdNormalize::execute(CliIo& io) const
{
    if (!normalizeStream(io.in, io.out, m_sort, m_special)) {
        io.err << "normalize: falha ao ler a entrada ou escrever a saída\n";
        return 1;
    }
    return 0;
}

bool CmdNormalize::normalizeStream(std::istream& in, std::ostream& out, bool sort, bool special)
{
    constexpr std::size_t kBlock = 1 << 20;
    std::string block;
    block.reserve(kBlock + 4096);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The encoding is decided line by line, so the input can stream through; a bet line holds
        // no byte sequence for which Windows-1252 and UTF-8 readings would both be plausible.
        const std::string text = decodeTextFile(line);
        const std::string normal = special ? normalizeLineSpecial(text, sort) : normalizeLine(text, sort);
        if (normal.empty())
            continue;
        block += normal;
        block += '\n';
        if (block.size() >= kBlock) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            if (!out)
                return false;
            block.clear();
        }
    }
    if (in.bad())
        return false;
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.flush();
    return static_cast<bool>(out);
}

} // namespace vtx::cli
