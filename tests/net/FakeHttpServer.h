#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the client tests: one request per connection, answered by
// a handler in the server's own thread. It can also misbehave on purpose (close early, stall, drop)
// so the client's failure paths meet real sockets.

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vtxtest {

struct FakeResponse {
    enum class Mode {
        Normal,
        Truncated,
        Stall,
        Drop,
        Drip, // headers, then one byte of the body every 100 ms
        Endless, // a body without a length, streamed until the client hangs up
    };
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    Mode mode = Mode::Normal;
};

class FakeHttpServer {
public:
    using Handler = std::function<FakeResponse(const std::string& path)>;

    explicit FakeHttpServer(Handler handler)
        : m_handler(std::move(handler))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
            || ::listen(m_listen, 16) != 0)
            throw std::runtime_error("fake server: cannot listen");
        socklen_t len = sizeof addr;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { loop(); });
    }

    ~FakeHttpServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }

    int port() const { return m_port; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    std::vector<std::string> paths() const
    {
        std::lock_guard lock(m_mutex);
        return m_paths;
    }

private:
    void loop()
    {
        while (!m_stop) {
            pollfd p { m_listen, POLLIN, 0 };
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            serve(fd);
            ::close(fd);
        }
    }

    void serve(int fd)
    {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p { fd, POLLIN, 0 };
            if (::poll(&p, 1, 2000) <= 0)
                return;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto sp1 = request.find(' ');
        const auto sp2 = request.find(' ', sp1 + 1);
        const std::string path = request.substr(sp1 + 1, sp2 - sp1 - 1);
        {
            std::lock_guard lock(m_mutex);
            m_paths.push_back(path);
        }
        const FakeResponse r = m_handler(path);
        if (r.mode == FakeResponse::Mode::Drop)
            return;
        if (r.mode == FakeResponse::Mode::Stall) {
            // Keeps the connection open and silent until the client gives up or the server stops.
            for (int i = 0; i < 200 && !m_stop; ++i) {
                pollfd p { fd, POLLIN, 0 };
                if (::poll(&p, 1, 50) > 0 && ::recv(fd, buf, sizeof buf, MSG_PEEK) <= 0)
                    return;
            }
            return;
        }
        if (r.mode == FakeResponse::Mode::Drip || r.mode == FakeResponse::Mode::Endless) {
            const bool drip = r.mode == FakeResponse::Mode::Drip;
            std::string head = "HTTP/1.1 200 X\r\nContent-Type: application/json\r\n";
            head += drip ? "Content-Length: 100000\r\n" : "";
            head += "Connection: close\r\n\r\n";
            if (!sendAll(fd, head))
                return;
            const std::string block = drip ? std::string("[") : std::string(1 << 16, ' ');
            for (int i = 0; i < 20000 && !m_stop; ++i) {
                if (!sendAll(fd, block))
                    return;
                if (drip)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            return;
        }
        std::string body = r.body;
        std::size_t announced = body.size();
        if (r.mode == FakeResponse::Mode::Truncated) {
            body = body.substr(0, body.size() / 2);
        }
        const std::string head = "HTTP/1.1 " + std::to_string(r.status)
            + " X\r\nContent-Type: " + r.contentType + "\r\nContent-Length: " + std::to_string(announced)
            + "\r\nConnection: close\r\n\r\n";
        sendAll(fd, head + body);
    }

    static bool sendAll(int fd, const std::string& data)
    {
        std::size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    Handler m_handler;
    int m_listen = -1;
    int m_port = 0;
    std::atomic_bool m_stop { false };
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_paths;
};

} // namespace vtxtest
