#include "cli/CliCoreApp.h"

#include <QCoreApplication>

namespace vtx::cli {

namespace {
// QCoreApplication keeps references to argc and argv for its whole life.
int g_argc = 1;
char g_name[] = "vantrix-cli";
char* g_argv[] = { g_name, nullptr };
} // namespace

CliCoreApp::CliCoreApp()
{
    if (!QCoreApplication::instance())
        m_app = std::make_unique<QCoreApplication>(g_argc, g_argv);
}

CliCoreApp::~CliCoreApp() = default;

} // namespace vtx::cli
