/*
 * Runs a piece of work in a forked process and brings its result back through a pipe. The child
 * goes through RunChild, which sets the limits, calls the work and ends in SendAnswer; the parent
 * reads in Collect, then reaps the child and turns the answer or exit status into a ChildOutcome.
 * Reading comes before waiting, since a child blocked on a full pipe would never exit. An answer
 * counts only if the child also exited with status 0.
 */
#include "interchange/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

#include "interchange/printable_text.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZYR_CHILD_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define ZYR_CHILD_UNDER_SANITIZER 1
#endif
#endif

namespace interchange {
namespace {

// The child's answer: one status byte, then the payload (the work's bytes, or
// the reason it gave up).
enum class Answer : char { Bytes = 'B', Failure = 'F' };

std::string Megabytes(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

// The first field of statm is the total size of the address space in pages. If it cannot be read
// the result is 0, and the memory limit then counts from zero.
std::uint64_t CurrentAddressSpace() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    unsigned long long pages = 0;
    if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
    std::fclose(f);
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// A pipe may accept only part of the data, so this goes on from where the last write stopped.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A partly sent answer ends in status 3, so the parent does not take a truncated result for a
// whole one.
[[noreturn]] void SendAnswer(int fd, Answer kind, const std::string& payload) {
    const char status = static_cast<char>(kind);
    const bool sent = WriteAll(fd, &status, 1) && WriteAll(fd, payload.data(), payload.size());
    _exit(sent ? 0 : 3);
}

void ApplyLimits(const ChildLimits& limits, std::uint64_t inherited) {
#ifndef ZYR_CHILD_UNDER_SANITIZER
    // RLIMIT_AS counts the whole address space, including what fork copied: a caller with 3 GB
    // mapped and a 1 GB allowance gives a limit of 4 GB.
    const rlimit memory{inherited + limits.memoryBytes, inherited + limits.memoryBytes};
    setrlimit(RLIMIT_AS, &memory);
#else
    (void)inherited;
#endif
    const auto cpu = static_cast<rlim_t>(limits.cpuSeconds);
    const rlimit processor{cpu, cpu + 1};
    setrlimit(RLIMIT_CPU, &processor);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
}

[[noreturn]] void RunChild(int fd, const std::function<std::string()>& work,
                           const ChildLimits& limits, std::uint64_t inherited) {
    // Ignored signals stay ignored across fork; the defaults are restored so that the processor
    // limit and a closed pipe end the child.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXCPU, SIG_DFL);
    if (const int null = open("/dev/null", O_RDWR); null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);  // libraries that chat on stdout say nothing
        close(null);
    }
    ApplyLimits(limits, inherited);
    std::string result;
    try {
        result = work();
    } catch (const std::bad_alloc&) {
        SendAnswer(fd, Answer::Failure,
                   "it needed more memory than its limit of " + Megabytes(limits.memoryBytes));
    } catch (const std::exception& e) {
        SendAnswer(fd, Answer::Failure, std::string("it failed: ") + e.what());
    } catch (...) {
        SendAnswer(fd, Answer::Failure, "it failed");
    }
    if (result.size() > limits.outputBytes)
        SendAnswer(fd, Answer::Failure,
                   "its result is larger than its limit of " + Megabytes(limits.outputBytes));
    SendAnswer(fd, Answer::Bytes, result);
}

// The monotonic clock keeps a change of the system time from moving the deadline.
double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Everything the child sends, until it closes the pipe, sends too much, or
// the wall-clock limit passes. False when the child had to be stopped.
bool Collect(int fd, const ChildLimits& limits, std::string& answer, std::string& why) {
    const double deadline = Now() + limits.wallSeconds;
    char chunk[65536];
    for (;;) {
        const double left = deadline - Now();
        if (left <= 0) {
            why = "it took longer than " + std::to_string(limits.wallSeconds) + " s";
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        // The cast cuts off fractions, so with 0.4 ms left the timeout would be 0 and the loop
        // would spin; the added 1 makes it wait.
        const int ready = poll(&p, 1, static_cast<int>(left * 1000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) {
            why = std::string("waiting for it failed: ") + std::strerror(errno);
            return false;
        }
        // Back to the top, where the deadline is tested.
        if (ready == 0) continue;
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the write end is closed everywhere. Whether the answer is complete is left to
        // the exit status.
        if (n <= 0) return true;
        answer.append(chunk, static_cast<std::size_t>(n));
        // The extra 1 is the status byte in front of the payload.
        if (answer.size() > limits.outputBytes + 1) {
            why = "its result is larger than its limit of " + Megabytes(limits.outputBytes);
            return false;
        }
    }
}

// Used only when Collect reached the end of the pipe, so a SIGKILL seen here is not the one
// RunInChild sends.
std::string WhyItEnded(int status, const ChildLimits& limits) {
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        if (sig == SIGXCPU || sig == SIGKILL)
            return "it used more than " + std::to_string(limits.cpuSeconds) +
                   " s of processor time";
        return std::string("it crashed (") + strsignal(sig) + ")";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "it ended with exit status " + std::to_string(WEXITSTATUS(status));
    // SendAnswer writes a status byte before it exits with 0, so this is reached when the work
    // itself ended the process with status 0.
    return "it ended without an answer";
}

}  // namespace

ChildOutcome RunInChild(const std::function<std::string()>& work, const ChildLimits& limits) {
    ChildOutcome outcome;
    int fds[2];
    // Close-on-exec keeps a program started meanwhile from inheriting the write end and holding
    // the pipe open.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        outcome.failure = std::string("it could not be started: ") + std::strerror(errno);
        return outcome;
    }
    const std::uint64_t inherited = CurrentAddressSpace();
    std::fflush(nullptr);  // nothing buffered is written twice
    // Only the calling thread exists in the child, so the work must not wait for another thread of
    // the caller or for a lock one may hold.
    const pid_t pid = fork();
    if (pid < 0) {
        outcome.failure = std::string("it could not be started: ") + std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return outcome;
    }
    if (pid == 0) {
        close(fds[0]);
        RunChild(fds[1], work, limits, inherited);
    }
    // While the parent kept its own copy of the write end, read would never report the end of the
    // pipe.
    close(fds[1]);
    std::string answer, why;
    const bool finished = Collect(fds[0], limits, answer, why);
    close(fds[0]);
    // Must come before waitpid, which would otherwise wait for a child that may never end.
    if (!finished) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!finished) {
        outcome.failure = why;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !answer.empty()) {
        // Work that returned an empty string arrives as the single byte B, which gives ok with no
        // bytes.
        const char kind = answer.front();
        answer.erase(0, 1);
        if (kind == static_cast<char>(Answer::Bytes)) {
            outcome.ok = true;
            outcome.bytes = std::move(answer);
        } else {
            outcome.failure = answer.empty() ? "it failed" : PrintableLine(answer);
        }
    } else {
        outcome.failure = WhyItEnded(status, limits);
    }
    return outcome;
}

std::string CouldNotReadMessage(const std::string& failure) {
    return "the file could not be read (the reader stopped: " + failure + ")";
}

}  // namespace interchange
