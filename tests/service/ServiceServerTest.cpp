#include "service/ServiceServer.h"

#include "ServiceTestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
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

} // namespace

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
    for (const std::string& bytes : { std::string("\x00\x01\x02 garbage\r\n\r\n", 17),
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
