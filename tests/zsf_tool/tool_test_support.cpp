/*
 * Runs the zsf commands in a child process or in this one, with the same ToolRun as result, and
 * makes font files in two ways. BuildFont puts the bytes together itself and notes where each
 * record starts. WriteFontAsEditor goes through a file, CZsfFont and T3 entities instead; it
 * shares its transform with PlacedCurves, so the points a test expects come from the same matrix
 * as the stored ones. CheckCallsSound builds on the in-process run.
 */
#include "tool_test_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "fontfile/font_file_io.h"
#include "fontfile/font_head.h"
#include "framework/byte_reader.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "tools/zsf/commands.h"

// POSIX leaves this declaration to the program. It is passed on so that the child gets this
// process's environment.
extern char** environ;

int ToolRun::ErrLines() const {
    return static_cast<int>(std::count(err.begin(), err.end(), '\n'));
}

ToolRun RunZsfProgram(const std::vector<std::string>& args, const TempDir& scratch) {
    return RunProgram(std::string(ZYR_TEST_BIN_DIR) + "/zsf", args, scratch);
}

// The two capture files have fixed names, so runs that share a scratch folder must follow one
// another. If the program cannot be started, the status stays -1.
ToolRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                   const TempDir& scratch) {
    const std::string outPath = scratch.Path(".run-out"), errPath = scratch.Path(".run-err");
    // The pointers refer to program and args, which outlive the call. posix_spawn wants non-const
    // pointers, hence the casts.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input finds the end at once instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // A wait cut short by a signal is started again.
        while (waitpid(pid, &status, 0) < 0) {
        }
        // A child ended by a signal has no exit status and gives -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    const Bytes out = ReadBytes(outPath), err = ReadBytes(errPath);
    run.out.assign(out.begin(), out.end());
    run.err.assign(err.begin(), err.end());
    // Tests list the scratch folder to see what the program left there, so the capture files must
    // be gone.
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

ToolRun RunZsfHere(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    ToolRun run;
    run.status = RunZsfTool(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Each code must be below charCount, or its offsets would be written outside its table. For a
// count of 73 the size table starts at 282 + 292 = 574 and the records at 866.
BuiltFont BuildFont(const std::vector<TestChar>& chars, std::uint32_t charCount) {
    FontProperties properties;
    properties.ansiName = "Test Font";
    const auto head = FontHeadToBytes(MakeNewFontHead(properties));
    BuiltFont font;
    font.bytes.assign(head.begin(), head.end());
    font.curveTablePos = 282;
    font.sizeTablePos = 282 + 4 * charCount;
    PutU32(font.bytes, 174, charCount);
    PutU32(font.bytes, 178, font.curveTablePos);
    PutU32(font.bytes, 198, font.sizeTablePos);
    // Zeroes both tables, so a code without a character keeps the offset 0.
    font.bytes.resize(282 + 8 * charCount, 0);
    std::vector<TestChar> sorted = chars;
    std::sort(sorted.begin(), sorted.end(),
              [](const TestChar& a, const TestChar& b) { return a.code < b.code; });
    for (const TestChar& c : sorted) {
        const zsf::Glyph glyph{c.curves};
        // The record is appended at the current end, so its offset has to be taken before the
        // append.
        font.curveAt[c.code] = static_cast<std::uint32_t>(font.bytes.size());
        PutU32(font.bytes, font.curveTablePos + 4 * c.code, font.curveAt[c.code]);
        zsf::AppendCurveRecord(font.bytes, glyph);
        font.sizeAt[c.code] = static_cast<std::uint32_t>(font.bytes.size());
        PutU32(font.bytes, font.sizeTablePos + 4 * c.code, font.sizeAt[c.code]);
        // The size record states the number of pairs, which must match what the loop below appends
        // right after it.
        zsf::AppendSizeRecord(
            font.bytes,
            zsf::MakeSizeData(glyph, c.left, c.right, static_cast<std::uint16_t>(c.pairs.size())));
        for (const auto& [prev, kerning] : c.pairs) {
            AppendU16(font.bytes, prev);
            AppendF32(font.bytes, kerning);
        }
    }
    return font;
}

namespace {
// The caller owns the entity and has to release it with T3_SafeDestroyEnt.
void* CapturedEntity(const EditorGlyph& glyph) {
    std::vector<T3Curve> curves;
    for (const auto& points : glyph.curves) {
        T3Curve& curve = curves.emplace_back();
        for (const auto& [x, y] : points) curve.points.push_back({x, y});
    }
    return (new T3Entity(std::move(curves)))->Handle();
}

// Scales about the minimum corner, which stays in place, and then moves that corner to x = left.
// With a minimum of 3, a scale of 2 and left 1, x = 5 goes to 7 and then to 5.
CMatrix2d EditorTransform(void* captured, const EditorGlyph& glyph) {
    const Box2d box = T3_GetEntBox(captured);
    CMatrix2d scale, move;
    scale.Identity().Scale(box.min.x, box.min.y, glyph.scaleX, glyph.scaleY);
    move.Identity().Move(double{glyph.left} - box.min.x, glyph.offsetY);
    return scale * move;
}
}  // namespace

std::vector<std::vector<std::pair<double, double>>> PlacedCurves(const EditorGlyph& glyph) {
    void* captured = CapturedEntity(glyph);
    const CMatrix2d m = EditorTransform(captured, glyph);
    // The entity was needed only for its extent; the points below come from the glyph itself.
    T3_SafeDestroyEnt(captured);
    std::vector<std::vector<std::pair<double, double>>> placed;
    for (const auto& points : glyph.curves) {
        auto& curve = placed.emplace_back();
        for (const auto& [x, y] : points) {
            const Pt2d p = Pt2d{x, y} * m;
            curve.emplace_back(p.x, p.y);
        }
    }
    return placed;
}

bool WriteFontAsEditor(const std::string& path, const std::vector<EditorGlyph>& glyphs) {
    if (!WriteNewFontFile(path, MakeNewFontHead(FontProperties{}))) return false;
    CZsfFont font;
    if (!font.ReadZsfFile(CString::FromUtf8(path))) return false;
    for (const EditorGlyph& glyph : glyphs) {
        void* captured = CapturedEntity(glyph);
        void* copy = T3_GetEntCopy(captured);
        // Only the copy is transformed. The captured entity keeps the extent from which the
        // transform is derived.
        T3_EntTransform(copy, EditorTransform(captured, glyph), 255);
        T3_EntUpdatebox(copy, 0);
        // The result is kept until both entities are released, so a failure does not leak them.
        const BOOL stored = font.SetEntToCharCurve(glyph.code, copy, glyph.left, glyph.right);
        T3_SafeDestroyEnt(copy);
        T3_SafeDestroyEnt(captured);
        if (!stored) return false;
    }
    return true;
}

bool CheckCallsSound(const std::string& font) {
    const ToolRun run = RunZsfHere({"check", font});
    const std::string verdict = font + ": sound";
    const std::size_t at = run.out.rfind(verdict);
    // The verdict must begin a line and that line must be the last. Text after "sound" is allowed,
    // such as a count of warnings. The position test comes before back(), which needs a non-empty
    // output.
    return run.status == 0 && at != std::string::npos && (at == 0 || run.out[at - 1] == '\n') &&
           run.out.back() == '\n' && run.out.find('\n', at) == run.out.size() - 1;
}
