// A pair of CJK characters: the dialog and the save key it by the codes under
// which the editor stores the two characters, so a kerning stored in the
// dialog is found again and the stored glyphs stay as they were.
#include "host/t3_entity.h"
#include "kerning/kerning_codes.h"
#include "tests/kerning/kerning_session.h"

namespace {

// Adds nothing to the session fixture; it only gives these tests a suite name of their own.
class KerningCjkPair : public KerningSession {};

TEST(KerningPairCodes, EachCharacterTakesTheCodeTheEditorStoresItUnder) {
    // At most two characters count, so the X of "AVX" is ignored, and a character that is missing
    // leaves its code at 0.
    const struct {
        const char16_t* text;
        int count;
        std::uint16_t first, second;
    } cases[] = {
        {u"", 0, 0, 0},
        {u"A", 1, 'A', 0},
        {u"AV", 2, 'A', 'V'},
        {u"AVX", 2, 'A', 'V'},
        {u"\u00E9A", 2, 0xE9, 'A'},    // below 256: the unit itself
        {u"中国", 2, 0xD6D0, 0xB9FA},  // the double-byte forms in code page 936
        {u"A中", 2, 'A', 0xD6D0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        const KerningPairChars chars = KerningPairCharsOf(CString(c.text));
        EXPECT_EQ(chars.count, c.count);
        EXPECT_EQ(chars.firstCode, c.first);
        EXPECT_EQ(chars.secondCode, c.second);
        if (c.count >= 1) {
            // The dialog's code must agree with the editor's own function, not just with the
            // table, or a pair would be saved under a code that no glyph has. The string is built
            // from one character to give StoredCodeOf a terminated text.
            EXPECT_EQ(chars.firstCode, StoredCodeOf(std::u16string(1, c.text[0]).c_str()));
        }
    }
}

TEST_F(KerningCjkPair, KerningStoredInTheDialogIsFoundAgainAndTheGlyphsStay) {
    WriteFont({{u"中", kGlyphZhong}, {u"国", kGlyphGuo}});
    const std::uint16_t zhong = StoredCodeOf(u"中");
    const std::uint16_t guo = StoredCodeOf(u"国");
    ASSERT_EQ(zhong, 0xD6D0);
    ASSERT_EQ(guo, 0xB9FA);

    CScriptedUser user;
    OpenKerning(user, m_path);
    user.Type(KerningIds::kTwoChars, u"中国").Checkpoint([](CDialog& dialog) {
        CDlgKern& kern = KernOf(dialog);
        ASSERT_NE(kern.m_pEntFirst, nullptr);
        ASSERT_NE(kern.m_pEntSecond, nullptr);
        // The two glyphs meet at x = 0: the first ends its right side bearing of 0.75 before that
        // point, and the second starts its left side bearing of 1.5 after it.
        EXPECT_DOUBLE_EQ(T3_GetEntBox(kern.m_pEntFirst).max.x, -0.75) << "-rsb(中)";
        EXPECT_EQ(kern.m_fSecondLeftSide, 1.5f) << "lsb(国) from its size record";
        EXPECT_EQ(kern.m_wndShowFont.m_fCharWidth, 24.0f);
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"0");
    });
    // Saves the kerning and closes the dialog, so that the value seen after reopening has to come
    // from what was stored.
    user.Type(KerningIds::kKerning, u"1.5").Click(KerningIds::kSaveKerning).Click(IDOK);
    user.Click(GlyphEditorIds::kAdjustKerning)
        .Type(KerningIds::kTwoChars, u"中国")
        .Checkpoint([](CDialog& dialog) {
            CDlgKern& kern = KernOf(dialog);
            EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"1.5");
            // The second glyph now starts at its left side bearing plus the kerning: 1.5 + 1.5 =
            // 3.
            EXPECT_EQ(kern.m_wndShowFont.m_fLeftSide, 3.0f);
        });
    user.Type(KerningIds::kTwoChars, u"国中").Checkpoint([](CDialog& dialog) {
        EXPECT_EQ(KernOf(dialog).GetDlgItemTextW(KerningIds::kKerning), u"0")
            << "the pair is ordered";
    });
    user.Click(IDOK).Click(IDCANCEL);
    RunEditor(user);

    CZsfFont font;
    // A new font object reads the file again, so the checks below see only what reached the disk.
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
    for (const auto& [typed, glyph] :
         {std::pair{u'中', &kGlyphZhong}, std::pair{u'国', &kGlyphGuo}}) {
        SCOPED_TRACE(static_cast<int>(typed));
        // LoadChar takes the typed UTF-16 character, while GetCharSizeData below takes the stored
        // code.
        void* loaded = font.LoadChar(typed);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(SameCurves(CurvesOf(loaded), glyph->curves));
        // The test owns the loaded glyph and releases it once its curves have been compared.
        T3_SafeDestroyEnt(loaded);
        CharSizeData data{};
        ASSERT_TRUE(font.GetCharSizeData(StoredCodeOf(std::u16string(1, typed).c_str()), data));
        // The unary plus passes the macro a copy of the value instead of a reference to the field.
        EXPECT_EQ(+data.fLeftSide, glyph->left);
        EXPECT_EQ(+data.fRightSide, glyph->right);
    }
    CharSizeData data{};
    ASSERT_TRUE(font.GetCharSizeData(guo, data));
    ASSERT_EQ(+data.nKernCount, 1);
    // A pair is kept with its second character and names the one before it, so 国 holds the single
    // record and 中 holds none.
    const KerningChar pair = font.GetKerningChar(guo, 0);
    EXPECT_EQ(+pair.nPrevChar, zhong);
    EXPECT_EQ(+pair.fKerning, 1.5f);
    ASSERT_TRUE(font.GetCharSizeData(zhong, data));
    EXPECT_EQ(+data.nKernCount, 0);
    EXPECT_FALSE(font.GetCharSizeData(u'国', data)) << "nothing under the UTF-16 unit";
}

}  // namespace
