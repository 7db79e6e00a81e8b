/*
 * Splits kept lines into output files of at most m_perFile lines each. Lines collect in m_buf and
 * reach the working file m_temp once about a megabyte has built up. A full file is renamed to the
 * next numbered name only when another line arrives, and finish renames whatever remains. The
 * destructor calls abandon, which deletes the working file only while it is still open.
 */
#include "engine/filters/BatchOutputWriter.h"

#include "core/files/AtomicFile.h"
#include "core/settings/DataPaths.h"

#include <cstdio>
#include <stdexcept>
#include <system_error>

namespace vtx {

namespace {

constexpr std::size_t kFlushAt = 1 << 20;

[[noreturn]] void cannotWrite(const std::filesystem::path& p)
{
    throw std::runtime_error("Não foi possível gravar o arquivo \"" + pathToUtf8(p) + "\".");
}

} // namespace

BatchOutputWriter::BatchOutputWriter(std::filesystem::path saida, std::int64_t linhasPorArquivo)
    : m_saida(std::move(saida))
    , m_perFile(linhasPorArquivo < 1 ? 1 : linhasPorArquivo)
{
    m_temp = m_saida;
    m_temp += ".vtxparcial";
}

BatchOutputWriter::~BatchOutputWriter()
{
    abandon();
}

std::filesystem::path BatchOutputWriter::numberedName(const std::filesystem::path& saida, int k)
{
    char prefix[16];
    // For k = 3 and saida "dir/saida.txt" this gives "dir/00000003_saida.txt".
    std::snprintf(prefix, sizeof prefix, "%08d_", k);
    std::filesystem::path name(prefix);
    name += saida.filename();
    return saida.parent_path() / name;
}

void BatchOutputWriter::flushBuffer()
{
    if (m_buf.empty())
        return;
    m_file.write(m_buf.data(), static_cast<std::streamsize>(m_buf.size()));
    if (!m_file)
        cannotWrite(m_temp);
    m_buf.clear();
}

void BatchOutputWriter::closeInto(const std::filesystem::path& target)
{
    flushBuffer();
    m_file.close();
    if (!m_file)
        cannotWrite(m_temp);
    // Onto the file a link names, so the link stays a link.
    std::error_code ec;
    std::filesystem::rename(m_temp, resolveLinks(target), ec);
    if (ec)
        cannotWrite(target);
    m_written.push_back(target);
    // The next add or addLines reopens the working file, truncating it.
    m_inFile = 0;
}

void BatchOutputWriter::add(std::string_view line)
{
    // Rolling over only when a further line comes means a run that ends on a full file has it
    // renamed by finish, to the plain output name if it is the first.
    if (m_inFile == m_perFile)
        closeInto(numberedName(m_saida, ++m_k));
    if (!m_file.is_open()) {
        // Resets the stream state left by the previous close, so the check after open tests only
        // the open.
        m_file.clear();
        m_file.open(m_temp, std::ios::binary | std::ios::trunc);
        if (!m_file)
            cannotWrite(m_temp);
        m_buf.reserve(kFlushAt + 4096);
    }
    if (m_inFile > 0)
        m_buf += "\r\n";
    m_buf += line;
    ++m_inFile;
    if (m_buf.size() >= kFlushAt)
        flushBuffer();
}

void BatchOutputWriter::addLines(std::string_view block, std::int64_t lines)
{
    while (lines > 0) {
        if (m_inFile == m_perFile)
            closeInto(numberedName(m_saida, ++m_k));
        if (!m_file.is_open()) {
            m_file.clear();
            m_file.open(m_temp, std::ios::binary | std::ios::trunc);
            if (!m_file)
                cannotWrite(m_temp);
            m_buf.reserve(kFlushAt + 4096);
        }
        std::int64_t n = lines;
        std::size_t bytes = block.size();
        // With 10 lines per file, 7 already written and 5 in the block, n = 3 and bytes ends just
        // past the third '\n'.
        if (lines > m_perFile - m_inFile) {
            // The file fills inside this block: cut after its last line.
            n = m_perFile - m_inFile;
            bytes = 0;
            for (std::int64_t i = 0; i < n; ++i)
                bytes = block.find('\n', bytes) + 1;
        }
        if (m_inFile > 0)
            m_buf += "\r\n";
        // Drops the final CR LF of the taken part; the separator is written before the next line
        // instead.
        m_buf.append(block.substr(0, bytes - 2));
        m_inFile += n;
        lines -= n;
        block.remove_prefix(bytes);
        if (m_buf.size() >= kFlushAt)
            flushBuffer();
    }
}

std::vector<std::filesystem::path> BatchOutputWriter::finish()
{
    if (m_file.is_open() && m_inFile > 0)
        closeInto(m_k == 0 ? m_saida : numberedName(m_saida, ++m_k));
    return m_written;
}

void BatchOutputWriter::abandon()
{
    if (m_file.is_open()) {
        m_file.close();
        std::error_code ec;
        std::filesystem::remove(m_temp, ec);
    }
    m_buf.clear();
    m_inFile = 0;
}

} // namespace vtx
