#pragma once
// What the fuzz entries share: a failed expectation that stops the run, a
// scratch file for the code that reads paths, and the committed fixtures that
// the tests replay through every entry.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// Aborts with what was expected when condition is false, so that libFuzzer
// keeps the input and a test replaying it fails.
void Require(bool condition, const char* what);

// A file of this process (in /dev/shm when it can be written) holding the
// bytes given; removed when the object goes.
class ScratchFontFile {
  public:
    explicit ScratchFontFile(std::span<const std::uint8_t> bytes, const char* tag = "font");
    ~ScratchFontFile();
    ScratchFontFile(const ScratchFontFile&) = delete;
    ScratchFontFile& operator=(const ScratchFontFile&) = delete;
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

// The files of fuzz/regressions under sourceDir, sorted by name.
std::vector<std::filesystem::path> FuzzRegressionFixtures(const std::filesystem::path& sourceDir);
