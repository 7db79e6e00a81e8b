#pragma once
// The service's request log: one line per request, written to standard error or to a file that
// is capped in size. A full file is renamed to "<file>.1" (replacing the previous one) and a new
// one is started, so the log never grows past twice the cap however long the service runs.

#include <cstdio>
#include <mutex>
#include <string>

namespace vtx {

class RequestLog {
public:
    static constexpr long kDefaultMaxBytes = 10L << 20;

    // Empty file: standard error (whoever started the service keeps or rotates it).
    explicit RequestLog(std::string file = {}, long maxBytes = kDefaultMaxBytes);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void line(const std::string& text);

private:
    void open();

    std::string m_file;
    long m_max;
    std::FILE* m_out = nullptr;
    long m_size = 0;
    std::mutex m_mutex;
};

} // namespace vtx
