#pragma once
// The HTTP side of the results web service (cpp-httplib behind GuardedServer): GET requests go to
// ResultsService, other methods get 405. Slow, idle and greedy clients are bounded (see
// GuardedServer). Each request is logged, its token masked, to stderr or a size-capped file.

#include "service/PluginRepository.h"
#include "service/ResultsService.h"

#include <memory>
#include <string>

namespace vtx {

class GuardedServer;
class RequestLog;

class ServiceServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 8710; // 0: a free port chosen by the system
        int threads = 0; // most worker threads (one per open connection); 0: 1024
        bool logRequests = true;
        std::string logFile; // empty: standard error
        long logMaxBytes = 10L << 20; // a log file is rotated to "<file>.1" past this size
        int perClient = 256; // open connections of one client address
        int requestDeadlineMs = 10000; // a whole request must arrive within this
        int idleTimeoutMs = 5000; // an idle keep-alive connection is closed after this
        std::string pluginsFolder; // the plugin repository's folder; empty: no repository
        std::string pluginsToken = std::string(PluginRepository::kDefaultToken);
    };

    ServiceServer(ResultsService& service, Options options);
    ~ServiceServer();
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    // Binds the address; returns the port (the chosen one for port 0). Throws std::runtime_error.
    int bind();
    // Serves until stop(); returns false when serving failed.
    bool run();
    // Safe from any thread; a stop before run() has started serving is lost, so wait for running().
    void stop();
    bool running() const;

private:
    ResultsService& m_service;
    Options m_options;
    std::unique_ptr<RequestLog> m_log;
    std::unique_ptr<GuardedServer> m_server;
    std::unique_ptr<PluginRepository> m_plugins;
};

} // namespace vtx
