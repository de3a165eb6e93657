#pragma once
// Writing the drawing for other programs and for the machine, by the
// extension of the file: .svg, .dxf, or .gcode / .nc / .ngc (G-code).
#include <optional>
#include <string>

#include "tarvo3/export/gcode_export.h"

class EntityManager;

enum class ExportFormat { Svg, Dxf, GCode };

std::optional<ExportFormat> ExportFormatOf(const std::string& path);

struct ExportOutcome {
    bool ok = false;
    std::string message;  // what was written, or why nothing was
    // What was written, for a window to say in its own language.
    ExportFormat format = ExportFormat::Svg;
    std::size_t entities = 0;
    GCodeFigures gcode;  // of a G-code export
};

ExportOutcome ExportDrawing(const EntityManager& drawing, const std::string& path,
                            const GCodeSettings& gcode);
