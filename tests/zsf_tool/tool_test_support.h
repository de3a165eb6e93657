#pragma once
// Helpers of the zsf tool's tests: a scratch folder, file bytes, running the
// program (as a child process, or its commands in-process), and font files
// assembled record by record with every offset known, so that tests can damage
// chosen bytes.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "format/zsf_records.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

struct ToolRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out, err;
    int ErrLines() const;
};
// Runs the built zsf program with args; its output goes through files in scratch.
ToolRun RunZsfProgram(const std::vector<std::string>& args, const TempDir& scratch);
// Runs program (a path) with args in the same way.
ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const TempDir& scratch);
// Runs the same commands in this process.
ToolRun RunZsfHere(const std::vector<std::string>& args);
// True when `zsf check` exits 0 and calls font sound; stroke-quality warnings
// may come before its verdict ("FONT: sound, N warnings").
bool CheckCallsSound(const std::string& font);

// One character of a font built by BuildFont.
struct TestChar {
    std::uint16_t code = 0;
    std::vector<zsf::Curve> curves;
    float left = 0, right = 0;
    std::vector<std::pair<std::uint16_t, float>> pairs;  // (previous code, kerning)
};

// A sound font in the arrangement of a rebuilt file: header, both tables, then
// per code its curve record and its size record with the pairs.
struct BuiltFont {
    Bytes bytes;
    std::uint32_t curveTablePos = 0, sizeTablePos = 0;
    std::map<std::uint16_t, std::uint32_t> curveAt, sizeAt;  // record offsets by code
};
BuiltFont BuildFont(const std::vector<TestChar>& chars, std::uint32_t charCount);

// A font file written as the editor writes one: a new header file, then each
// glyph stored as Save Char stores it: a copy of the captured glyph scaled
// about its extent's minimum corner (x0, y0), moved by (left - x0, offsetY),
// handed with both bearings to CZsfFont::SetEntToCharCurve.
struct EditorGlyph {
    std::uint16_t code = 0;
    std::vector<std::vector<std::pair<double, double>>> curves;  // as captured
    float scaleX = 1, scaleY = 1, offsetY = 0;
    float left = 0, right = 0;
};
// The points as the editor's transform places them, in double precision.
std::vector<std::vector<std::pair<double, double>>> PlacedCurves(const EditorGlyph& glyph);
// False when a step failed.
bool WriteFontAsEditor(const std::string& path, const std::vector<EditorGlyph>& glyphs);
