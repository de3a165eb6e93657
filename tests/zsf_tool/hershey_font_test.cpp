// The Hershey files that broke the library the tool used to read them with:
// each is read (or refused with one line) in the limited child.
#include "tools/zsf/hershey_font.h"

#include <gtest/gtest.h>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

// A glyph number in five columns, a count in three, then 9 pairs of characters: the first holds
// the side margins and " R" lifts the pen, which leaves three strokes.
std::string Glyphs(int count, const std::string& lineEnd) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "  501  9I[RFJ[ RRFZ[ RMTWT" + lineEnd;
    return text;
}

void Write(const std::string& path, const std::string& text) {
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

TEST(HersheyFont, GlyphsBeyondTheSingleByteCodesAreCountedNotWrittenPastATable) {
    TempDir dir;
    // The codes 32 to 255 take 224 glyphs, so the 225th is left without one.
    Write(dir.Path("many.jhf"), Glyphs(225, "\n"));
    std::string error;
    const auto font = ReadHersheyFont(dir.Path("many.jhf"), "many", error);
    ASSERT_TRUE(font) << error;
    ASSERT_EQ(font->glyphs.size(), 224u);
    EXPECT_EQ(font->glyphs.front().code, 32);
    EXPECT_EQ(font->glyphs.back().code, 255);
    EXPECT_EQ(font->glyphsWithoutCode, 1);
}

TEST(HersheyFont, CrLfLinesAreReadAndALeadingNulIsRefusedInOneLine) {
    TempDir dir;
    Write(dir.Path("crlf.jhf"), Glyphs(3, "\r\n"));
    // The length is given because a C string would end at the NUL. The NUL pushes the columns
    // along by one, so the number's five hold it, two blanks and "50".
    Write(dir.Path("nul.jhf"), std::string("\0", 1) + Glyphs(2, "\n"));
    std::string error;
    const auto crlf = ReadHersheyFont(dir.Path("crlf.jhf"), "crlf", error);
    ASSERT_TRUE(crlf) << error;
    EXPECT_EQ(crlf->glyphs.size(), 3u);
    EXPECT_FALSE(ReadHersheyFont(dir.Path("nul.jhf"), "nul", error));
    EXPECT_EQ(error,
              "not a Hershey font (the glyph number '\\x00  50' is no number, at line number 1)");
}

}  // namespace
