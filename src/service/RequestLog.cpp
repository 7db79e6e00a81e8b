#include "service/RequestLog.h"

#include <cstdio>

namespace vtx {

RequestLog::RequestLog(std::string file, long maxBytes)
    : m_file(std::move(file))
    , m_max(maxBytes > 1024 ? maxBytes : 1024)
{
    if (!m_file.empty())
        open();
}

RequestLog::~RequestLog()
{
    if (m_out && m_out != stderr)
        std::fclose(m_out);
}

void RequestLog::open()
{
    m_out = std::fopen(m_file.c_str(), "a");
    if (!m_out) {
        std::fprintf(stderr, "não foi possível abrir o registro %s; registrando na saída de erros\n", m_file.c_str());
        m_out = stderr;
        m_file.clear();
        return;
    }
    std::fseek(m_out, 0, SEEK_END);
    // The size starts from what the file already holds, so bytes from earlier runs count toward
    // the cap.
    m_size = std::ftell(m_out);
}

void RequestLog::line(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    if (m_file.empty()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    // The +1 is the newline. With a 1024 cap, 1000 bytes written and a 30-character line, 1031
    // exceeds the cap, so the file rotates first. A line longer than the cap is still written
    // whole into the fresh file.
    if (m_size + static_cast<long>(text.size()) + 1 > m_max) {
        std::fclose(m_out);
        std::rename(m_file.c_str(), (m_file + ".1").c_str());
        open();
        // open failed and switched the log to standard error, so this line goes there too.
        if (m_file.empty()) {
            std::fprintf(stderr, "%s\n", text.c_str());
            return;
        }
    }
    std::fprintf(m_out, "%s\n", text.c_str());
    std::fflush(m_out);
    m_size += static_cast<long>(text.size()) + 1;
}

} // namespace vtx
