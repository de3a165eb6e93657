/*
 * Reads a .jhf file whole into memory, has a child process parse it, and converts the parsed
 * glyphs in one pass. That pass copies the strokes and gathers the extents and bearing sums as it
 * goes, and the font's cell sizes, descent and default bearings are worked out from them after the
 * loop. Each failing step puts its reason into error and ends the import, so a font is returned
 * only when at least one glyph has ink.
 */
#include "tools/zsf/hershey_font.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include "framework/safe_file.h"
#include "host/qglobal.h"
#include "interchange/jhf_child.h"

namespace {

// Glyph i of the file is the one for code 32 + i; codes above this have no
// single byte.
constexpr int kFirstCode = 32;
// The last index with a code is 255 - 32 = 223, which leaves room for 224 glyphs.
constexpr int kLastCode = 255;
// Far beyond any Hershey font (the largest of the system is 40 KB).
constexpr off_t kLargestFile = off_t{64} << 20;

// The converted buffer belongs to the unique_ptr, and the returned string copies it before it is
// released.
std::string AnsiName(const std::string& utf8) {
    std::unique_ptr<char[]> ansi(QGlobal::gf_StrToCharDelBuf(CString::FromUtf8(utf8)));
    return ansi.get();
}

// The file's bytes, or false with the reason; a FIFO or device is not read.
bool ReadBytes(const std::string& path, std::string& bytes, std::string& error) {
    // An empty error is this function's sign of success, both in the loop condition and in the
    // result, so the caller must pass it in empty.
    const int fd = OpenForReading(path);
    if (fd < 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "the path names no regular file";
    } else if (st.st_size > kLargestFile) {
        error = "the file is larger than 64 MB";
    }
    char chunk[65536];
    // A refusal by the checks above skips the loop but still reaches the close below.
    while (error.empty()) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = std::string("cannot read the file: ") + std::strerror(errno);
        // Zero is the end of the file and leaves error empty, while a negative count has just set
        // it.
        if (n <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        // The size is tested again on the bytes received, because the file may grow after fstat
        // looked at it.
        if (bytes.size() > static_cast<std::size_t>(kLargestFile))
            error = "the file is larger than 64 MB";
    }
    close(fd);
    return error.empty();
}

}  // namespace

std::optional<HersheyFont> ReadHersheyFont(const std::string& jhfPath, const std::string& name,
                                           std::string& error) {
    // A message left from an earlier call would make ReadBytes stop before its first byte and
    // report failure.
    error.clear();
    std::string bytes;
    if (!ReadBytes(jhfPath, bytes, error)) return std::nullopt;
    interchange::JhfFont source;
    std::string why;
    switch (interchange::ReadJhfInChild(bytes, source, why)) {
        case interchange::ChildRead::Read:
            break;
        case interchange::ChildRead::Refused:
            error = "not a Hershey font (" + why + ")";
            return std::nullopt;
        case interchange::ChildRead::ReaderStopped:
            error = why;
            return std::nullopt;
    }

    HersheyFont font;
    // Starting from 0 keeps the origin and the base line inside the cell even when all ink lies to
    // one side of them.
    int minX = 0, minY = 0, maxY = 0, maxWidth = 0;
    double leftSum = 0, rightSum = 0;
    int stroked = 0;
    for (std::size_t i = 0; i < source.glyphs.size(); ++i) {
        const interchange::JhfGlyph& in = source.glyphs[i];
        // Index 223 still gets code 255, while index 224 and those after it are only counted.
        if (static_cast<int>(i) > kLastCode - kFirstCode) {
            ++font.glyphsWithoutCode;
            continue;
        }
        // An entry with no number, width or strokes is a gap and gives no glyph. The codes after
        // it do not shift, since a code comes from the index and not from the number of glyphs
        // kept.
        if (in.number == 0 && in.width == 0 && in.strokes.empty()) continue;
        HersheyGlyph& glyph = font.glyphs.emplace_back();
        glyph.code = static_cast<std::uint16_t>(kFirstCode + static_cast<int>(i));
        int lo = 0, hi = 0;
        bool inked = false;
        for (const interchange::Polyline& stroke : in.strokes) {
            if (stroke.empty()) continue;
            T3Curve& curve = glyph.curves.emplace_back();
            for (const Pt2d& p : stroke) {
                curve.points.push_back(p);
                const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
                // The first point sets both bounds. Starting them at 0 would give a glyph whose
                // ink begins at x = 3 a left bearing of 0.
                lo = inked ? std::min(lo, x) : x;
                hi = inked ? std::max(hi, x) : x;
                inked = true;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
            // Ink may reach beyond the advance width, so the cell has to cover it as well.
            maxWidth = std::max(maxWidth, hi);
        }
        maxWidth = std::max(maxWidth, in.width);
        if (inked) {
            glyph.left = static_cast<float>(lo);
            // With width 18 and ink from 3 to 14 the bearings are 3 and 4. Ink that reaches 20
            // gives a right bearing of -2.
            glyph.right = static_cast<float>(in.width - hi);
            leftSum += glyph.left;
            rightSum += glyph.right;
            ++stroked;
        } else {
            // These halves stay out of the sums, so a wide space does not shift the default
            // bearings.
            glyph.left = glyph.right = static_cast<float>(in.width) / 2.0f;
        }
    }
    // Past this test stroked is at least 1, which the two means below divide by.
    if (stroked == 0) {
        error = "the Hershey font holds no glyph with strokes";
        return std::nullopt;
    }

    FontProperties& p = font.properties;
    p.ansiName = AnsiName(name);
    // A minX of -2 and a maxWidth of 20 give a cell 22 wide, so ink left of the origin is counted
    // too.
    const int width = maxWidth - minX;
    const int height = maxY - minY;  // minY <= 0 <= maxY: the base line lies inside
    p.fSingleWidth = static_cast<float>(width);
    p.fSingleHeight = static_cast<float>(height);
    p.fDoubleWidth = 2.0f * p.fSingleWidth;
    p.fDoubleHeight = p.fSingleHeight;
    // With minY = -7 and maxY = 21 the height is 28 and the ratio 25, a percentage. The height is
    // 0 when all ink lies on the base line, and the test avoids that division.
    p.fDescentRatio = height > 0 ? static_cast<float>(100.0 * -minY / height) : 0.0f;
    // Proposals for new glyphs: tenths are precise enough.
    p.fDefLeftSide = static_cast<float>(std::round(leftSum / stroked * 10) / 10);
    p.fDefRightSide = static_cast<float>(std::round(rightSum / stroked * 10) / 10);
    return font;
}
