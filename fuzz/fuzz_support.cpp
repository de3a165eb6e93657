/*
 * Gives the fuzz entries an aborting check, a scratch file tied to an object's lifetime and a
 * sorted fixture list.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

ScratchFontFile::ScratchFontFile(std::span<const std::uint8_t> bytes, const char* tag) {
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    // Process id and tag make the name, so two objects alive at once in one process need different
    // tags.
    m_path = std::string(folder) + "/zyr-fuzz-" + std::to_string(getpid()) + "-" + tag + ".zsf";
    FILE* file = std::fopen(m_path.c_str(), "wb");
    Require(file != nullptr, "scratch file cannot be created");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that it runs even after a short write; it also flushes, so a full
    // disk may show only here.
    Require(std::fclose(file) == 0 && written, "scratch file cannot be written");
}

ScratchFontFile::~ScratchFontFile() {
    unlink(m_path.c_str());
}

std::vector<std::filesystem::path> FuzzRegressionFixtures(const std::filesystem::path& sourceDir) {
    std::vector<std::filesystem::path> fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir / "fuzz/regressions")) {
        if (entry.is_regular_file() && entry.path().filename() != "README.md")
            fixtures.push_back(entry.path());
    }
    // directory_iterator gives no fixed order.
    std::sort(fixtures.begin(), fixtures.end());
    return fixtures;
}
