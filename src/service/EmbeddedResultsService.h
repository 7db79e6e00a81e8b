#pragma once
// The results web service run inside the program (and vantrix-cli) for a user who runs no service
// of their own: started when an update is asked for, it brings its own store current from the
// lottery operator's public results answers (ResultsSync: paced, every answer checked against its
// game's rules) and then serves that store on a free loopback port with a token of its own, so the
// program's usual client updates from it as it would from an outside service.
//
// The store is a file of its own beside the user's results base. When it does not exist yet it
// starts as a copy of the first seed base found (the installed results base, else the user's),
// so a fresh install asks the operator only for the contests drawn since the recording.

#include "service/ResultsSync.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vtx {

class ResultsService;
class ServiceServer;

class EmbeddedResultsService {
public:
    struct Options {
        std::filesystem::path store; // the service's own store file (created when missing)
        std::vector<std::filesystem::path> seeds; // copied into a new store: the first that exists
        std::filesystem::path clubs; // times.cps; empty or missing: the built-in list
        // A base speaking the operator's answers: "<base>/<game>" and "<base>/<game>/<contest>".
        std::string source;
        std::chrono::milliseconds pacing { 300 };
        std::vector<int> games; // empty: every game the operator has
    };

    // What a start reports: how the store was brought current.
    struct Outcome {
        SyncReport sync;
        // One sentence per game the operator could not be asked about or whose contests did not
        // all come (empty when the store is current); the client still updates from what it has.
        std::vector<std::string> problems;
        bool reachedSource() const; // at least one game's newest contest came from the source
    };

    using Status = std::function<void(const QString&)>;

    // The options of a program whose executable lies in exeDir: the store
    // "resultados/servico_resultados.vbd" of the data root, seeded from the installed results base
    // or else the user's, with the data root's club list.
    static Options forDataRoot(const std::filesystem::path& exeDir, std::string source, int pacingMs);

    explicit EmbeddedResultsService(Options options);
    ~EmbeddedResultsService();
    EmbeddedResultsService(const EmbeddedResultsService&) = delete;
    EmbeddedResultsService& operator=(const EmbeddedResultsService&) = delete;

    // Makes the store (seeded) if needed, syncs it from the source and, the first time, starts
    // serving it. Calling it again syncs again while the server keeps running. `status` gets the
    // texts a window shows; `stop` ends the sync between requests. Throws StoreError or
    // std::runtime_error (in Portuguese) when the store cannot be made or the port cannot be opened.
    Outcome start(const Status& status = {}, const std::atomic_bool* stop = nullptr);

    // Valid after start(): "http://127.0.0.1:<port>" and the token its paths must carry.
    std::string baseUrl() const;
    const std::string& token() const { return m_token; }

    // Ends serving (also done by the destructor).
    void stop();

private:
    void makeStore() const;
    void serve();

    Options m_options;
    std::string m_token;
    QString m_storeName; // registered with Database for the server's threads
    int m_port = 0;
    std::unique_ptr<ResultsService> m_service;
    std::unique_ptr<ServiceServer> m_server;
    std::thread m_thread;
};

} // namespace vtx
