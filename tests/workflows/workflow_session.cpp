/*
 * Builds old-format fonts, reads characters and headers back from font files for comparison, and
 * runs code in a forked child. Reading a character goes through the font reader itself, while
 * HeadOf works on bytes already in memory. The child hands its text back through a pipe and its
 * fate through the wait status.
 */
#include "tests/workflows/workflow_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "host/t3_entity.h"

Bytes Version1Font(std::uint32_t count, const std::vector<V1Glyph>& glyphs) {
    return Version1File(SampleFont(0, 256).bytes, count, glyphs);
}

StoredChar ReadStoredChar(const std::string& path, char16_t ch, std::uint16_t code) {
    StoredChar stored;
    CZsfFont font;
    stored.read = font.ReadZsfFile(CString::FromUtf8(path)) != 0;
    if (!stored.read) return stored;
    if (void* glyph = font.LoadChar(ch)) {
        // The curves are taken before the entity is destroyed on the next line.
        stored.curves = CurvesOf(glyph);
        T3_SafeDestroyEnt(glyph);
    }
    CharSizeData size{};
    if (font.GetCharSizeData(code, size)) stored.bearings = {size.fLeftSide, size.fRightSide};
    return stored;
}

FontHead HeadOf(const Bytes& file) {
    std::array<std::uint8_t, kFontHeadSize> bytes{};
    // A file shorter than the header leaves the remaining bytes zero.
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());
    return FontHeadFromBytes(bytes);
}

std::vector<std::pair<float, float>> PointsOf(const std::vector<TestCurve>& curves) {
    std::vector<std::pair<float, float>> points;
    for (const TestCurve& c : curves) points.insert(points.end(), c.points.begin(), c.points.end());
    // std::unique drops only neighbouring duplicates, so sorting comes first.
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

ChildRun RunInChildProcess(const std::function<std::string()>& body) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {-1, "no pipe"};
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        const std::string report = body();
        std::size_t done = 0;
        while (done < report.size()) {
            const ssize_t n = write(pipeEnds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(pipeEnds[1]);
        // _exit skips the exit handlers and static destructors inherited from the parent.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see end of file.
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[512];
    ssize_t n;
    // Draining before waitpid keeps a child with a long report from blocking on a full pipe.
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        run.report.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    waitpid(pid, &run.status, 0);
    return run;
}
