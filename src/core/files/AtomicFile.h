#pragma once
// Saving a file so that it is never seen half-written, and so that saving keeps what the user made
// of the file:
// - a link is followed: the file it points to gets the new content and the link stays a link;
// - the file keeps its permissions (a private 0600 file stays private) and, where allowed, its
//   owner; a new file gets the usual permissions (0666 less the umask);
// - a target that is not a regular file (a device such as /dev/null or /dev/full, a named pipe)
//   is written directly: renaming over it would replace the device or pipe with a plain file;
// - a regular file is written to a hidden temporary file beside it, flushed to the disk and then
//   renamed over the target, so a crash or a full disk leaves the old content, never a cut one;
//   the temporary file is removed when anything fails.
// Failures throw std::runtime_error with a sentence in Portuguese naming the file and the cause
// ("o disco está cheio", "permissão negada"...).

#include <filesystem>
#include <string>
#include <string_view>

namespace vtx {

// The whole content at once.
void saveFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Streaming form for large outputs: the content appears under the target's name only at commit();
// a writer destroyed or abandoned before commit() leaves the target untouched and no temporary file
// behind. (A non-regular target is written as the bytes come; there is nothing to hold back.)
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& file);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::string_view bytes);
    void commit();
    void abandon() noexcept;

    // The file that receives the content: the target with its links resolved.
    const std::filesystem::path& target() const { return m_target; }
    bool direct() const { return m_direct; }

private:
    [[noreturn]] void fail(int error);

    std::filesystem::path m_name; // as the caller gave it, for messages
    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    int m_fd = -1;
    bool m_direct = false;
    bool m_done = false;
};

// The cause of a failed write as a Portuguese phrase: "o disco está cheio", "permissão negada"...
std::string writeErrorText(int error);

// The file a path finally names once its links are followed (the path itself when it is not a
// link; the missing target of a dangling link).
std::filesystem::path resolveLinks(const std::filesystem::path& file);

} // namespace vtx
