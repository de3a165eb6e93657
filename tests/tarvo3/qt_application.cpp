// The imports draw with Qt (SVG text needs its fonts), as the host does once
// its QGuiApplication exists: one for the whole test program.
#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

class QtApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "host_import_tests";
        static char* argv[] = {name, nullptr};
        m_app = new QGuiApplication(argc, argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    QGuiApplication* m_app = nullptr;
};

[[maybe_unused]] ::testing::Environment* const g_qt =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
