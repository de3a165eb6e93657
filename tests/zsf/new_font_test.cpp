// The one-pass writer of a new font: the same bytes as storing the glyphs one
// by one into a new file and then each kerning pair, and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fontfile/font_file_io.h"
#include "fontfile/font_head.h"
#include "format/zsf_font_image.h"
#include "format/zsf_new_font.h"
#include "format/zsf_rebuild.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "zsf_test_support.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Makes a glyph whose third point and left bearing depend on its code, so that glyphs stored under
// each other's codes show in the bytes. Code 66 gives x = 16.5 and left = 67.
zsf::NewGlyph GlyphAt(std::uint16_t code, std::vector<zsf::KernPair> pairs = {}) {
    zsf::NewGlyph glyph;
    glyph.code = code;
    glyph.glyph.curves.push_back({1, {{0.0f, 0.0f}, {1.5f, -2.0f}, {code * 0.25f, 3.0f}}});
    glyph.glyph.curves.push_back({0, {{-1.0f, 4.5f}}});
    glyph.left = 1.0f + code;
    glyph.right = 0.5f;
    glyph.pairs = std::move(pairs);
    return glyph;
}

// Turns a glyph of the format library into the curves NewEntity takes, so that both ways of
// writing start from the same numbers.
std::vector<TestCurve> CurvesOfGlyph(const zsf::Glyph& glyph) {
    std::vector<TestCurve> curves;
    for (const zsf::Curve& curve : glyph.curves) {
        TestCurve& test = curves.emplace_back();
        test.head = curve.head;
        for (const zsf::Point& p : curve.points) test.points.push_back({p.x, p.y});
    }
    return curves;
}

// What the editor makes of the same glyphs: a new file, each glyph stored
// through the kernel's reader in the order given, then each pair kerned.
Bytes StoredOneByOne(const FontHead& head, const std::vector<zsf::NewGlyph>& glyphs) {
    TempDir dir;
    const std::string path = dir.Path("one-by-one.zsf");
    EXPECT_TRUE(WriteNewFontFile(path, head));
    // Each store changes the file, so the font is read afresh for every glyph and builds on what
    // the one before left.
    for (const zsf::NewGlyph& glyph : glyphs) {
        CZsfFont font;
        EXPECT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
        void* entity = NewEntity(CurvesOfGlyph(glyph.glyph));
        EXPECT_TRUE(font.SetEntToCharCurve(glyph.code, entity, glyph.left, glyph.right));
        T3_SafeDestroyEnt(entity);
    }
    Bytes bytes = ReadBytes(path);
    // Kerning starts once all glyphs are in: a pair may name a code that comes later in the list,
    // as 66 does with 300.
    for (const zsf::NewGlyph& glyph : glyphs) {
        for (const zsf::KernPair& pair : glyph.pairs) {
            zsf::RebuiltFile rebuilt;
            bool stored = false;
            EXPECT_TRUE(zsf::RebuildForKerning(bytes, pair.prevChar, glyph.code, pair.kerning,
                                               rebuilt, stored));
            EXPECT_TRUE(stored);
            // The next pair is added to this result; starting again from the file's bytes would
            // lose the pairs before it.
            bytes = rebuilt.Bytes();
        }
    }
    return bytes;
}

TEST(NewFont, IsByteForByteTheFontTheEditorStoresOneByOne) {
    const FontHead head = MakeNewFontHead(FontProperties{});
    // Out of code order, with gaps, a double-byte code and kerning pairs.
    const std::vector<zsf::NewGlyph> glyphs = {
        GlyphAt(66, {{65, -0.5f}, {300, 1.25f}}),
        GlyphAt(3),
        GlyphAt(300, {{66, 2.0f}}),
        GlyphAt(65),
    };
    Bytes built;
    ASSERT_TRUE(zsf::BuildNewFont(head, glyphs, built));
    // The stored file serves as the reference, so a change to the layout must be made in both ways
    // of writing or this fails.
    EXPECT_EQ(built, StoredOneByOne(head, glyphs));

    zsf::FontImage image;
    ASSERT_TRUE(zsf::ValidateFont(built, image));
    // The table runs from code 0 to the highest one, 300, which makes 301 entries; codes in the
    // gaps, such as 4, have an entry but no glyph.
    EXPECT_EQ(image.CharCount(), 301u);
    EXPECT_EQ(image.PairsOf(66).size(), 2u);
    EXPECT_FALSE(image.HasGlyph(4));
}

TEST(NewFont, NoGlyphsGiveTheHeaderOfANewFile) {
    FontHead head = MakeNewFontHead(FontProperties{});
    // Count and table position have to be worked out from the glyphs, so stale values in the given
    // header must not reach the output.
    head.nCharCount = 7;  // whatever the given header says
    head.nSizeTablePos = 999;
    Bytes built;
    ASSERT_TRUE(zsf::BuildNewFont(head, {}, built));
    const auto expected = FontHeadToBytes(MakeNewFontHead(FontProperties{}));
    EXPECT_EQ(built, Bytes(expected.begin(), expected.end()));
}

// Each case breaks one rule and must give its own code, name the glyph at fault and leave no
// output behind.
TEST(NewFont, RefusesWhatNoStoreCouldWriteNamingTheCode) {
    using zsf::OutcomeCode;
    // Changes a middle point of the first curve, so a check of just the first or last point would
    // miss it.
    auto withPoint = [](float x) {
        zsf::NewGlyph glyph = GlyphAt(9);
        glyph.glyph.curves[0].points[1].x = x;
        return glyph;
    };
    zsf::NewGlyph nanBearing = GlyphAt(9);
    nanBearing.right = kNaN;
    zsf::NewGlyph tooManyPairs = GlyphAt(9);
    // Runs through 0xFFFF, giving 65536 pairs with distinct left-hand codes, so the refusal is for
    // their number and not for a duplicate. The counter is 32 bits wide because a 16-bit one would
    // wrap and never end the loop.
    for (std::uint32_t i = 0; i <= 0xFFFF; ++i)
        tooManyPairs.pairs.push_back({static_cast<std::uint16_t>(i), 1.0f});
    zsf::NewGlyph tooManyPoints = GlyphAt(9);
    // 65536 points are one more than a 16-bit count can hold.
    tooManyPoints.glyph.curves[1].points.resize(0x10000);

    const struct {
        const char* name;
        std::vector<zsf::NewGlyph> glyphs;
        OutcomeCode expected;
    } cases[] = {
        {"duplicate code", {GlyphAt(5), GlyphAt(9), GlyphAt(5)}, OutcomeCode::DuplicateCode},
        {"NaN point", {GlyphAt(5), withPoint(kNaN)}, OutcomeCode::GlyphNotStorable},
        {"infinite point",
         {withPoint(std::numeric_limits<float>::infinity())},
         OutcomeCode::GlyphNotStorable},
        {"NaN bearing", {nanBearing}, OutcomeCode::GlyphNotStorable},
        {"NaN kerning", {GlyphAt(9, {{1, kNaN}})}, OutcomeCode::GlyphNotStorable},
        {"one left-hand code twice",
         {GlyphAt(9, {{1, 1.0f}, {2, 0.0f}, {1, 2.0f}})},
         OutcomeCode::DuplicatePair},
        {"65536 pairs", {tooManyPairs}, OutcomeCode::PairsFull},
        {"65536 points", {tooManyPoints}, OutcomeCode::GlyphNotStorable},
    };
    const FontHead head = MakeNewFontHead(FontProperties{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts out filled, so the check for an empty result proves that a refusal clears what
        // the caller passed in.
        Bytes out = {1, 2, 3};
        const zsf::Outcome outcome = zsf::BuildNewFont(head, c.glyphs, out);
        EXPECT_EQ(outcome.code, c.expected);
        // The duplicate case repeats code 5; the others fail at 9. In the first NaN case a good
        // glyph 5 comes before it, so naming simply the first glyph would be wrong. The name is
        // compared as a string because == on two char pointers compares addresses.
        EXPECT_EQ(c.name == std::string("duplicate code") ? 5u : 9u, outcome.charCode);
        EXPECT_TRUE(out.empty());
    }
}

// Each header differs from a good one in a single field, so the code returned can come from that
// field alone.
TEST(NewFont, TakesOnlyAVersion2Header) {
    FontHead noMagic = MakeNewFontHead(FontProperties{});
    noMagic.szMagic[15] = ' ';
    FontHead version3 = MakeNewFontHead(FontProperties{});
    version3.nVersion = 768;
    Bytes out;
    EXPECT_EQ(zsf::BuildNewFont(noMagic, std::vector{GlyphAt(1)}, out).code,
              zsf::OutcomeCode::NoMagic);
    EXPECT_EQ(zsf::BuildNewFont(version3, std::vector{GlyphAt(1)}, out).code,
              zsf::OutcomeCode::NotVersion2);
}

}  // namespace
