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
};

ExportOutcome ExportDrawing(const EntityManager& drawing, const std::string& path,
                            const GCodeSettings& gcode);
