#pragma once
// cpp-httplib's server with the guards a public service needs against slow and idle clients:
// - each request (its line, headers and body) must arrive within a deadline, however slowly the
//   bytes trickle (the library alone only times each read, so a byte every few seconds held a
//   worker for ever);
// - an idle keep-alive connection is closed after a short wait;
// - one client address holds at most a bounded number of connections; more are answered 503 and
//   closed at once;
// - workers are started as connections need them, up to a ceiling, so idle or slow connections
//   of one client do not starve the others of a fixed small pool.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vtx {

class GuardedServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds requestDeadline { 10000 }; // a whole request
        std::chrono::milliseconds readTimeout { 5000 }; // one read or write
        std::chrono::milliseconds idleTimeout { 5000 }; // between keep-alive requests
        int perClient = 256; // connections of one client address
        int maxWorkers = 1024;
        int keepAliveRequests = 1000;
    };

    explicit GuardedServer(Limits limits);

    // The library listens with a backlog of 5: a burst of connections then waits for SYN
    // retries (a second and more). Call after binding.
    void widenBacklog(int backlog);

    // Connections turned away for their address, since start.
    long refused() const { return m_refused.load(); }

private:
    bool process_and_close_socket(socket_t sock) override;
    bool admit(const std::string& address);
    void release(const std::string& address);

    Limits m_limits;
    std::mutex m_mutex;
    std::map<std::string, int> m_perAddress;
    std::atomic<long> m_refused { 0 };
};

// Workers started on demand (up to a ceiling) and kept while there is work.
class ElasticPool : public httplib::TaskQueue {
public:
    explicit ElasticPool(int maxWorkers);
    ~ElasticPool() override;
    void enqueue(std::function<void()> fn) override;
    void shutdown() override;

private:
    void work();

    int m_max;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stop = false;
};

} // namespace vtx
