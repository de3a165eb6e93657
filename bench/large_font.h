#pragma once
// The benchmarks' font: all 65536 codes with table entries, about 20 000
// stored glyphs of one 40-point curve each, written to a file in a fresh folder.
#include <cstdint>
#include <string>

struct LargeFont {
    std::string folder;
    std::string path;
    std::uint64_t size = 0;
    std::uint16_t storedCode = 0;  // a code that has a glyph (a typed character)
};

// Made once per process; the folder is removed at exit.
const LargeFont& TheLargeFont();

// The start of a benchmark program: Google Benchmark takes its options from the
// command line, then the font is made and the program says which it is.
const LargeFont& StartBenchmarksOnLargeFont(int* argc, char** argv);
