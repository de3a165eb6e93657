#pragma once
// Reads a drawing file into shapes, by its extension (drawing_importers.h).
// The host reads the bytes; the parsing runs in a child process under the
// limits below, so that a crash, a hang or a limit of a parser becomes one
// message ("letters.dxf: the file could not be read (the reader stopped: …)")
// and the host goes on. A file that cannot be read gives one message that
// names it and says why; so does a file that holds nothing to draw.
#include <string>

#include "interchange/child_process.h"
#include "tarvo3/import/shape.h"

ImportResult ImportDrawing(const std::string& path, const ImportOptions& options);

// 1 GB of memory, 20 s of processor time, 256 MB of result, 60 s in all: ten
// times what the largest drawing within the point budget needs.
interchange::ChildLimits DrawingImportLimits();
