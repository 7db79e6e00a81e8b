/*
 * Extends the HTTP library's server so that each accepted socket is first counted against a
 * per-address limit, then served through a stream that bounds every read and write by a
 * per-operation timeout and by a deadline for the whole request. process_and_close_socket runs the
 * keep-alive loop: it sets a fresh deadline before each request, then closes the socket and
 * releases the address count at the end. The constructor installs ElasticPool as the library's
 * task queue, and that pool starts a worker thread only when no worker is idle, up to the
 * configured ceiling. admit and release share one mutex-guarded map of open connections per
 * address.
 */
#include "service/GuardedServer.h"

#include <arpa/inet.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vtx {

namespace {

using Clock = std::chrono::steady_clock;

// Returns the numeric text of the peer address (peer true) or the local address. It returns an
// empty string when the lookup fails or the family is neither IPv4 nor IPv6, and in both of those
// cases port is left untouched.
std::string addressOf(int fd, bool peer, int* port = nullptr)
{
    sockaddr_storage addr {};
    socklen_t len = sizeof addr;
    const int rc = peer ? ::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &len)
                        : ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    if (rc != 0)
        return {};
    // Zero-filled so that an unknown address family comes back as an empty string.
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET) {
        const auto* a = reinterpret_cast<const sockaddr_in*>(&addr);
        ::inet_ntop(AF_INET, &a->sin_addr, text, sizeof text);
        if (port)
            *port = ntohs(a->sin_port);
    } else if (addr.ss_family == AF_INET6) {
        const auto* a = reinterpret_cast<const sockaddr_in6*>(&addr);
        ::inet_ntop(AF_INET6, &a->sin6_addr, text, sizeof text);
        if (port)
            *port = ntohs(a->sin6_port);
    }
    return text;
}

// Waits for the socket; false when the time ran out or the socket failed.
bool waitFor(int fd, short events, std::chrono::milliseconds timeout)
{
    // A budget already used up counts as a timeout without polling; budget() turns negative once
    // the request deadline has passed.
    if (timeout.count() <= 0)
        return false;
    pollfd p { fd, events, 0 };
    for (;;) {
        const int rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        // After a signal interrupts it, the wait restarts with the full timeout, so an interrupted
        // wait can last longer than asked.
        if (rc < 0 && errno == EINTR)
            continue;
        // POLLHUP counts as ready, so a peer that closed is reported by the next recv returning 0
        // rather than as a timeout. POLLERR or POLLNVAL on their own give false.
        return rc > 0 && (p.revents & (events | POLLHUP)) != 0;
    }
}

// A socket stream whose every read and write also stops at the current request's deadline. It
// keeps one connection's read buffer across its keep-alive requests: the library reads request
// lines a byte at a time, and a pipelined next request must not be lost between two requests.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int fd, std::chrono::milliseconds each)
        : m_fd(fd)
        , m_each(each)
    {
    }

    void startRequest(Clock::time_point deadline) { m_deadline = deadline; }
    bool buffered() const { return m_pos < m_end; }

    // Bytes already buffered make the stream readable without touching the socket, so a pipelined
    // next request is not mistaken for an idle wait.
    bool is_readable() const override { return buffered() || waitFor(m_fd, POLLIN, budget()); }
    bool is_writable() const override { return waitFor(m_fd, POLLOUT, budget()); }

    ssize_t read(char* ptr, size_t size) override
    {
        // The socket is read only once the buffer is exhausted. A larger request is handed out in
        // pieces: asking for 100 bytes with 30 buffered returns 30.
        if (!buffered()) {
            if (!waitFor(m_fd, POLLIN, budget()))
                return -1;
            ssize_t n = 0;
            do
                n = ::recv(m_fd, m_buf, sizeof m_buf, 0);
            while (n < 0 && errno == EINTR);
            // Passes a peer close (0) or an error (-1) straight to the library, leaving the buffer
            // empty.
            if (n <= 0)
                return n;
            m_pos = 0;
            m_end = static_cast<std::size_t>(n);
        }
        const std::size_t take = std::min(size, m_end - m_pos);
        std::memcpy(ptr, m_buf + m_pos, take);
        m_pos += take;
        return static_cast<ssize_t>(take);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        for (;;) {
            // MSG_NOSIGNAL turns a write to a closed peer into an error instead of SIGPIPE. A
            // partial send returns its count, and the library handles the rest.
            const ssize_t n = ::send(m_fd, ptr, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { ip = addressOf(m_fd, true, &port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { ip = addressOf(m_fd, false, &port); }
    socket_t socket() const override { return m_fd; }

private:
    // The wait allowed for the next operation is the smaller of the time left before the request
    // deadline and the per-operation timeout. For example, 3000 ms left with a 5000 ms timeout
    // gives 3000.
    std::chrono::milliseconds budget() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - Clock::now());
        return std::min(left, m_each);
    }

    int m_fd;
    std::chrono::milliseconds m_each;
    // The default epoch deadline keeps budget() negative until startRequest is called, so any read
    // or write before that fails at once.
    Clock::time_point m_deadline {};
    char m_buf[4096];
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
};

} // namespace

GuardedServer::GuardedServer(Limits limits)
    : m_limits(limits)
{
    const int workers = m_limits.maxWorkers;
    // The ceiling is copied into the factory, so each pool the library creates gets the value from
    // construction time.
    new_task_queue = [workers] { return new ElasticPool(workers); };
}

void GuardedServer::widenBacklog(int backlog)
{
    // Calling listen again on the bound socket changes its backlog. Before the socket exists, this
    // does nothing.
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, backlog);
}

bool GuardedServer::admit(const std::string& address)
{
    std::lock_guard lock(m_mutex);
    // operator[] creates a zero count for a new address. Sockets whose address lookup failed all
    // share the empty-string entry.
    int& n = m_perAddress[address];
    if (n >= m_limits.perClient)
        return false;
    ++n;
    return true;
}

void GuardedServer::release(const std::string& address)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_perAddress.find(address);
    // The entry is erased when its count reaches zero, so the map holds only addresses that still
    // have connections open.
    if (it != m_perAddress.end() && --it->second <= 0)
        m_perAddress.erase(it);
}

bool GuardedServer::process_and_close_socket(socket_t sock)
{
    const std::string address = addressOf(sock, true);
    if (!admit(address)) {
        ++m_refused;
        static const std::string body = "{\"erro\":\"Conexões demais deste endereço\",\"status\":503}";
        // Built once and sent without blocking as a best effort: if the socket cannot take it at
        // once, the client sees only the close. Refusals return true and are counted in m_refused.
        static const std::string busy = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; "
                                        "charset=utf-8\r\nConnection: close\r\nContent-Length: "
            + std::to_string(body.size()) + "\r\n\r\n" + body;
        (void)!::send(sock, busy.data(), busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }
    bool ok = true;
    DeadlineStream stream(sock, m_limits.readTimeout);
    // Serving stops after keepAliveRequests requests or once the listening socket is invalid,
    // which is how a stopping server ends its connections.
    for (int served = 0; served < m_limits.keepAliveRequests && svr_sock_ != INVALID_SOCKET; ++served) {
        // The first request gets the same wait as later ones: an idle connection goes either way.
        if (!stream.buffered() && !waitFor(sock, POLLIN, m_limits.idleTimeout))
            break;
        // The deadline starts when the request's first byte is ready or buffered, so the idle wait
        // before it is not charged to the request.
        stream.startRequest(Clock::now() + m_limits.requestDeadline);
        bool closed = false;
        // On the last allowed request, the library is told to close the connection after the
        // response.
        const bool last = served + 1 == m_limits.keepAliveRequests;
        ok = process_request(stream, last, closed, nullptr);
        if (!ok || closed)
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    // The address is released only after the socket is closed, so its count covers the
    // connection's whole life.
    release(address);
    return ok;
}

ElasticPool::ElasticPool(int maxWorkers)
    : m_max(std::max(1, maxWorkers))
{
}

ElasticPool::~ElasticPool()
{
    shutdown();
}

void ElasticPool::enqueue(std::function<void()> fn)
{
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(fn));
    // A thread is started only when no worker waits and the ceiling is not reached. Otherwise the
    // job waits in the queue and one idle worker is woken. With every worker busy at the ceiling,
    // jobs wait until one finishes.
    if (m_idle == 0 && static_cast<int>(m_threads.size()) < m_max)
        m_threads.emplace_back([this] { work(); });
    else
        m_wake.notify_one();
}

void ElasticPool::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // m_idle changes only under the lock, around the wait, which is what enqueue reads to
        // decide whether to start a thread.
        ++m_idle;
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        --m_idle;
        // After stop, workers keep taking queued jobs and exit only once the queue is empty.
        if (m_jobs.empty())
            return; // stopping, nothing left
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // The job runs unlocked, so enqueue and other workers are not held up while it runs.
        lock.unlock();
        job();
        lock.lock();
    }
}

void ElasticPool::shutdown()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        // A repeated shutdown with no threads left, such as the destructor's after an explicit
        // call, returns at once.
        if (m_stop && m_threads.empty())
            return;
        m_stop = true;
        // Threads are taken out under the lock but joined outside it, because exiting workers need
        // the lock to finish their loop.
        threads.swap(m_threads);
    }
    m_wake.notify_all();
    for (std::thread& t : threads)
        t.join();
}

} // namespace vtx
