/*
 * Keeps the importer table and answers from it: a lookup by extension, and the texts that name the
 * kinds of drawing. A new row shows up in all of them with no other change here.
 */
#include "tarvo3/import/drawing_importers.h"

#include <algorithm>
#include <cctype>

#include "tarvo3/file_extension.h"
#include "tarvo3/import/dxf_import.h"
#include "tarvo3/import/hershey_import.h"
#include "tarvo3/import/svg_import.h"

namespace {

// Extensions must be lower case, since the path's extension is lowered and then compared exactly;
// the order of the rows is the order in the messages.
constexpr DrawingImporter kImporters[] = {
    {"svg", "", ImportSvg},
    {"svgz", "compressed SVG", ImportSvg},
    {"dxf", "", ImportDxf},
    {"jhf", "Hershey font", ImportHershey},
};

}  // namespace

std::span<const DrawingImporter> DrawingImporters() {
    return kImporters;
}

const DrawingImporter* ImporterForPath(const std::string& path) {
    const std::string ext = LowerExtension(path);
    for (const DrawingImporter& importer : kImporters)
        if (ext == importer.extension) return &importer;
    return nullptr;
}

std::string DrawingExtensionList(const char* joined) {
    std::string list;
    const std::size_t count = std::size(kImporters);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) list += i + 1 == count ? std::string(" ") + joined + " " : ", ";
        list += std::string(".") + kImporters[i].extension;
    }
    return list;
}

std::string DrawingFilePatterns() {
    std::string patterns;
    for (const DrawingImporter& importer : kImporters)
        patterns += (patterns.empty() ? "*." : " *.") + std::string(importer.extension);
    return patterns;
}
