// Reading a drawing file: the kind by its extension, and one message naming
// the file and why for every file that cannot be read.
#include "tarvo3/import/drawing_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tarvo3/import/sample_drawing.h"
#include "tests/framework/temp_folder.h"
#include "tests/tarvo3/geometry_checks.h"

namespace {

// Each row is a file that fails at a different stage: finding it, opening it, telling its kind,
// parsing it, or finding something to draw in it.
TEST(DrawingImport, FilesThatCannotBeReadGiveOneMessageNamingThemAndWhy) {
    TempFolder folder;
    folder.Write("empty.svg", "");
    folder.Write("empty.dxf", "");
    folder.Write("empty.jhf", "");
    folder.Write("notes.txt", "hello");
    // A well-formed drawing whose only entity is a text. The message has to say what was left out,
    // so that it does not look like an empty file.
    folder.Write("text_only.dxf",
                 "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\nhi\n0\nENDSEC\n"
                 "0\nEOF\n");
    folder.Write("no_shapes.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"/>)");
    // The path tag and the svg element are never closed.
    folder.Write("damaged.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M 1 1\"");
    // The folder carries a known extension, so its name alone does not give it away.
    std::filesystem::create_directory(folder.File("folder.svg"));

    struct Case {
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"missing.svg", "no such file"},
        {"missing.dxf", "no such file"},
        {"missing.jhf", "no such file"},
        {"empty.svg", "the file is empty"},
        {"empty.dxf", "the file is empty"},
        {"empty.jhf", "the file is empty"},
        {"folder.svg", "it is a folder, not a file"},
        {"notes.txt", "unknown kind of drawing (the host reads .svg, .svgz, .dxf and .jhf files)"},
        {"text_only.dxf", "the drawing holds nothing the host can draw (only 1 TEXT)"},
        {"no_shapes.svg", "the drawing holds nothing the host can draw"},
        {"damaged.svg", "not a readable SVG drawing: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = folder.File(c.file);
        const ImportResult result = ImportDrawing(path, ImportOptions{});
        EXPECT_FALSE(result.Ok());
        // rfind with position 0 matches only at the start of the message. The rest stays free,
        // which the damaged SVG needs because details follow its colon.
        EXPECT_EQ(result.error.rfind(path + ": " + c.why, 0), 0u) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
        EXPECT_TRUE(result.drawing.shapes.empty());
    }
}

TEST(DrawingImport, AFileThatCannotBeOpenedSaysWhy) {
    TempFolder folder;
    folder.Write("locked.svg", "<svg/>");
    // The child may run as another user, who has to be able to enter the folder; otherwise the
    // failure would come from the folder and not from the file.
    chmod(folder.Path().c_str(), 0755);
    chmod(folder.File("locked.svg").c_str(), 0);
    // Root reads every file: the import runs as an ordinary user in a child.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because a process that has given up root may no longer
        // change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const ImportResult result = ImportDrawing(folder.File("locked.svg"), ImportOptions{});
        // _exit skips the destructors and the test framework's own ending, so the child neither
        // removes the folder the parent still uses nor reports results a second time.
        _exit(result.error == folder.File("locked.svg") + ": Permission denied" ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to read, so this is checked before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: another message, 2: no ordinary user";
}

TEST(DrawingImport, TheKindFollowsTheExtensionInAnyCase) {
    TempFolder folder;
    folder.Write("LINE.DXF",
                 "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n3\n21\n4\n"
                 "0\nENDSEC\n0\nEOF\n");
    const ImportResult result = ImportDrawing(folder.File("LINE.DXF"), ImportOptions{});
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.drawing.shapes.size(), 1u);
    // The line ends at (3, 4), so a top of 4 shows that the content was really read as DXF.
    EXPECT_EQ(ExtentOf(result.drawing.shapes[0]).max.y, 4.0);
}

TEST(DrawingImport, TheSampleDrawingHoldsItsLettersSideBySideOnTheBaseLine) {
    const ImportedDrawing sample = SampleDrawing();
    ASSERT_EQ(sample.shapes.size(), std::string(kSampleLetters).size());
    // Starts below zero so that a first letter beginning at x = 0 passes the strict comparison.
    // After that each letter must start to the right of the one before, without touching it.
    double previousRight = -1;
    for (const Shape& letter : sample.shapes) {
        const Box2d box = ExtentOf(letter);
        EXPECT_EQ(box.min.y, 0.0);
        EXPECT_EQ(box.max.y, 10.0);
        EXPECT_GT(box.min.x, previousRight);
        previousRight = box.max.x;
    }
}

}  // namespace
