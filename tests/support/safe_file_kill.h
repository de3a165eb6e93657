#pragma once
// For a child process of a test: the safe-file layer's call number n (its
// writes, flushes and renames counted together) kills the process with
// SIGKILL, as a crash or a power cut would stop it there.
void KillAtSafeFileCall(int n);
