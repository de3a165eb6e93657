#pragma once
// The structural check of a whole font file, as `zsf check` reports it. Unlike
// the reader, which stops at the first fault of a header and reads damaged
// records as absent, the check walks on and names every problem it finds with
// the file offset of the bytes at fault.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct CheckProblem {
    std::uint64_t offset = 0;
    std::string text;  // what is wrong, in one line
};

struct CheckResult {
    std::vector<CheckProblem> problems;  // in the order of the walk
    std::vector<std::string> notes;      // facts worth knowing that are no damage
    bool Sound() const { return problems.empty(); }
};

// Checks the file's bytes: the header (magic, version, numbers that are no
// number, the ratios), both tables (inside the file, after the header, apart),
// every record the tables name (inside the file, finite numbers), the kerning
// pairs (inside the file, naming codes that have a glyph, each at most once per
// record, finite) and whether any two structures share bytes. Work and memory
// are bounded by the file's size.
CheckResult CheckFontFile(std::span<const std::uint8_t> bytes);
