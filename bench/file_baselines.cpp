// The baselines the file-writing benchmarks are measured against, registered
// in every benchmark program that links this file.
#include "file_baselines.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// Copies the font to a target of its own, so that Run replaces that file and leaves the font
// alone. The buffer gets the font's size here, and a short read or write ends the program like a
// failed one.
DurableReplace::DurableReplace(const LargeFont& font)
    : m_folder(font.folder),
      m_copy(font.folder + "/copy.zsf"),
      m_target(font.folder + "/target.zsf"),
      m_bytes(font.size) {
    const int in = open(font.path.c_str(), O_RDONLY);
    const bool read = in >= 0 && ::read(in, m_bytes.data(), m_bytes.size()) ==
                                     static_cast<ssize_t>(m_bytes.size());
    if (in >= 0) close(in);
    const int out = open(m_target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = out >= 0 && write(out, m_bytes.data(), m_bytes.size()) ==
                                         static_cast<ssize_t>(m_bytes.size());
    if (out >= 0) close(out);
    if (!read || !written) {
        std::perror("baseline file");
        std::exit(1);
    }
}

DurableReplace::~DurableReplace() {
    unlink(m_target.c_str());
}

void DurableReplace::Run() {
    const int in = open(m_target.c_str(), O_RDONLY);
    const ssize_t got = read(in, m_bytes.data(), m_bytes.size());
    // O_EXCL demands that the copy does not exist yet; the rename below takes its name away, which
    // lets the next Run create it again.
    const int out = open(m_copy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    const ssize_t put = write(out, m_bytes.data(), static_cast<std::size_t>(got));
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete contents.
    fsync(out);
    close(out);
    rename(m_copy.c_str(), m_target.c_str());
    const int folder = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
    // Makes the rename itself durable, as the new name is an entry in the folder.
    fsync(folder);
    close(folder);
    close(in);  // the last reference to the old file
    benchmark::DoNotOptimize(put);
}

namespace {

// The durable minimum, also in the table.
void BM_CopyFsyncRenameOver(benchmark::State& state) {
    DurableReplace baseline(TheLargeFont());
    for (auto _ : state) baseline.Run();
}
BENCHMARK(BM_CopyFsyncRenameOver)->Unit(benchmark::kMillisecond);

}  // namespace
