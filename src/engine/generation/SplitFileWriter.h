#pragma once
// Writes a stream of cards into a series of text files of a fixed number of lines ("X0000.txt",
// "X0001.txt", ...): CR LF between cards, none after a file's last card, and a file is only created
// when a card goes into it, so a series never ends with an empty file.
//
// Cards are formatted into a large buffer; full buffers (and the partly filled one at each flush())
// go, in order, to one writing thread, so formatting the next cards overlaps the system's copy of
// the previous ones and there is no system call per card. finish() (also called on stop) waits until
// every card added is in its file; a write error is reported by the next add(), flush() or finish().
// Each file is written under its name plus ".vtxparcial" and takes its own name only once closed
// whole, so a file under a series name is always complete: the file a write error cut short is
// removed, and a run killed mid-way leaves only a ".vtxparcial" file behind. A name that is a link
// is followed (the link stays), and a device or pipe is written directly.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vtx {

class SplitFileWriter {
public:
    // A file name for each index; the series starts at index 0.
    using NameOf
        = std::filesystem::path (*)(const std::filesystem::path& folder, std::string_view base, int index);

    SplitFileWriter(
        std::filesystem::path folder, std::string baseName, std::int64_t linesPerFile, NameOf nameOf);
    // Waits for the writing thread; errors at that point have nowhere to go (call finish() first).
    ~SplitFileWriter();
    SplitFileWriter(const SplitFileWriter&) = delete;
    SplitFileWriter& operator=(const SplitFileWriter&) = delete;

    // Appends one card (without line end). Throws std::runtime_error naming the file on a write or
    // open failure.
    void add(std::string_view card)
    {
        char* p = beginCard(card.size());
        std::memcpy(p, card.data(), card.size());
        endCard(p + card.size());
    }

    // The two halves of add() for callers that format a card in place: beginCard() returns where
    // up to maxLength bytes of the card may be written, endCard() takes the end of what was written.
    char* beginCard(std::size_t maxLength)
    {
        if (m_inFile == m_linesPerFile || m_file == nullptr)
            nextFile();
        if (m_used + maxLength + 2 > m_buffer.size())
            makeRoom(maxLength + 2);
        char* p = m_buffer.data() + m_used;
        if (m_inFile != 0) {
            p[0] = '\r';
            p[1] = '\n';
            p += 2;
        }
        return p;
    }
    void endCard(char* end)
    {
        m_used = static_cast<std::size_t>(end - m_buffer.data());
        ++m_inFile;
        if (m_used >= kWriteAt)
            handOff(false);
    }

    // Sends the buffered cards on to their file without waiting for the write.
    void flush() { handOff(false); }
    // Waits until every card added is written and the last file closed. Throws like add().
    void finish();

    const std::vector<std::filesystem::path>& files() const { return m_files; }

private:
    static constexpr std::size_t kWriteAt = std::size_t { 4 } << 20;
    static constexpr std::size_t kBuffersInFlight = 3;

    struct Job {
        std::FILE* file = nullptr;
        std::vector<char> bytes;
        std::size_t size = 0;
        bool close = false;
        std::string name; // for the error message
        std::filesystem::path temp; // renamed to target once closed whole (with close)
        std::filesystem::path target; // empty: written directly (a device or pipe)
    };

    void nextFile();
    // Queues the buffered bytes of the open file (and, with closeAfter, the file's closing).
    void handOff(bool closeAfter);
    void makeRoom(std::size_t bytes);
    void writerLoop();
    void throwIfFailed();

    std::filesystem::path m_folder;
    std::string m_base;
    std::int64_t m_linesPerFile;
    NameOf m_nameOf;
    std::FILE* m_file = nullptr;
    std::filesystem::path m_temp; // the open file's working name
    std::filesystem::path m_target; // where it goes once whole; empty when written directly
    std::int64_t m_inFile = 0;
    int m_index = -1;
    std::vector<char> m_buffer; // bytes [0, m_used) wait for the file
    std::size_t m_used = 0;
    std::vector<std::filesystem::path> m_files;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<std::vector<char>> m_spare;
    std::size_t m_inFlight = 0;
    bool m_stop = false;
    std::string m_error;
    std::thread m_thread;
};

} // namespace vtx
