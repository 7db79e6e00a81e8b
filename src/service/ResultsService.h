#pragma once
// The requests of the results web service, apart from HTTP: a GET path in, a status and a JSON
// body out.
//
//   /v1/json/<token>/info/ultimosconcursos             newest contest of every game
//   /v1/json/<token>/<key>/listar/<first>/<last>       contests first..last of one game
//
// A wrong token gets 401 and no data; malformed paths 404; numbers that are not plain decimals,
// first > last or a range wider than maxRange 400; an unknown game key 404. Every error body is
// {"erro": "<message>", "status": <code>}. The store is read through Database::connection() of the
// calling thread, so any number of server threads may call handle() at once.

#include <QString>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace vtx {

class ResultsService {
public:
    // The access token the program's client sends unless configured otherwise.
    static constexpr std::string_view kDefaultToken = "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np";
    // Wide enough for a client that fills an empty store in one request per game (Quina has
    // more than 7,000 contests), small enough to bound one answer.
    static constexpr int kDefaultMaxRange = 10000;

    struct Options {
        std::string token = std::string(kDefaultToken);
        int maxRange = kDefaultMaxRange;
        // How long the newest-contests answer is reused; an import or sync shows after this.
        std::chrono::milliseconds newestCacheTime { 2000 };
    };

    struct Reply {
        int status = 200;
        std::string body;
    };

    // databaseName: a name registered with Database (registerFile) for the service's store.
    ResultsService(QString databaseName, Options options);

    Reply handle(std::string_view path);

    // The path as it may be logged: the token segment and any other occurrence of the token
    // become "***", control characters "?", and very long paths are cut.
    std::string loggablePath(std::string_view path) const;

    const Options& options() const { return m_options; }

private:
    bool tokenMatches(std::string_view sent) const;
    std::string newestAnswer();

    QString m_databaseName;
    Options m_options;
    std::mutex m_cacheMutex;
    std::shared_ptr<const std::string> m_newest;
    std::chrono::steady_clock::time_point m_newestTime;
};

} // namespace vtx
