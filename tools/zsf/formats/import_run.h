#pragma once
// What every import command shares: its options, reading the source file,
// turning the stroke font into a new Zsf font written in one pass, and the
// summary (glyphs, strokes, pairs, and everything left out with its reason).
//
// Options: --name NAME (default: the source's own name, else the file name),
// --code-page N (default 936), --skip-bad (leave out glyphs with faults of
// their own instead of refusing the file), --tolerance T (font units between
// a curve and its flattening; default 0.01).
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/zsf/commands.h"
#include "tools/zsf/formats/stroke_font.h"

namespace formats {

struct SourceOptions {
    double tolerance = 0.01;
};
using SourceReader = std::function<ReadResult(std::string_view content, const SourceOptions&)>;

struct ImportCommand {
    std::string_view name;    // "import-lff"
    std::string_view help;    // the whole --help text
    std::string_view source;  // "LFF", as the usage names the source argument
    SourceReader read;
};

int RunImport(const ImportCommand& command, CommandArgs args, std::ostream& out, std::ostream& err);

// Where a source file is read from memory: the largest file an import reads.
inline constexpr std::size_t kLargestSourceFile = 256u << 20;

}  // namespace formats
