#pragma once
// One Qt application object (App: QApplication, QGuiApplication) for the
// whole test program, on the platform the test's environment names (offscreen
// under ctest). A test program registers it once, at namespace scope:
//   ::testing::AddGlobalTestEnvironment(new QtTestApplication<QApplication>("name"));
#include <gtest/gtest.h>

#include <string>

template <class App>
class QtTestApplication : public ::testing::Environment {
  public:
    explicit QtTestApplication(const char* programName) : m_name(programName) {}
    void SetUp() override {
        m_argv[0] = m_name.data();
        m_app = new App(m_argc, m_argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

  private:
    // Qt keeps argc and argv for the application's lifetime.
    std::string m_name;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    App* m_app = nullptr;
};
