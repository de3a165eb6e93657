// The import's reader in its child process: what it reads comes back whole,
// its crash is one fatal fault, and an answer with a number no reader gives is
// not believed.
#include "tools/zsf/formats/read_in_child.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Fills the parts of a result with values that would show a loss on the way: text outside ASCII, a
// negative kerning value, a bad glyph and a note. Only x varies, so a caller can turn a good
// result into one that is refused.
formats::ReadResult OneGlyph(double x) {
    formats::ReadResult result;
    result.font.name = "one";
    result.font.letterSpacing = 3;
    formats::FontGlyph& glyph = result.font.glyphs.emplace_back();
    glyph.text = std::u32string(1, U'中');
    glyph.where = "line 2";
    glyph.strokes = {{{0, 0}, {x, 2.5}}};
    glyph.left = 0;
    glyph.right = 3;
    result.font.kerning.push_back({U'中', U'中', -0.5});
    result.badGlyphs.push_back({"line 9", "line 9: bad"});
    result.notes.push_back("a note");
    return result;
}

TEST(ReadInChild, TheResultComesBackWhole) {
    const formats::ReadResult result = formats::ReadInChild([] { return OneGlyph(1.25); });
    ASSERT_EQ(result.fatal, "");
    EXPECT_EQ(result.font.name, "one");
    EXPECT_EQ(result.font.letterSpacing, 3);
    ASSERT_EQ(result.font.glyphs.size(), 1u);
    EXPECT_EQ(result.font.glyphs[0].text, std::u32string(1, U'中'));
    EXPECT_EQ(result.font.glyphs[0].where, "line 2");
    ASSERT_EQ(result.font.glyphs[0].strokes.size(), 1u);
    // Exact equality holds since 1.25 has an exact binary form and the answer must not round it.
    EXPECT_EQ(result.font.glyphs[0].strokes[0][1].x, 1.25);
    EXPECT_EQ(result.font.glyphs[0].right, 3);
    ASSERT_EQ(result.font.kerning.size(), 1u);
    EXPECT_EQ(result.font.kerning[0].value, -0.5);
    ASSERT_EQ(result.badGlyphs.size(), 1u);
    EXPECT_EQ(result.badGlyphs[0].what, "line 9: bad");
    EXPECT_EQ(result.notes, std::vector<std::string>{"a note"});
}

TEST(ReadInChild, ACrashOrAnUnbelievableAnswerIsOneFatalFault) {
    // The abort ends only the child; the test goes on in its own process and gets the fault as
    // text.
    const formats::ReadResult crashed =
        formats::ReadInChild([]() -> formats::ReadResult { std::abort(); });
    EXPECT_NE(crashed.fatal.find("the file could not be read"), std::string::npos) << crashed.fatal;
    EXPECT_TRUE(crashed.font.glyphs.empty());
    // 1e300 is a finite double, so a check for NaN or infinity alone would let it through. One
    // such number discards the whole answer, glyphs included.
    const formats::ReadResult huge = formats::ReadInChild([] { return OneGlyph(1e300); });
    EXPECT_EQ(huge.fatal, "the file could not be read (the reader's answer is damaged)");
    EXPECT_TRUE(huge.font.glyphs.empty());
}

}  // namespace
