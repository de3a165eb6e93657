// The editor's character code and the preview cell it derives from its header
// copy, on an editor object that is not shown.
#include <gtest/gtest.h>

#include <bit>

#include "editor/add_zs_font.h"
#include "kernel/host_settings.h"

namespace {

TEST(EditorCell, CodeOfTheTypedCharacterSelectsTheCellOfItsClass) {
    ASSERT_TRUE(HostSettings::SetCodePage(936));
    struct Case {
        const char* name;
        const char16_t* typed;
        std::uint16_t code;
        float width, ascent, descent;
    };
    // A new font's header: single-byte 10 x 20, double-byte 20 x 20, 70 / 30.
    const Case cases[] = {
        {"empty field: code 0, single-byte cell", u"", 0, 10, 14, 6},
        {"A", u"A", 65, 10, 14, 6},
        {"only the first character counts", u"AB", 65, 10, 14, 6},
        {"a Chinese character: its double-byte code", u"中", 0xD6D0, 20, 14, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAddZSFont editor(nullptr);
        editor.m_strChar = c.typed;
        EXPECT_EQ(editor.GetCharCode(), c.code);
        editor.SetPreviewCellFromHead();
        EXPECT_EQ(editor.m_wndShowFont.m_fCharWidth, c.width);
        EXPECT_EQ(editor.m_wndShowFont.m_fAscent, c.ascent);
        EXPECT_EQ(editor.m_wndShowFont.m_fDescent, c.descent);
    }
}

TEST(EditorCell, CellFollowsTheHeaderCopy) {
    CAddZSFont editor(nullptr);
    editor.m_FontHead.fSingleWidth = 12;
    editor.m_FontHead.fSingleHeight = 30;
    editor.m_FontHead.fAscentRatio = 80;
    editor.m_FontHead.fDescentRatio = 20;
    editor.m_strChar = u"x";
    editor.SetPreviewCellFromHead();
    EXPECT_EQ(editor.m_wndShowFont.m_fCharWidth, 12.0f);
    EXPECT_EQ(editor.m_wndShowFont.m_fAscent, 30.0f * 80.0f * std::bit_cast<float>(0x3C23D70Au));
    EXPECT_EQ(editor.m_wndShowFont.m_fDescent, 30.0f * 20.0f * std::bit_cast<float>(0x3C23D70Au));
    // The preview's placement is left alone.
    EXPECT_EQ(editor.m_wndShowFont.m_fScaleX, 1.0f);
    EXPECT_EQ(editor.m_wndShowFont.m_fLeftSide, 0.0f);
}

}  // namespace
