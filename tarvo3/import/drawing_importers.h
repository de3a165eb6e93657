#pragma once
// The one table of the host's drawing importers: every list of the kinds of
// drawing the host reads (the import itself, its messages, the file dialog's
// filter, the command line's help) is made from it.
#include <span>
#include <string>

#include "tarvo3/import/shape.h"

struct DrawingImporter {
    const char* extension;    // lower case, without the dot
    const char* description;  // "Hershey font"; empty when the extension says it
    // Runs in the import child: bytes are the whole file, name is how messages call it.
    ImportResult (*parse)(const std::string& bytes, const std::string& name,
                          const ImportOptions& options);
};

std::span<const DrawingImporter> DrawingImporters();

// The importer for the path's extension (in any case), or null.
const DrawingImporter* ImporterForPath(const std::string& path);

// ".svg, .svgz, .dxf or .jhf" (with "and" when joined is "and").
std::string DrawingExtensionList(const char* joined = "or");

// "*.svg *.svgz *.dxf *.jhf", for a file dialog's filter.
std::string DrawingFilePatterns();
