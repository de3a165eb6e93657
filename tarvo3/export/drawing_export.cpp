#include "tarvo3/export/drawing_export.h"

#include <span>
#include <vector>

#include "framework/safe_file.h"
#include "kernel/document.h"
#include "tarvo3/export/dxf_export.h"
#include "tarvo3/export/svg_export.h"
#include "tarvo3/file_extension.h"

namespace {

ExportOutcome WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string what) {
    if (const FileResult written = SafeReplaceFile(path, bytes); !written)
        return {false, path + ": cannot be written: " + written.Describe()};
    return {true, std::move(what)};
}

ExportOutcome WriteText(const std::string& path, const std::string& text, std::string what) {
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return WriteBytes(path, bytes, std::move(what));
}

std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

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
    if (!format) return {false, path + ": give a file ending in .svg, .dxf, .gcode, .nc or .ngc"};
    const std::string entities = Plural(drawing.Count(), "entity", "entities");
    switch (*format) {
        case ExportFormat::Svg:
            return WriteText(path, DrawingToSvg(drawing), "SVG " + path + ": " + entities);
        case ExportFormat::Dxf: {
            std::string error;
            const auto bytes = DrawingToDxf(drawing, error);
            if (!bytes) return {false, path + ": cannot be written: " + error};
            return WriteBytes(path, *bytes, "DXF " + path + ": " + entities);
        }
        case ExportFormat::GCode: {
            GCodeFigures figures;
            const std::string text = DrawingToGCode(StrokesOf(drawing), gcode, &figures);
            char travel[96];
            std::snprintf(travel, sizeof travel,
                          ", laser-off travel %.3f mm (%.3f in drawing order)", figures.penUp,
                          figures.penUpAsDrawn);
            return WriteText(
                path, text,
                "G-code " + path + ": " + Plural(figures.strokes, "stroke", "strokes") + travel);
        }
    }
    return {false, path + ": unknown format"};
}
