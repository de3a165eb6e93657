// Drawings written to hurt the readers: each gives one message (or imports
// with what it refused named), within the import child's limits, and the host
// process goes on: afterwards the sample drawing is selected and a glyph saved.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <iostream>

#include "kernel/document.h"
#include "tarvo3/demo/demo_session.h"
#include "tarvo3/import/drawing_import.h"
#include "tarvo3/import/sample_drawing.h"
#include "tarvo3/plugin_set.h"
#include "tests/framework/temp_folder.h"

namespace {

std::string Dxf(const std::string& entities) {
    return "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// A sound line from (0, 0) to (5, 5). Placed after a refused entity it shows that reading goes on,
// and gives the import something to keep.
constexpr char kLine[] = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n";

// Only the declared count (group 90) varies; the entity holds two vertices whatever it says.
std::string Lwpolyline(const std::string& count) {
    return "0\nLWPOLYLINE\n8\n0\n90\n" + count + "\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n";
}

// The data are those of a sound cubic: 8 knots and 4 control points, as 4 + 3 + 1 = 8. Only the
// declared counts, groups 72 and 73, come from the arguments, so "8" and "4" would agree with what
// follows.
std::string Spline(const std::string& knots, const std::string& controls) {
    return "0\nSPLINE\n8\n0\n70\n8\n71\n3\n72\n" + knots + "\n73\n" + controls +
           "\n74\n0\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
           "10\n0\n20\n0\n30\n0\n10\n1\n20\n1\n30\n0\n10\n2\n20\n0\n30\n0\n10\n3\n20\n1\n30\n0\n";
}

// The xlink namespace is declared here because the uses in NestedUses refer by xlink:href.
std::string Svg(const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 100 100\">" +
           body + "</svg>";
}

// One path of 2000 curves, each leaving the origin and returning to it with control points 900000
// units away. The file stays small while the curves are long, which puts the load on turning them
// into points.
std::string LargeCubics() {
    std::string d = "M0 0";
    for (int i = 0; i < 2000; ++i) d += " C 900000 900000 -900000 900000 0 0";
    return Svg("<path d=\"" + d + "\"/>");
}

// A thousand copies of one large cubic through three levels of <use>.
std::string NestedUses() {
    std::string body = "<defs><path id=\"p\" d=\"M0 0 C 1e6 1e6 -1e6 1e6 0 0\"/>";
    const char* levels[] = {"p", "a", "b"};
    const char* names[] = {"a", "b", "c"};
    // Each group uses the one before it ten times: "a" draws the path 10 times, "b" 100 times and
    // "c" 1000 times. As all of it stands in <defs>, nothing is drawn until the single use of "c"
    // at the end.
    for (int l = 0; l < 3; ++l) {
        body += std::string("<g id=\"") + names[l] + "\">";
        for (int i = 0; i < 10; ++i)
            body += std::string("<use xlink:href=\"#") + levels[l] + "\"/>";
        body += "</g>";
    }
    return Svg(body + "</defs><use xlink:href=\"#c\"/>");
}

// 70000 line segments in one path, more than twice the 32767 elements after which the import cuts
// it and says so.
std::string ManyPoints() {
    std::string d = "M0 0";
    for (int i = 1; i <= 70000; ++i) d += " L" + std::to_string(i % 97) + " " + std::to_string(i);
    return Svg("<path d=\"" + d + "\"/>");
}

// Repeats one sound record: number 501 and a count of 9, followed by 9 pairs of characters. The
// line end is a parameter so that files with CR LF can be made from the same record.
std::string JhfGlyphs(int count, const std::string& lineEnd) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "  501  9I[RFJ[ RRFZ[ RMTWT" + lineEnd;
    return text;
}

// What the user is told: the error, or what was not imported.
std::string Message(const ImportResult& r) {
    return r.Ok() ? r.drawing.SkippedList() : r.error;
}

// Counts the points over all curves of all shapes, to hold an import to a limit on its size.
std::size_t Points(const ImportResult& r) {
    std::size_t n = 0;
    for (const Shape& s : r.drawing.shapes)
        for (const T3Curve& c : s) n += c.points.size();
    return n;
}

struct Hostile {
    const char* file;
    std::string content;
    // Whether the import as a whole succeeds. It can be true although an entity was refused, as
    // long as something else was read.
    bool imports;
    std::string said;  // a part of the message; empty: nothing refused
};

// Some counts are chosen to wrap in 32 bits: 1073741825 times 4 is 2^32 + 4, which leaves 4, and
// 1431655766 times 3 is 2^32 + 2, which leaves 2. The huge spline has no line after it, so nothing
// remains and the import fails. substr(2) drops the spline's "0" so that the 9 before it becomes
// its group code; substr(9) drops "0" and "SPLINE" for the spellings with a NUL. kLine + 10 starts
// after the layer name, which the long run of L replaces: 1023 bytes pass, 1024 are refused.
std::vector<Hostile> HostileDrawings() {
    return {
        {"wrapped_count.dxf", Dxf(Lwpolyline("1073741825") + kLine), true,
         "refused LWPOLYLINE at line 5: its count (group 90) of 1073741825 is more than the file "
         "holds"},
        {"largest_count.dxf", Dxf(Lwpolyline("2147483647") + kLine), true,
         "refused LWPOLYLINE at line 5: its count (group 90) of 2147483647"},
        {"negative_count.dxf", Dxf(Lwpolyline("-1") + kLine), true,
         "refused LWPOLYLINE at line 5: its count (group 90) of -1"},
        {"wrapped_spline.dxf", Dxf(Spline("8", "1431655766") + kLine), true,
         "refused SPLINE at line 5: its count (group 73) of 1431655766"},
        {"huge_spline.dxf", Dxf(Spline("99999999", "99999999")), false,
         "refused SPLINE at line 5: its count (group 72) of 99999999"},
        // dxflib reads an entity wherever it stands, also among the header's
        // variables, whose own values (1e20 for an empty extent) pass.
        {"spline_in_header.dxf",
         "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n1e20\n20\n1e20\n" +
             Spline("300000000000000", "4") + "0\nENDSEC\n" + Dxf(kLine),
         true, "refused SPLINE at line 11: 300000000000000 (group 72) is out of range"},
        // dxflib also begins an entity at a group 9, and reads each line only
        // up to a NUL.
        {"spline_named_by_group_9.dxf",
         "0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n1e20\n20\n1e20\n9\n" +
             Spline("300000000000000", "4").substr(2) + "0\nENDSEC\n" + Dxf(kLine),
         true, "refused SPLINE at line 11: 300000000000000 (group 72) is out of range"},
        {"spline_name_and_code_before_nul.dxf",
         Dxf(std::string("0\0x\nSPLINE\0x\n", 13) + Spline("99999999", "4").substr(9) + kLine),
         true, "refused SPLINE at line 5: its count (group 72) of 99999999"},
        // An object dxflib passes over is passed on unchecked, as a LAYOUT's
        // empty extent of 1e20 in every file some programs write.
        {"layout_extent.dxf",
         "0\nSECTION\n2\nENTITIES\n" + std::string(kLine) +
             "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n0\nLAYOUT\n5\n1E\n14\n1e20\n24\n1e20\n"
             "0\nENDSEC\n0\nEOF\n",
         true, ""},
        // dxflib takes lines of up to 1023 bytes and reads a longer one forever.
        {"longest_line.dxf", Dxf("0\nLINE\n8\n" + std::string(1023, 'L') + std::string(kLine + 10)),
         true, ""},
        {"line_too_long.dxf",
         Dxf("0\nLINE\n8\n" + std::string(1024, 'L') + std::string(kLine + 10) + kLine), true,
         "refused LINE at line 5: its line (group 8) of 1024 bytes is longer than 1023"},
        {"variable_too_long.dxf",
         "0\nSECTION\n2\nHEADER\n9\n$X\n1\n" + std::string(5000, 'v') + "\n0\nENDSEC\n" +
             Dxf(kLine),
         true, "refused $X at line 5: its line (group 1) of 5000 bytes is longer than 1023"},
        {"comment.dxf", "999\ndxflib\n" + Dxf("999\ndxflib\n" + std::string(kLine)), true, ""},
        {"huge_angles.dxf",
         Dxf("0\nARC\n8\n0\n10\n0\n20\n0\n40\n1\n50\n1e15\n51\n-1e15\n"
             "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n2\n21\n0\n40\n0.5\n41\n-1e15\n42\n1e15\n"),
         true, ""},
        {"infinite.dxf",
         Dxf("0\nLINE\n8\n0\n10\ninf\n20\n0\n11\n5\n21\n5\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\nnan"
             "\n" +
             std::string(kLine)),
         true,
         "refused LINE at line 5: 'inf' (group 10) is no finite number, refused CIRCLE at line "
         "17: 'nan' (group 40) is no finite number"},
        {"absurd.dxf", Dxf("0\nLINE\n8\n0\n10\n1e16\n20\n0\n11\n5\n21\n5\n" + std::string(kLine)),
         true, "refused LINE at line 5: 1e16 (group 10) is larger than 1e15"},
        {"glyphs225.jhf", JhfGlyphs(225, "\n"), true, ""},
        {"crlf.jhf", JhfGlyphs(3, "\r\n"), true, ""},
        {"nul.jhf", std::string("\0", 1) + JhfGlyphs(2, "\n"), false,
         "nul.jhf: not a readable Hershey font: the glyph number '\\x00  50' is no number, at "
         "line number 1"},
        {"cubics.svg", LargeCubics(), true, ""},
        {"uses.svg", NestedUses(), true, ""},
        {"many.svg", ManyPoints(), true, "1 path cut after 32 767 elements"},
    };
}

TEST(HostileDrawings, EachGivesOneMessageAndTheHostGoesOnToSaveAGlyph) {
    TempFolder folder;
    for (const Hostile& h : HostileDrawings()) {
        SCOPED_TRACE(h.file);
        folder.Write(h.file, h.content);
        // RUSAGE_CHILDREN covers children that have ended and been waited for, so the difference
        // of the two readings is the CPU time of this import's child.
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        const ImportResult r = ImportDrawing(folder.File(h.file), ImportOptions{});
        getrusage(RUSAGE_CHILDREN, &after);
        const std::string message = Message(r);
        EXPECT_EQ(r.Ok(), h.imports) << message;
        // An empty text is found in any message, so this line proves nothing for the files with no
        // refusal; the check after it covers them.
        EXPECT_NE(message.find(h.said), std::string::npos) << message;
        if (h.said.empty()) {
            EXPECT_EQ(message.find("refused"), std::string::npos) << message;
        }
        // What the user is told has to fit on one line, also when several entities were refused.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_LE(Points(r), 4'000'000u);
        // The microseconds may fall while the seconds rise, and the sum is still right: from 1.9 s
        // to 2.1 s gives 1 - 0.8 = 0.2 s. The memory printed below is no difference but the
        // largest child so far, so a small file can show the figure of an earlier one.
        const double cpu = static_cast<double>(after.ru_utime.tv_sec - before.ru_utime.tv_sec) +
                           (after.ru_utime.tv_usec - before.ru_utime.tv_usec) * 1e-6;
        std::cout << h.file << ": " << (r.Ok() ? "imported" : "refused") << ", " << Points(r)
                  << " points, child CPU " << cpu << " s, largest child " << after.ru_maxrss / 1024
                  << " MB\n";
    }
    // A .jhf of 225 glyphs comes in whole.
    EXPECT_EQ(ImportDrawing(folder.File("glyphs225.jhf"), {}).drawing.shapes.size(), 225u);

    // From here on the same process, after all those imports, has to load the plugin and carry a
    // session through to a saved glyph.
    std::string why;
    const auto plugin = Plugin::Open(std::string(ZYR_TEST_BIN_DIR) + "/libzyrfont.so", &why);
    ASSERT_NE(plugin, nullptr) << why;
    EntityManager& document = CurrentCommandManager().EntMgr();
    // The document belongs to the current command manager, not to this test, so it is emptied
    // before the sample's shapes are moved in.
    document.Clear();
    for (Shape& shape : SampleDrawing().shapes) document.Add(std::move(shape));
    const DemoOutcome demo = RunDemoSession(*plugin, document);
    // Cleared before the assertions, because a failing ASSERT returns at once and would leave the
    // shapes in the shared document.
    document.Clear();
    ASSERT_TRUE(demo.ok) << demo.message;
    EXPECT_NE(demo.message.find('Z'), std::string::npos) << demo.message;
}

// abort runs in the child alone; the test process receives an outcome with the failure described
// and goes on. The file's name is put before the message here by hand, as RunInChild is given
// none.
TEST(HostileDrawings, AReaderThatCrashesIsOneMessageNamingTheFile) {
    // The child's answer is checked like any outside bytes: a cut answer is
    // refused, and a crash is named.
    const interchange::ChildOutcome crashed =
        interchange::RunInChild([]() -> std::string { abort(); }, DrawingImportLimits());
    ASSERT_FALSE(crashed.ok);
    EXPECT_EQ("letters.dxf: " + interchange::CouldNotReadMessage(crashed.failure),
              "letters.dxf: the file could not be read (the reader stopped: it crashed (Aborted))");
}

}  // namespace
