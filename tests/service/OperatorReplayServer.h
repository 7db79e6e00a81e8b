#pragma once
// A stand-in for the lottery operator's public results API on a loopback port: replays recorded
// answers under "/api/<game>" (the newest) and "/api/<game>/<contest>".

#include <atomic>
#include <chrono>
#include <httplib.h>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vtxtest {

// Replays recorded operator answers under "/api/<game>" (the newest) and "/api/<game>/<contest>".
class ReplayServer {
public:
    // newest: the contest the source claims as its newest, per operator game name.
    ReplayServer(std::map<std::string, std::vector<std::string>> answers, std::map<std::string, int> newest)
        : m_answers(std::move(answers))
        , m_newest(std::move(newest))
    {
        m_server.Get(
            R"(/api/([a-z]+)(?:/(\d+))?)", [this](const httplib::Request& req, httplib::Response& res) {
                ++requests;
                {
                    std::lock_guard lock(m_mutex);
                    m_times.push_back(std::chrono::steady_clock::now());
                    // A busy operator: the first request of a path is put off once.
                    if (busyOnce.count(req.path) && m_putOff.insert(req.path).second) {
                        res.status = 429;
                        res.set_header("Retry-After", "1");
                        return;
                    }
                }
                const std::string game = req.matches[1];
                const auto it = m_answers.find(game);
                if (it == m_answers.end()) {
                    res.status = 404;
                    return;
                }
                const int contest = req.matches[2].matched ? std::stoi(req.matches[2]) : m_newest.at(game);
                if (failAt.count(game) && failAt.at(game) == contest) {
                    res.status = 500;
                    res.set_content("<html>erro</html>", "text/html");
                    return;
                }
                if (contest < 1 || contest > static_cast<int>(it->second.size())) {
                    res.status = 404;
                    return;
                }
                res.set_content(it->second[static_cast<std::size_t>(contest - 1)], "application/json");
            });
        port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ReplayServer()
    {
        m_server.stop();
        m_thread.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port) + "/api/"; }

    int port = 0;
    std::atomic<int> requests { 0 };
    std::map<std::string, int> failAt;
    std::set<std::string> busyOnce; // paths answered 429 (Retry-After: 1) the first time

    std::vector<std::chrono::steady_clock::time_point> times()
    {
        std::lock_guard lock(m_mutex);
        return m_times;
    }

private:
    std::map<std::string, std::vector<std::string>> m_answers;
    std::map<std::string, int> m_newest;
    std::mutex m_mutex;
    std::vector<std::chrono::steady_clock::time_point> m_times;
    std::set<std::string> m_putOff;
    httplib::Server m_server;
    std::thread m_thread;
};

} // namespace vtxtest
