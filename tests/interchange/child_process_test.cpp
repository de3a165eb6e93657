// A fault of the work in the child costs one message, and the caller goes on.
#include "interchange/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using interchange::ChildLimits;
using interchange::RunInChild;

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. The two questions
// stand in nested conditions because a compiler without __has_feature could not parse a call of it
// in the same #elif.
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The expected messages quote these numbers: 64 << 20 bytes is the "64 MB", 1 << 20 bytes the "1
// MB", and the seconds appear as they are. A change here must be followed in the failure texts
// below.
ChildLimits Small() {
    ChildLimits limits;
    limits.memoryBytes = std::uint64_t{64} << 20;
    limits.cpuSeconds = 1;
    limits.outputBytes = 1 << 20;
    limits.wallSeconds = 2;
    return limits;
}

TEST(ChildProcess, TheWorksBytesComeBackWhole) {
    std::string big(300000, '\0');
    // Since 7 and 256 share no factor, i * 7 cut to a char runs through all 256 byte values, so
    // zero bytes and line ends are in the result too. Its 300000 bytes stay below the output limit
    // of 1048576.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    const auto r = RunInChild([&] { return big; }, Small());
    ASSERT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.bytes, big);
}

TEST(ChildProcess, EachWayOfStoppingGivesItsReason) {
    struct Case {
        const char* name;
        std::function<std::string()> work;
        std::string failure;
        // Generous but for the case that tests it, so that a loaded machine
        // cannot end a processor-time case by the clock first.
        int wallSeconds = 60;
    };
    // The reasons are compared letter by letter. The last case shows that control bytes of an
    // exception's text come back written out: the escape byte as \x1B and the line feed as \x0A,
    // so the message stays on one printable line.
    const std::vector<Case> cases = {
        // As a fault ends a process that no handler catches (a sanitizer's would).
        {"crash",
         []() -> std::string {
             signal(SIGSEGV, SIG_DFL);
             raise(SIGSEGV);
             return {};
         },
         "it crashed (Segmentation fault)"},
        {"abort", []() -> std::string { abort(); }, "it crashed (Aborted)"},
        {"exception", []() -> std::string { throw std::out_of_range("basic_string::at"); },
         "it failed: basic_string::at"},
        {"endless loop",
         []() -> std::string {
             // The volatile counter gives the loop a side effect. Without one the compiler may
             // assume that the loop ends and remove it.
             volatile unsigned long spins = 0;
             for (;;) spins = spins + 1;
         },
         "it used more than 1 s of processor time"},
        {"sleeps",
         []() -> std::string {
             // pause() uses next to no processor time, so the wall clock is the limit that ends
             // this child. The loop is there because pause() returns after a handled signal.
             for (;;) pause();
         },
         "it took longer than 2 s", 2},
        {"too much output", [] { return std::string(2 << 20, 'x'); },
         "its result is larger than its limit of 1 MB"},
        {"exits", []() -> std::string { _exit(4); }, "it ended with exit status 4"},
        {"binary reason", []() -> std::string { throw std::runtime_error("a\x1b[2J\nb"); },
         "it failed: a\\x1B[2J\\x0Ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildLimits limits = Small();
        limits.wallSeconds = c.wallSeconds;
        const auto r = RunInChild(c.work, limits);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failure, c.failure);
    }
}

TEST(ChildProcess, MemoryBeyondTheLimitEndsTheChildNotTheCaller) {
    if (kSanitized)
        GTEST_SKIP() << "the sanitizer's shadow memory needs an unlimited address space";
    const auto r = RunInChild(
        [] {
            std::vector<std::string> hoard;
            // A step adds 8 MB filled with 'x', so the limit of 64 MB is met after at most eight
            // of them. The return below is never reached; it gives the lambda its std::string
            // result.
            for (;;) hoard.emplace_back(std::size_t{8} << 20, 'x');
            return std::string();
        },
        Small());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, "it needed more memory than its limit of 64 MB");
}

TEST(ChildProcess, TheMessageNamesTheReader) {
    EXPECT_EQ(interchange::CouldNotReadMessage("it crashed (Segmentation fault)"),
              "the file could not be read (the reader stopped: it crashed (Segmentation fault))");
}

}  // namespace
