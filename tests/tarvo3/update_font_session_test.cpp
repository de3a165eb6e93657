// Update Font in whole sessions run by the host program: the properties the
// user edits change in the header, and nothing else of the file changes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "fontfile/font_head.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "tests/support/file_bytes.h"
#include "tests/tarvo3/host_program.h"
#include "tests/zsf/zsf_test_support.h"

namespace {

// A new font, and the selection stored in it as A with its bearings.
const std::string kNewFontWithA =
    "expect-dialog 7005\n"
    "click 7001\n"
    "choose-file letters.zsf\n"
    "answer yes\n"
    "expect-dialog 7001\n"
    "type 7006 \"My letters\"\n"
    "click ok\n"
    "type 7002 A\n"
    "type 7032 1.5\n"
    "type 7033 2.5\n"
    "click 7031\n";

// These actions continue from where kNewFontWithA ends, with dialog 7005 active, and return to it,
// so a final "click ok" fits with or without them. Expecting the old name first shows that the
// properties start from the chosen font.
const std::string kUpdateFont =
    "click 7021\n"
    "expect-dialog 7001\n"
    "expect-text 7006 \"My letters\"\n"
    "type 7006 \"Renamed letters\"\n"
    "type 7036 40\n"
    "click ok\n"
    "expect-dialog 7005\n";

const std::string kRefusal = "Can not find font file,Please select a font file!";

// The members start as zeros and empty lists, so a failed reading still gives defined values to
// compare. The points are kept as plain pairs so that two glyphs compare with ==.
struct ReadFont {
    FontHead head{};
    std::vector<std::vector<std::pair<double, double>>> glyphA;  // curves of A
    CharSizeData sizeA{};
};

// Failures are recorded with EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value. The caller therefore gets a partly filled result and must check that it
// holds something before comparing two of them.
ReadFont ReadWithTheKernel(const std::string& path) {
    ReadFont read;
    CZsfFont font;
    EXPECT_TRUE(font.ReadZsfFile(CString::FromUtf8(path))) << font.GetLastErrorText().ToUtf8();
    if (!font.m_pFontHead) return read;
    // The header is copied because the result outlives `font`, which ends with this function.
    std::memcpy(&read.head, font.m_pFontHead, sizeof read.head);
    if (void* glyph = font.LoadChar(u'A')) {
        for (const T3Curve& curve : T3Entity::FromHandle(glyph)->Curves()) {
            auto& points = read.glyphA.emplace_back();
            for (const Pt2d& p : curve.points) points.emplace_back(p.x, p.y);
        }
        // The handle is released here, after its points were copied out; nothing in the result
        // refers to it.
        T3_SafeDestroyEnt(glyph);
    }
    EXPECT_TRUE(font.GetCharSizeData('A', read.sizeA));
    return read;
}

// The argument is an offset in the file, compared with offsets in the structure, so this holds
// only while the file begins with the header in the same layout. Each range runs up to the next
// named field: a field added between the two would be left out of the comparison unnoticed.
bool IsEditedHeaderByte(std::size_t at) {
    const bool name = at >= offsetof(FontHead, szFontName) && at < offsetof(FontHead, nVersion);
    const bool ratios =
        at >= offsetof(FontHead, fAscentRatio) && at < offsetof(FontHead, fDefLeftSide);
    return name || ratios;
}

// The same font made twice, once with Update Font before the editor closes:
// the name and both ratios differ, every other byte is the same.
TEST(UpdateFontSession, ChangesTheNameAndTheRatiosAndKeepsEveryRecord) {
    HostProgram host;
    host.Write("saved.txt", kNewFontWithA + "click ok\n");
    host.Write("updated.txt", kNewFontWithA + kUpdateFont + "click ok\n");
    for (const char* session : {"saved", "updated"}) {
        // Both scripts create letters.zsf, so each session gets a font folder of its own.
        std::filesystem::create_directory(host.File(session));
        const ProgramRun run = host.Run({"--script", std::string(session) + ".txt", "--drawing",
                                         HostFixture("letter_a.svg"), "--select", "0",
                                         "--font-folder", host.File(session)});
        ASSERT_EQ(run.status, 0) << session << ": " << run.err;
    }
    const std::string savedPath = host.File("saved/letters.zsf");
    const std::string updatedPath = host.File("updated/letters.zsf");

    const ReadFont saved = ReadWithTheKernel(savedPath);
    const ReadFont updated = ReadWithTheKernel(updatedPath);
    EXPECT_STREQ(saved.head.szFontName, "My letters");
    EXPECT_STREQ(updated.head.szFontName, "Renamed letters");
    // If the new font already had 40, the check below would pass without any edit. The unary plus
    // passes gtest a copy of the field rather than a reference, which a packed field could not be
    // bound to.
    ASSERT_NE(+saved.head.fDescentRatio, 40.0f) << "the edit must change the ratio";
    EXPECT_EQ(+updated.head.fDescentRatio, 40.0f);
    // The script types only the descent, 40; the ascent must follow as 100 - 40.
    EXPECT_EQ(+updated.head.fAscentRatio, 60.0f);
    EXPECT_EQ(+updated.head.nVersion, +saved.head.nVersion);
    EXPECT_EQ(+updated.head.nCharCount, +saved.head.nCharCount);

    // Without this, two glyphs that both failed to load would compare equal as empty lists.
    ASSERT_EQ(saved.glyphA.size(), 2u) << "the letter's legs and bar";
    EXPECT_EQ(updated.glyphA, saved.glyphA);
    EXPECT_EQ(std::memcmp(&updated.sizeA, &saved.sizeA, sizeof saved.sizeA), 0);
    // The bearing typed in the script shows that the size record was really read, and that the
    // match above is not one of two zeroed structures.
    EXPECT_EQ(+updated.sizeA.fLeftSide, 1.5f);

    const Bytes before = ReadBytes(savedPath), after = ReadBytes(updatedPath);
    // The loop indexes both files by the length of one, so the lengths must agree first.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t at = 0; at < after.size(); ++at) {
        if (!IsEditedHeaderByte(at)) {
            ASSERT_EQ(after[at], before[at]) << "byte " << at;
        }
    }
}

// A version 1.0 file typed into the file field after a font was chosen:
// Update Font refuses it and leaves it as it was.
TEST(UpdateFontSession, AVersion1FileIsRefusedWithAMessage) {
    HostProgram host;
    const Bytes old = Version1File(FontBytes(0, kFontVersion1).bytes, 128,
                                   {{65, 2.0f, 1.0f, {{0, {{0, 0}, {5, 10}}}}}});
    std::filesystem::create_directory(host.File("fonts"));
    WriteBytes(host.File("fonts/old.zsf"), old);
    const std::string typeOldFile =
        "type 7000 \"" + host.File("fonts/old.zsf") + "\"\nclick 7021\n";

    struct Case {
        const char* name;
        std::string after;  // the actions after Update Font
        int status;
        std::string message;  // the host's line, empty when it succeeds
    };
    const Case cases[] = {
        {"the refusal expected",
         "expect-message \"" + kRefusal + "\"\nanswer ok\n" + "expect-dialog 7005\nclick cancel\n",
         0, ""},
        {"the properties expected", "expect-dialog 7001\nanswer ok\nclick cancel\n", 1,
         "tarvo3: session.txt:14: expect-dialog 7001: the active dialog is dialog 7005 \"Zsf "
         "font\", not dialog 7001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Write("session.txt", kNewFontWithA + typeOldFile + c.after);
        const ProgramRun run =
            host.Run({"--script", "session.txt", "--drawing", HostFixture("letter_a.svg"),
                      "--select", "0", "--font-folder", host.File("fonts")});
        EXPECT_EQ(run.status, c.status) << run.err;
        const auto lines = LinesStartingWith(run.err, "tarvo3:");
        EXPECT_EQ(lines, c.message.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.message});
        EXPECT_EQ(ReadBytes(host.File("fonts/old.zsf")), old);
        // The script answers the question about creating letters.zsf, so the next case must find
        // it gone again; old.zsf stays for both.
        std::filesystem::remove(host.File("fonts/letters.zsf"));
    }
}

}  // namespace
