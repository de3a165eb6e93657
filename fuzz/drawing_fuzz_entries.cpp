/*
 * Runs arbitrary bytes through the DXF, SVG, Hershey and host script readers and aborts through
 * Require when a promise is broken. The three drawing imports end in CheckResult, which inspects
 * the shapes and sends the result through the encoding used between child and host. The SVG and
 * JHF entries also call the lower-level reader directly, so that its own output is checked apart
 * from the import. The entries keep no state of their own between inputs.
 */
#include "fuzz/drawing_fuzz_entries.h"

#include <cmath>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "interchange/jhf_font.h"
#include "interchange/point_budget.h"
#include "interchange/svg_path_data.h"
#include "tarvo3/import/drawing_wire.h"
#include "tarvo3/import/dxf_import.h"
#include "tarvo3/import/hershey_import.h"
#include "tarvo3/import/svg_import.h"
#include "tarvo3/script/host_script.h"

namespace {

// The length is passed explicitly, so zero bytes inside the input are kept instead of ending the
// string.
std::string Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

void CheckResult(const ImportResult& result) {
    Require(result.error.find('\n') == std::string::npos, "a message of more than one line");
    std::size_t points = 0;
    for (const Shape& shape : result.drawing.shapes)
        for (const T3Curve& curve : shape) {
            points += curve.points.size();
            for (const Pt2d& p : curve.points)
                Require(std::isfinite(p.x) && std::isfinite(p.y), "a point is not finite");
        }
    // Each curve piece may add its end point once the budget is spent.
    Require(points <= 2 * interchange::kDefaultPointBudget, "more points than the budget");
    const auto back = DecodeImportResult(EncodeImportResult(result));
    Require(back.has_value(), "the child's answer cannot be read back");
    Require(
        back->error == result.error && back->drawing.shapes.size() == result.drawing.shapes.size(),
        "the child's answer reads back otherwise");
    // The host reads the child's bytes as untrusted: any cut of them is refused or read.
    const std::string wire = EncodeImportResult(result);
    // Half of the answer is decoded and the outcome ignored, as only a crash counts here: a
    // 10-byte answer is cut to 5 bytes.
    if (wire.size() > 4)
        (void)DecodeImportResult(std::string_view(wire).substr(0, wire.size() / 2));
}

}  // namespace

void DxfImportFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    CheckResult(ImportDxf(Bytes(data, size), "fuzz.dxf", ImportOptions{}));
}

void SvgImportFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    CheckResult(ImportSvg(bytes, "fuzz.svg", ImportOptions{}));
    // The same bytes as the path data of one path, as an SVG font's glyph has it.
    interchange::PointBudget budget(interchange::kDefaultPointBudget);
    const interchange::PathDataResult path = interchange::PathDataToPolylines(bytes, 0.01, budget);
    for (const interchange::Polyline& line : path.polylines)
        for (const Pt2d& p : line)
            Require(std::isfinite(p.x) && std::isfinite(p.y), "a path point is not finite");
}

void JhfImportFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = Bytes(data, size);
    interchange::JhfFont font;
    std::string error;
    const bool read = interchange::ReadJhf(bytes, font, error);
    Require(read == error.empty(), "the reader's result and its message disagree");
    std::size_t points = 0;
    for (const interchange::JhfGlyph& glyph : font.glyphs)
        for (const interchange::Polyline& stroke : glyph.strokes) points += stroke.size();
    // A point takes two coordinate bytes, so a 10-byte file can give at most 5 points.
    Require(points <= size / 2, "more points than the file holds coordinates");
    const ImportResult result = ImportHershey(bytes, "fuzz.jhf", ImportOptions{});
    // Both ran on the same bytes, so the import may neither refuse a font the reader took nor
    // accept one it refused.
    Require(result.Ok() == read, "the import and the reader disagree");
    CheckResult(result);
}

void HostScriptFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    HostScript script;
    std::string error;
    const bool parsed = ParseHostScript(Bytes(data, size), "fuzz.txt", &script, &error);
    Require(parsed || !error.empty(), "a refused script without a message");
    for (const char c : error) {
        // Without the cast, a UTF-8 byte such as 0xC3 would be -61 where char is signed and fail
        // the test as a control byte.
        const auto u = static_cast<unsigned char>(c);
        Require(u >= 0x20 || c == '\n', "a control byte in a script message");
    }
}
