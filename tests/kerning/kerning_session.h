#pragma once
// Driving the kerning dialog as a user does: the plug-in's entry opens the
// glyph editor, the font file is made current there and "Adjust kerning"
// opens the dialog, whose checkpoints read its members through the class's
// declaration. The font files are written through the font-file layer (a new
// header, then the font reader's SetEntToCharCurve), as Save Char stores them.
#include <map>
#include <string>

#include "fontfile/char_code.h"
#include "fontfile/font_file_io.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kerning/dlg_kern.h"
#include "resources/kerning_ids.h"
#include "tests/editor/editor_session.h"
#include "tests/zsf/zsf_test_support.h"

inline CDlgKern& KernOf(CDialog& dialog) {
    EXPECT_STREQ(typeid(dialog).name(), "8CDlgKern");
    EXPECT_EQ(dialog.GetTemplateId(), IDD_KERNING);
    return static_cast<CDlgKern&>(dialog);
}

struct StoredGlyph {
    std::vector<TestCurve> curves;
    float left = 0.0f;
    float right = 0.0f;
};

// Glyphs with extents that tell them apart: A spans x 2..8, V x 1..7.
inline const StoredGlyph kGlyphA{
    {{0, {{2, 0}, {5, 14}, {8, 0}}}, {0, {{3.5f, 5}, {6.5f, 5}}}}, 2.0f, 1.5f};
inline const StoredGlyph kGlyphV{{{0, {{1, 14}, {4, 0}, {7, 14}}}}, 1.0f, 2.0f};
inline const StoredGlyph kGlyphZhong{
    {{0, {{3, -2}, {3, 16}}}, {0, {{0, 4}, {12, 4}, {12, 10}}}}, 1.25f, 0.75f};
inline const StoredGlyph kGlyphGuo{
    {{0, {{1, -1}, {11, -1}, {11, 15}, {1, 15}, {1, -1}}}}, 1.5f, 1.0f};

// Cell sizes that differ by class, so that a test sees which one is used.
inline FontProperties KerningTestProperties() {
    FontProperties properties;
    properties.fDoubleWidth = 24.0f;
    properties.fDoubleHeight = 30.0f;
    properties.fSingleWidth = 12.0f;
    properties.fSingleHeight = 16.0f;
    properties.fDescentRatio = 30.0f;
    return properties;
}

// The code under which the editor stores a typed character.
inline std::uint16_t StoredCodeOf(const char16_t* text) {
    return CharCodeOfText(CString(text), HostCharCodeConversion());
}

class KerningSession : public EditorSession {
  protected:
    void SetUp() override {
        EditorSession::SetUp();
        m_path = m_dir.Path("font.zsf");
        m_liveBefore = T3Entity::LiveCount();
    }
    void TearDown() override {
        EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore) << "every glyph was freed";
        EditorSession::TearDown();
    }

    // A new font file with the given glyphs, each under its character's code.
    void WriteFont(const std::map<std::u16string, StoredGlyph>& glyphs) {
        ASSERT_TRUE(WriteNewFontFile(m_path, MakeNewFontHead(KerningTestProperties())));
        for (const auto& [text, glyph] : glyphs) {
            CZsfFont font;
            ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
            void* entity = NewEntity(glyph.curves);
            EXPECT_TRUE(font.SetEntToCharCurve(StoredCodeOf(text.c_str()), entity, glyph.left,
                                               glyph.right));
            T3_SafeDestroyEnt(entity);
        }
    }

    // Makes path the editor's font file, as choosing it with "..." does, and
    // opens the kerning dialog.
    static void OpenKerning(CScriptedUser& user, const std::string& path) {
        const CString file = CString::FromUtf8(path);
        user.Type(GlyphEditorIds::kFileName, file)
            .Checkpoint(
                [file](CDialog& dialog) {
                    CAddZSFont& editor = EditorOf(dialog);
                    editor.m_strFileName = file;
                    editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->EnableWindow(TRUE);
                },
                "font file chosen");
        user.Click(GlyphEditorIds::kAdjustKerning);
    }

    TempDir m_dir;
    std::string m_path;
    long m_liveBefore = 0;
};
