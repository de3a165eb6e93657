#pragma once
// Runs the parsing of an outside file in a forked child process under limits,
// so that a fault of a parser (our own or a library's) costs one message, not
// the caller's process and the user's open work.
//
//   interchange::ChildOutcome r = interchange::RunInChild([&] { return Encode(Parse(bytes)); });
//   if (!r.ok) Report(name + ": " + interchange::CouldNotReadMessage(r.failure));
//   else Decode(r.bytes)   // through a bounds-checked reader: the child is not trusted either
//
// The work runs in the child on a copy of the caller's memory (read the file in
// the caller, parse it in the work); what it returns is sent back through a
// pipe. The child never returns into the caller's code: it ends with _exit, so
// no destructor or exit handler of the caller runs twice.
#include <cstdint>
#include <functional>
#include <string>

namespace interchange {

struct ChildLimits {
    // Address space the child may add to what it inherits (RLIMIT_AS). Not
    // applied in sanitizer builds, whose shadow memory needs terabytes of it.
    std::uint64_t memoryBytes = std::uint64_t{1} << 30;
    // Processor time (RLIMIT_CPU; SIGXCPU, then SIGKILL a second later).
    int cpuSeconds = 20;
    // The most bytes the work may send back.
    std::uint64_t outputBytes = std::uint64_t{256} << 20;
    // Wall-clock time after which the child is killed, for a child that
    // sleeps or blocks and so never reaches its processor limit.
    int wallSeconds = 60;
};

struct ChildOutcome {
    bool ok = false;
    std::string bytes;    // what the work returned, when ok
    std::string failure;  // otherwise why, e.g. "it crashed (Segmentation fault)"
};

// The work may throw: std::bad_alloc becomes "it needed more memory than its
// limit of N MB", any other exception "it failed: <what>".
ChildOutcome RunInChild(const std::function<std::string()>& work, const ChildLimits& limits = {});

// "the file could not be read (the reader stopped: <failure>)".
std::string CouldNotReadMessage(const std::string& failure);

}  // namespace interchange
