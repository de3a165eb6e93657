#include "tarvo3/import/drawing_import.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tarvo3/import/dxf_import.h"
#include "tarvo3/import/hershey_import.h"
#include "tarvo3/import/svg_import.h"

namespace {

std::string LowerExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The file's bytes, or why they cannot be had.
std::string ReadWhole(const std::string& path, std::string* bytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? "no such file" : std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "it is a folder, not a file";
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::strerror(errno ? errno : EACCES);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return "it could not be read";
    *bytes = std::move(content).str();
    if (bytes->empty()) return "the file is empty";
    return {};
}

bool HasPoints(const Shape& shape) {
    return std::any_of(shape.begin(), shape.end(),
                       [](const T3Curve& c) { return !c.points.empty(); });
}

}  // namespace

ImportResult ImportDrawing(const std::string& path, const ImportOptions& options) {
    const std::string ext = LowerExtension(path);
    if (ext != "svg" && ext != "svgz" && ext != "dxf" && ext != "jhf")
        return ImportResult::Failure(path +
                                     ": unknown kind of drawing (the host reads .svg, "
                                     ".dxf and .jhf files)");
    std::string bytes;
    if (const std::string why = ReadWhole(path, &bytes); !why.empty())
        return ImportResult::Failure(path + ": " + why);

    ImportResult result = ext == "dxf"   ? ImportDxf(bytes, path, options)
                          : ext == "jhf" ? ImportHershey(path, path)
                                         : ImportSvg(bytes, path, options);
    if (result.Ok() &&
        std::none_of(result.drawing.shapes.begin(), result.drawing.shapes.end(), HasPoints)) {
        std::string why = path + ": the drawing holds nothing the host can draw";
        if (!result.drawing.skipped.empty()) why += " (only " + result.drawing.SkippedList() + ")";
        return ImportResult::Failure(why);
    }
    return result;
}
