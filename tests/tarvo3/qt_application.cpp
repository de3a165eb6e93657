// The imports draw with Qt (SVG text needs its fonts), as the host does once
// its QGuiApplication exists: one for the whole test program.
#include <QGuiApplication>

#include "tests/support/qt_test_application.h"

namespace {
[[maybe_unused]] ::testing::Environment* const g_qt = ::testing::AddGlobalTestEnvironment(
    new QtTestApplication<QGuiApplication>("host_import_tests"));
}  // namespace
