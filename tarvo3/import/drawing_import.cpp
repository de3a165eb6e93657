/*
 * Turns a path into shapes, or into one message saying why not. The importer is chosen by
 * extension before the file is opened; then the host reads the bytes and a child process runs the
 * parser on them. Only encoded bytes come back from the child, and they are decoded and checked
 * here. A step that fails ends the import there.
 */
#include "tarvo3/import/drawing_import.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "framework/safe_file.h"
#include "interchange/child_process.h"
#include "tarvo3/import/drawing_importers.h"
#include "tarvo3/import/drawing_wire.h"

namespace {

// Far beyond any drawing; a larger file is refused before it is read.
constexpr off_t kLargestDrawing = off_t{256} << 20;

// The file's bytes, or why they cannot be had. A FIFO or a device is refused
// without being read, so that choosing one cannot block the host.
std::string ReadWhole(const std::string& path, std::string* bytes) {
    const int fd = OpenForReading(path);
    if (fd < 0) {
        if (errno == ENOENT) return "no such file";
        if (errno == ELOOP) return "the symbolic links loop";
        return std::strerror(errno);
    }
    struct stat info {};
    std::string why;
    // The checks are made on the open descriptor, not on the path, so they hold for the very file
    // that is read below.
    if (fstat(fd, &info) != 0)
        why = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        why = "it is a folder, not a file";
    else if (!S_ISREG(info.st_mode))
        why = "it is no regular file";
    else if (info.st_size > kLargestDrawing)
        why = "the file is larger than 256 MB";
    char chunk[65536];
    while (why.empty()) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) why = "it could not be read";
        if (n <= 0) break;
        bytes->append(chunk, static_cast<std::size_t>(n));
        // The file can grow after fstat, so the total is checked again with each chunk; at most 64
        // KB beyond the limit is held.
        if (bytes->size() > static_cast<std::size_t>(kLargestDrawing))
            why = "the file is larger than 256 MB";
    }
    close(fd);
    if (why.empty() && bytes->empty()) why = "the file is empty";
    return why;
}

bool HasPoints(const Shape& shape) {
    return std::any_of(shape.begin(), shape.end(),
                       [](const T3Curve& c) { return !c.points.empty(); });
}

}  // namespace

interchange::ChildLimits DrawingImportLimits() {
    interchange::ChildLimits limits;
    limits.memoryBytes = std::uint64_t{1} << 30;
    limits.cpuSeconds = 20;
    // A point takes 16 bytes on the wire, so this holds fewer than 16,777,216 points.
    limits.outputBytes = std::uint64_t{256} << 20;
    limits.wallSeconds = 60;
    return limits;
}

ImportResult ImportDrawing(const std::string& path, const ImportOptions& options) {
    const DrawingImporter* importer = ImporterForPath(path);
    if (!importer)
        return ImportResult::Failure(path + ": unknown kind of drawing (the host reads " +
                                     DrawingExtensionList("and") + " files)");
    std::string bytes;
    if (const std::string why = ReadWhole(path, &bytes); !why.empty())
        return ImportResult::Failure(path + ": " + why);

    const interchange::ChildOutcome outcome = interchange::RunInChild(
        [&] { return EncodeImportResult(importer->parse(bytes, path, options)); },
        DrawingImportLimits());
    if (!outcome.ok)
        return ImportResult::Failure(path + ": " +
                                     interchange::CouldNotReadMessage(outcome.failure));
    // A parser's own error also arrives as a decoded result; it skips the check for points and is
    // returned unchanged at the end.
    std::optional<ImportResult> result = DecodeImportResult(outcome.bytes);
    if (!result)
        return ImportResult::Failure(path + ": " +
                                     interchange::CouldNotReadMessage("its answer is damaged"));
    // none_of is true for an empty list, so a drawing without shapes and one whose curves all lack
    // points both fail here.
    if (result->Ok() &&
        std::none_of(result->drawing.shapes.begin(), result->drawing.shapes.end(), HasPoints)) {
        std::string why = path + ": the drawing holds nothing the host can draw";
        if (!result->drawing.skipped.empty())
            why += " (only " + result->drawing.SkippedList() + ")";
        return ImportResult::Failure(why);
    }
    return std::move(*result);
}
