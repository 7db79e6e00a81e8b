#pragma once
// The SQL driver and the network layer are Qt plugins and want an application object. Commands that
// touch the store make one for their run; tests that already have one keep theirs.

#include <memory>

class QCoreApplication;

namespace vtx::cli {

class CliCoreApp {
public:
    CliCoreApp();
    ~CliCoreApp();
    CliCoreApp(const CliCoreApp&) = delete;
    CliCoreApp& operator=(const CliCoreApp&) = delete;

private:
    std::unique_ptr<QCoreApplication> m_app;
};

} // namespace vtx::cli
