// Every input that fuzzing found to break a drawing reader is replayed through
// every reader's fuzz entry (an input of one kind must not break the others).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/drawing_fuzz_entries.h"

namespace {

std::vector<std::filesystem::path> Fixtures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(ZYR_SOURCE_DIR) / "fuzz/regressions/drawings"))
        if (entry.is_regular_file() && entry.path().filename() != "README.md")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(DrawingFuzzRegressions, EveryFixturePassesEveryReader) {
    const auto files = Fixtures();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        const std::string bytes = content.str();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        DxfImportFuzzOneInput(data, bytes.size());
        SvgImportFuzzOneInput(data, bytes.size());
        JhfImportFuzzOneInput(data, bytes.size());
        HostScriptFuzzOneInput(data, bytes.size());
    }
}

}  // namespace
