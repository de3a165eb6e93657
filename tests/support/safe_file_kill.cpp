/*
 * Installs a hook that raises SIGKILL once the call number equals the one stored here.
 */
#include "tests/support/safe_file_kill.h"

#include <csignal>

#include "framework/safe_file.h"

namespace {
int g_killAt = 0;
}  // namespace

void KillAtSafeFileCall(int n) {
    g_killAt = n;
    SetSafeFileHookForTests([](SafeFileCall, int call) {
        if (call == g_killAt) raise(SIGKILL);
    });
}
