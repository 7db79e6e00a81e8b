// The network client runs local event loops, which need a QCoreApplication for the whole run.
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "vtx_net_tests";
    char* m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QCoreApplication> m_app;
};

[[maybe_unused]] const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new QtAppEnvironment);

} // namespace
