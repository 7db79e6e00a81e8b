#pragma once
// The HTTP side of the results web service (cpp-httplib): GET requests go to ResultsService,
// other methods get 405. Each request is logged on stderr with its token masked.

#include "service/ResultsService.h"

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace vtx {

class ServiceServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 8710; // 0: a free port chosen by the system
        int threads = 0; // worker threads; 0: max(8, processors)
        bool logRequests = true;
    };

    ServiceServer(ResultsService& service, Options options);
    ~ServiceServer();
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    // Binds the address; returns the port (the chosen one for port 0). Throws std::runtime_error.
    int bind();
    // Serves until stop(); returns false when serving failed.
    bool run();
    // Safe from any thread.
    void stop();

private:
    ResultsService& m_service;
    Options m_options;
    std::unique_ptr<httplib::Server> m_server;
};

} // namespace vtx
