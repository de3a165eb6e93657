#pragma once
// Reads a drawing file into shapes, by its extension: .svg, .dxf or .jhf
// (Hershey font). A file that cannot be read gives one message that names it
// and says why; so does a file that holds nothing to draw.
#include <string>

#include "tarvo3/import/shape.h"

ImportResult ImportDrawing(const std::string& path, const ImportOptions& options);
