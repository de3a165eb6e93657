/*
 * Turns a drawing into a file whose format follows from the extension of the path. The chosen
 * exporter makes the whole content in memory, and then the file is replaced in one call, so a
 * failed conversion never reaches the disk. The outcome is filled in along the way, but its ok
 * flag is set only after the write has succeeded.
 */
#include "tarvo3/export/drawing_export.h"

#include <span>
#include <vector>

#include "framework/safe_file.h"
#include "kernel/document.h"
#include "tarvo3/export/dxf_export.h"
#include "tarvo3/export/svg_export.h"
#include "tarvo3/file_extension.h"

namespace {

// ok keeps its default of false, so a refusal carries nothing but its reason.
ExportOutcome Refused(std::string why) {
    ExportOutcome refused;
    refused.message = std::move(why);
    return refused;
}

// Takes the outcome with its message and figures already filled in; if the write fails, that
// outcome is dropped and a refusal is returned in its place.
ExportOutcome WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                         ExportOutcome written) {
    if (const FileResult result = SafeReplaceFile(path, bytes); !result)
        return Refused(path + ": cannot be written: " + result.Describe());
    written.ok = true;
    return written;
}

// The text is copied byte for byte, so its line ends reach the file as plain newlines on every
// platform.
ExportOutcome WriteText(const std::string& path, const std::string& text, ExportOutcome written) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WriteBytes(path, bytes, std::move(written));
}

std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// Capitals make no difference, as the extension arrives in lower case; a name without one gives an
// empty string and so nullopt.
std::optional<ExportFormat> ExportFormatOf(const std::string& path) {
    const std::string extension = LowerExtension(path);
    if (extension == "svg") return ExportFormat::Svg;
    if (extension == "dxf") return ExportFormat::Dxf;
    if (extension == "gcode" || extension == "nc" || extension == "ngc") return ExportFormat::GCode;
    return std::nullopt;
}

ExportOutcome ExportDrawing(const EntityManager& drawing, const std::string& path,
                            const GCodeSettings& gcode) {
    const auto format = ExportFormatOf(path);
    if (!format) return Refused(path + ": give a file ending in .svg, .dxf, .gcode, .nc or .ngc");
    ExportOutcome written;
    written.format = *format;
    written.entities = drawing.Count();
    const std::string entities = Plural(drawing.Count(), "entity", "entities");
    switch (*format) {
        case ExportFormat::Svg:
            written.message = "SVG " + path + ": " + entities;
            return WriteText(path, DrawingToSvg(drawing), std::move(written));
        case ExportFormat::Dxf: {
            std::string error;
            const auto bytes = DrawingToDxf(drawing, error);
            if (!bytes) return Refused(path + ": cannot be written: " + error);
            written.message = "DXF " + path + ": " + entities;
            return WriteBytes(path, *bytes, std::move(written));
        }
        case ExportFormat::GCode: {
            // This call fills written.gcode, so it must come before the message that quotes those
            // figures.
            const std::string text = DrawingToGCode(StrokesOf(drawing), gcode, &written.gcode);
            char travel[96];
            std::snprintf(travel, sizeof travel,
                          ", laser-off travel %.3f mm (%.3f in drawing order)", written.gcode.penUp,
                          written.gcode.penUpAsDrawn);
            // Counts strokes rather than entities: an entity with three non-empty curves adds
            // three.
            written.message = "G-code " + path + ": " +
                              Plural(written.gcode.strokes, "stroke", "strokes") + travel;
            return WriteText(path, text, std::move(written));
        }
    }
    return Refused(path + ": unknown format");
}
