#include "service/ServiceServer.h"

#include "ServiceTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>
#include <unistd.h>

using namespace vtx;

namespace {

// Sends raw bytes and returns whatever the server answers before closing.
std::string rawExchange(int port, const std::string& bytes)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return {};
    }
    (void)!::write(fd, bytes.data(), bytes.size());
    ::shutdown(fd, SHUT_WR);
    std::string out;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(fd);
    return out;
}

// A connection from a chosen loopback address (127.0.0.x), or -1.
int connectFrom(const char* source, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from {};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0
        || ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the server sends until it closes (or `wait` passes).
std::string readAll(int fd, std::chrono::milliseconds wait = std::chrono::seconds(5))
{
    timeval tv { static_cast<time_t>(wait.count() / 1000), static_cast<suseconds_t>(wait.count() % 1000 * 1000) };
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string out;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    return out;
}

} // namespace

// Idle and slow connections neither hold the service nor last: idle ones are closed, a request
// that trickles in is cut at its deadline, one address cannot open more than its share, and
// another client is served at once meanwhile.
TEST(ServiceServer, SlowAndIdleClientsCannotStallIt)
{
    vtxtest::TempDir dir;
    vtxtest::freshServiceStore(dir, QStringLiteral("guard_test"));
    ResultsService service(QStringLiteral("guard_test"), {});
    ServiceServer::Options options;
    options.port = 0;
    options.logRequests = false;
    options.perClient = 4;
    options.requestDeadlineMs = 800;
    options.idleTimeoutMs = 500;
    ServiceServer server(service, options);
    const int port = server.bind();
    std::thread runner([&] { server.run(); });
    using Clock = std::chrono::steady_clock;
    const std::string token(ResultsService::kDefaultToken);
    const std::string get = "GET /v1/json/" + token + "/info/ultimosconcursos HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

    // 127.0.0.2 opens its four idle connections; the fifth is turned away at once.
    std::vector<int> idle;
    for (int i = 0; i < 4; ++i)
        idle.push_back(connectFrom("127.0.0.2", port));
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // UNAVOIDABLE: let the server admit them
    const int fifth = connectFrom("127.0.0.2", port);
    ASSERT_GE(fifth, 0);
    EXPECT_NE(readAll(fifth, std::chrono::milliseconds(2000)).find(" 503 "), std::string::npos);
    ::close(fifth);

    // 127.0.0.3 drips its request a byte at a time; it is cut at the deadline, unanswered.
    std::atomic_bool dripCut { false };
    std::thread dripper([&] {
        const int fd = connectFrom("127.0.0.3", port);
        const auto start = Clock::now();
        for (char c : get) {
            if (::send(fd, &c, 1, MSG_NOSIGNAL) <= 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (Clock::now() - start > std::chrono::seconds(4))
                break;
        }
        const std::string answer = readAll(fd, std::chrono::milliseconds(500));
        dripCut = answer.find(" 200 ") == std::string::npos && Clock::now() - start < std::chrono::seconds(4);
        ::close(fd);
    });

    // Meanwhile another client is served at once.
    const auto asked = Clock::now();
    const int other = connectFrom("127.0.0.4", port);
    (void)!::send(other, get.data(), get.size(), MSG_NOSIGNAL);
    EXPECT_NE(readAll(other).find(" 200 "), std::string::npos);
    EXPECT_LT(Clock::now() - asked, std::chrono::milliseconds(500));
    ::close(other);

    // The idle connections are closed by the server (read sees the end, not the timeout).
    for (int fd : idle) {
        const auto start = Clock::now();
        EXPECT_EQ(readAll(fd, std::chrono::seconds(3)), "");
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500));
        ::close(fd);
    }
    dripper.join();
    EXPECT_TRUE(dripCut) << "a dripping request must be cut at its deadline";

    server.stop();
    runner.join();
    Database::closeThreadConnections();
}

TEST(ServiceServer, ServesJsonAndSurvivesBadRequests)
{
    vtxtest::TempDir dir;
    vtxtest::freshServiceStore(dir, QStringLiteral("server_test"));
    ResultsService service(QStringLiteral("server_test"), {});
    ServiceServer::Options options;
    options.port = 0;
    options.threads = 2;
    options.logRequests = false;
    ServiceServer server(service, options);
    const int port = server.bind();
    ASSERT_GT(port, 0);
    std::thread runner([&] { server.run(); });

    httplib::Client client("127.0.0.1", port);
    const std::string token(ResultsService::kDefaultToken);
    auto newest = client.Get("/v1/json/" + token + "/info/ultimosconcursos");
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->status, 200);
    EXPECT_EQ(newest->get_header_value("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(newest->body))
                  .object()[QStringLiteral("megasena")][QStringLiteral("concurso")]
                  .toInt(-1),
        0);

    auto post = client.Post("/v1/json/" + token + "/info/ultimosconcursos", "x", "text/plain");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    auto wrong = client.Get("/v1/json/outro/info/ultimosconcursos");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, 401);

    // Garbage and oversized requests get an error (or a closed connection), never a crash.
    for (const std::string& bytes : { std::string("\x00\x01\x02 garbage\r\n\r\n", 15),
             "GET " + std::string(20000, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n",
             std::string("GET /v1/json/") + token + "/megasena/listar/1/%ZZ HTTP/1.1\r\nHost: x\r\n\r\n" }) {
        const std::string answer = rawExchange(port, bytes);
        if (!answer.empty()) {
            EXPECT_EQ(answer.find(" 200 "), std::string::npos) << answer.substr(0, 80);
        }
    }
    auto still = client.Get("/v1/json/" + token + "/megasena/listar/1/2");
    ASSERT_TRUE(still);
    EXPECT_EQ(still->status, 200);
    EXPECT_EQ(still->body, "[]");

    server.stop();
    runner.join();
    Database::closeThreadConnections();
}
