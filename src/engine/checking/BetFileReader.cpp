/*
 * Reads a bets file as lines through one buffer that grows only when a line does not fit. fill
 * moves the unread tail to the front and tops the buffer up; nextRaw scans from m_scan for a line
 * end and hands out views into the buffer; next decodes each view. The constructor first runs the
 * whole file through nextRaw to count lines and fix m_utf8, then calls restart.
 */
#include "engine/checking/BetFileReader.h"

#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"

#include <cstring>
#include <stdexcept>

namespace vtx {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

} // namespace

// The buffer is raised to at least 16 bytes; one of zero would never grow, since doubling zero
// gives zero.
BetFileReader::BetFileReader(std::filesystem::path file, std::size_t bufferBytes)
    : m_file(std::move(file))
    , m_buf(bufferBytes < 16 ? 16 : bufferBytes)
{
    // One pass for the encoding and the count. Line ends are ASCII and never inside a UTF-8
    // sequence, so the text is valid UTF-8 exactly when each line is.
    restart();
    std::string_view raw;
    while (nextRaw(raw)) {
        // The mark is dropped only from the first line, as next does.
        if (m_lines == 0 && raw.substr(0, kBom.size()) == kBom)
            raw.remove_prefix(kBom.size());
        ++m_lines;
        if (m_utf8 && !isValidUtf8(raw))
            m_utf8 = false;
    }
    restart();
}

void BetFileReader::restart()
{
    m_in.close();
    m_in.clear();
    m_in.open(m_file, std::ios::binary);
    if (!m_in)
        throw std::runtime_error("não foi possível ler " + pathToUtf8(m_file));
    m_pos = m_scan = m_end = 0;
    m_eof = false;
    m_atStart = true;
}

bool BetFileReader::fill()
{
    if (m_eof)
        return false;
    // Bytes before m_pos belong to lines already handed out; moving the rest down is why a view
    // from nextRaw lasts only until the next call.
    if (m_pos > 0) {
        std::memmove(m_buf.data(), m_buf.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_scan -= m_pos;
        m_pos = 0;
    }
    if (m_end == m_buf.size())
        m_buf.resize(m_buf.size() * 2); // a line longer than the buffer
    m_in.read(m_buf.data() + m_end, static_cast<std::streamsize>(m_buf.size() - m_end));
    const std::size_t got = static_cast<std::size_t>(m_in.gcount());
    if (m_in.bad())
        throw std::runtime_error("não foi possível ler " + pathToUtf8(m_file));
    if (got == 0) {
        m_eof = true;
        return false;
    }
    m_end += got;
    return true;
}

bool BetFileReader::nextRaw(std::string_view& raw)
{
    for (;;) {
        const char* b = m_buf.data();
        std::size_t i = m_scan;
        while (i < m_end && b[i] != '\n' && b[i] != '\r')
            ++i;
        if (i < m_end) {
            // A CR that ends the bytes read may be the first half of a CR LF.
            if (b[i] == '\r' && i + 1 == m_end && !m_eof) {
                // m_scan stays on the CR so the next pass finds it again, now with the following
                // byte read, to tell CR LF from a lone CR.
                m_scan = i;
                fill();
                continue;
            }
            raw = std::string_view(b + m_pos, i - m_pos);
            std::size_t after = i + 1;
            // CR LF counts as one end; a lone CR or LF ends a line by itself, so "a\r\rb" gives
            // "a", "" and "b".
            if (b[i] == '\r' && after < m_end && b[after] == '\n')
                ++after;
            m_pos = m_scan = after;
            return true;
        }
        m_scan = m_end;
        if (!fill()) {
            if (m_pos == m_end)
                return false;
            raw = std::string_view(m_buf.data() + m_pos, m_end - m_pos);
            m_pos = m_scan = m_end;
            return true;
        }
    }
}

bool BetFileReader::next(std::string& line)
{
    std::string_view raw;
    if (!nextRaw(raw))
        return false;
    // The mark is dropped only from the first line of a UTF-8 file; a Windows-1252 file keeps
    // those bytes as text.
    if (m_atStart && m_utf8 && raw.substr(0, kBom.size()) == kBom)
        raw.remove_prefix(kBom.size());
    m_atStart = false;
    line = m_utf8 ? std::string(raw) : cp1252ToUtf8(raw);
    return true;
}

} // namespace vtx
