// One QApplication for the whole test program (offscreen under ctest).
#include <QApplication>

#include "tests/support/qt_test_application.h"

namespace {
[[maybe_unused]] ::testing::Environment* const g_qt =
    ::testing::AddGlobalTestEnvironment(new QtTestApplication<QApplication>("qt_tests"));
}  // namespace
