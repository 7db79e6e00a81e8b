/*
 * Writes the lines of an output text file through a std::ofstream that stays open between open and
 * close. Each UTF-8 text is converted to Windows-1252, and CR LF goes before every text except the
 * first. Every failure goes through fail, which closes the stream and throws std::runtime_error
 * naming the path. open and the destructor both call close first, so a previous file is ended
 * before another starts.
 */
#include "gui/services/OutputTextFile.h"

#include "core/text/TextCodec.h"

#include <stdexcept>
#include <string>

namespace vtx::gui {

// Swallows whatever close throws, because an exception leaving a destructor would end the program.
OutputTextFile::~OutputTextFile()
{
    try {
        close();
    } catch (...) {
        // A failure on the way out has no one left to tell.
    }
}

void OutputTextFile::fail(const char* what)
{
    const std::string name = m_path.string();
    if (m_out.is_open())
        m_out.close();
    throw std::runtime_error(std::string(what) + " " + name);
}

void OutputTextFile::open(const std::filesystem::path& path)
{
    close();
    m_path = path;
    std::error_code ec;
    // A removal error lands in ec and is ignored; the trunc open that follows still empties a file
    // that could not be removed.
    std::filesystem::remove(path, ec);
    m_out.open(path, std::ios::binary | std::ios::trunc);
    if (!m_out)
        fail("Não foi possível criar o arquivo");
}

void OutputTextFile::write(std::string_view utf8Text, bool first)
{
    if (!m_out.is_open())
        throw std::logic_error("output text file is not open");
    if (!first)
        m_out.write("\r\n", 2);
    const std::string bytes = vtx::utf8ToCp1252(utf8Text);
    m_out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!m_out)
        fail("Erro de escrita no arquivo");
}

void OutputTextFile::close()
{
    if (!m_out.is_open())
        return;
    m_out.flush();
    const bool ok = bool(m_out);
    m_out.close();
    if (!ok || m_out.fail())
        throw std::runtime_error("Erro de escrita no arquivo " + m_path.string());
}

} // namespace vtx::gui
