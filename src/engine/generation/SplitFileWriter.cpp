#include "engine/generation/SplitFileWriter.h"

#include "core/files/AtomicFile.h"
#include "core/settings/DataPaths.h"

#include <cerrno>
#include <stdexcept>

namespace vtx {

SplitFileWriter::SplitFileWriter(
    std::filesystem::path folder, std::string baseName, std::int64_t linesPerFile, NameOf nameOf)
    : m_folder(std::move(folder))
    , m_base(std::move(baseName))
    , m_linesPerFile(linesPerFile < 1 ? 1 : linesPerFile)
    , m_nameOf(nameOf)
{
    m_buffer.resize(kWriteAt + 4096);
    m_thread = std::thread([this] { writerLoop(); });
}

SplitFileWriter::~SplitFileWriter()
{
    try {
        if (m_file)
            handOff(true);
    } catch (...) {
        // The writing thread failed and took no more jobs: this file is still ours to close.
        if (m_file) {
            std::fclose(m_file);
            std::error_code ec;
            if (!m_target.empty())
                std::filesystem::remove(m_temp, ec);
        }
    }
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void SplitFileWriter::writerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        std::string error;
        // After a failure the remaining bytes are dropped, so the files end at the last card written.
        bool failed;
        {
            std::lock_guard lock(m_mutex);
            failed = !m_error.empty();
        }
        if (!failed && job.size != 0 && std::fwrite(job.bytes.data(), 1, job.size, job.file) != job.size)
            error = "Erro de entrada/saída ao gravar " + job.name + ": " + std::strerror(errno);
        if (job.close && std::fclose(job.file) != 0 && error.empty() && !failed)
            error = "Erro de entrada/saída ao fechar " + job.name + ": " + std::strerror(errno);
        if (job.close && !job.target.empty()) {
            std::error_code ec;
            if (error.empty() && !failed) {
                std::filesystem::rename(job.temp, job.target, ec);
                if (ec)
                    error = "Erro de entrada/saída ao gravar " + job.name + ": " + ec.message();
            }
            if (!error.empty() || failed)
                std::filesystem::remove(job.temp, ec);
        }
        {
            std::lock_guard lock(m_mutex);
            if (!error.empty() && m_error.empty())
                m_error = error;
            if (!job.bytes.empty())
                m_spare.push_back(std::move(job.bytes));
            --m_inFlight;
        }
        m_wake.notify_all();
    }
}

void SplitFileWriter::throwIfFailed()
{
    std::lock_guard lock(m_mutex);
    if (!m_error.empty())
        throw std::runtime_error(m_error);
}

void SplitFileWriter::handOff(bool closeAfter)
{
    if (m_file == nullptr || (m_used == 0 && !closeAfter))
        return;
    Job job;
    job.file = m_file;
    job.close = closeAfter;
    job.size = m_used;
    job.name = pathToUtf8(m_files.back());
    if (closeAfter) {
        job.temp = m_temp;
        job.target = m_target;
    }
    {
        std::unique_lock lock(m_mutex);
        // Bounded: at most a few buffers wait for the disk.
        m_wake.wait(lock, [this] { return m_inFlight < kBuffersInFlight || !m_error.empty(); });
        if (!m_error.empty())
            throw std::runtime_error(m_error);
        if (m_used != 0) {
            job.bytes.swap(m_buffer);
            if (!m_spare.empty()) {
                m_buffer = std::move(m_spare.back());
                m_spare.pop_back();
            }
        }
        ++m_inFlight;
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_all();
    if (m_buffer.size() < kWriteAt + 4096)
        m_buffer.resize(kWriteAt + 4096);
    m_used = 0;
    if (closeAfter)
        m_file = nullptr;
}

void SplitFileWriter::makeRoom(std::size_t bytes)
{
    handOff(false);
    if (bytes > m_buffer.size())
        m_buffer.resize(bytes);
}

void SplitFileWriter::nextFile()
{
    if (m_file)
        handOff(true);
    throwIfFailed();
    ++m_index;
    m_inFile = 0;
    const std::filesystem::path name = m_nameOf(m_folder, m_base, m_index);
    m_files.push_back(name);
    // Written where the name finally leads, so a link to a file keeps being a link to it.
    const std::filesystem::path target = resolveLinks(name);
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(target, ec);
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
        m_temp = target;
        m_target.clear();
    } else {
        m_target = target;
        m_temp = target;
        m_temp += ".vtxparcial";
    }
#ifdef _WIN32
    m_file = _wfopen(m_temp.c_str(), L"wb");
#else
    m_file = std::fopen(m_temp.c_str(), "wb");
#endif
    if (!m_file)
        throw std::runtime_error(
            "Erro de entrada/saída ao criar " + pathToUtf8(name) + ": " + std::strerror(errno));
    // Our buffers already batch the writes; the stream's own would only copy them again.
    std::setvbuf(m_file, nullptr, _IONBF, 0);
}

void SplitFileWriter::finish()
{
    if (m_file)
        handOff(true);
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_inFlight == 0; });
    if (!m_error.empty())
        throw std::runtime_error(m_error);
}

} // namespace vtx
