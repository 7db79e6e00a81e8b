/*
 * Writes a file through a temporary sibling that is flushed and renamed over the target, or
 * straight into a target that is not a regular file, and turns errno values into Portuguese
 * causes. The constructor resolves links and picks the path, write() streams the bytes and
 * commit() finishes the file. Every failure goes through fail(), which abandons the temporary file
 * before throwing, and the destructor abandons whatever was not committed.
 */
#include "core/files/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vtx {

namespace fs = std::filesystem;

namespace {

std::string shown(const fs::path& p)
{
    return "\"" + p.string() + "\"";
}

} // namespace

std::string writeErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return "o disco está cheio";
#ifdef EDQUOT
    case EDQUOT:
        return "a cota de disco acabou";
#endif
    case EACCES:
    case EPERM:
        return "permissão negada";
    case EROFS:
        return "o disco é somente leitura";
    case ENOENT:
        return "a pasta não existe";
    case ENOTDIR:
        return "parte do caminho não é uma pasta";
    case EISDIR:
        return "o nome é de uma pasta";
    case ENAMETOOLONG:
        return "o nome é longo demais";
    case ELOOP:
        return "o caminho tem atalhos (links) em círculo";
    case EIO:
        return "erro de leitura ou gravação no disco";
    case EPIPE:
        return "quem lia a saída a fechou";
    case EFBIG:
        return "o arquivo ficou grande demais";
    case EXDEV:
        return "o arquivo temporário ficou em outro disco";
    default:
        return std::string("erro do sistema (") + std::strerror(error) + ")";
    }
}

fs::path resolveLinks(const fs::path& file)
{
    fs::path p = file;
    // The walk stops after 40 hops, so a link cycle throws with the ELOOP cause instead of
    // looping. A relative link target is taken from the link's own folder: /a/l → ../b becomes /b.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A path that does not exist, such as the target of a dangling link, ends the walk here
        // and is then created as a new file.
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        std::error_code ec;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec)
            return p;
        p = to.is_absolute() ? to : (p.parent_path() / to).lexically_normal();
    }
    throw std::runtime_error("Não foi possível gravar o arquivo " + shown(file) + ": " + writeErrorText(ELOOP) + ".");
}

AtomicFileWriter::AtomicFileWriter(const fs::path& file)
    : m_name(file)
    , m_target(resolveLinks(file))
{
    struct stat st {};
    const bool exists = ::stat(m_target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        fail(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) {
        // Devices and pipes take the bytes as they come; renaming over them would replace them.
        m_direct = true;
        m_fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (m_fd < 0)
            fail(errno);
        return;
    }
    const fs::path folder = m_target.has_parent_path() ? m_target.parent_path() : fs::path(".");
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The temporary file sits in the target's folder, so the final rename stays on one file
        // system. O_EXCL never opens an existing name, and only EEXIST leads to another attempt
        // with a new number.
        m_temp = folder / ("." + m_target.filename().string() + ".parcial-" + std::to_string(rd() % 1000000000u));
        // 0666 less the umask, as any new file; an existing file's mode is copied below.
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        const int error = errno;
        // Cleared first, so abandon() does not unlink a name this writer never created.
        m_temp.clear();
        fail(error);
    }
    if (exists) {
        // Best effort for the owner (only a privileged user may give a file away); the mode must hold.
        [[maybe_unused]] const int owned = ::fchown(m_fd, st.st_uid, st.st_gid);
        // The mask 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits.
        if (::fchmod(m_fd, st.st_mode & 07777) != 0)
            fail(errno);
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    abandon();
}

// Also runs inside the constructor. A constructor that throws never runs the destructor, so this
// abandon() is what closes the descriptor and removes the temporary file in that case.
void AtomicFileWriter::fail(int error)
{
    abandon();
    throw std::runtime_error("Não foi possível gravar o arquivo " + shown(m_name) + ": " + writeErrorText(error) + ".");
}

void AtomicFileWriter::write(std::string_view bytes)
{
    if (m_fd < 0)
        throw std::runtime_error("Não foi possível gravar o arquivo " + shown(m_name) + ": o arquivo já foi fechado.");
    // write() may accept fewer bytes than asked or be interrupted by a signal, so the loop
    // continues with the remaining bytes until all are written.
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void AtomicFileWriter::commit()
{
    if (m_fd < 0)
        throw std::runtime_error("Não foi possível gravar o arquivo " + shown(m_name) + ": o arquivo já foi fechado.");
    // The data reaches the disk before the rename exposes it under the target's name; a direct
    // target is only closed.
    if (!m_direct && ::fsync(m_fd) != 0)
        fail(errno);
    const int fd = m_fd;
    // Cleared before close, so fail()'s abandon() does not close the same descriptor a second time
    // when close fails.
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (!m_direct && ::rename(m_temp.c_str(), m_target.c_str()) != 0)
        fail(errno);
    m_temp.clear();
    m_done = true;
}

void AtomicFileWriter::abandon() noexcept
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.empty()) {
        ::unlink(m_temp.c_str());
        m_temp.clear();
    }
}

void saveFileAtomically(const fs::path& file, std::string_view bytes)
{
    AtomicFileWriter out(file);
    out.write(bytes);
    out.commit();
}

} // namespace vtx
