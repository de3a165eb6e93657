// Choosing a font file with "...": an existing current font, files that are no
// font, a version 1.0 font that is upgraded, and the file dialog cancelled.
#include <cmath>
#include <filesystem>

#include "host/t3_entity.h"
#include "tests/workflows/workflow_session.h"

namespace {

using ChoosingFontFile = WorkflowSession;

// The view fits the cell's height or width, whichever is tighter, into 1/1.3 of
// the window.
double FittedScale(CAddZSFont& editor, const Cell& cell) {
    CRect client;
    editor.m_wndShowFont.GetClientRect(&client);
    const double height = cell.ascent + cell.descent;
    return std::max(height / client.Height(), cell.width / static_cast<double>(client.Width())) *
           1.3;
}

TEST_F(ChoosingFontFile, CurrentFontGivesThePreviewTheCellOfTheCharacter) {
    PutFont("sample.zsf", SampleFont().bytes);
    const struct {
        const char16_t* character;
        Cell cell;
    } cases[] = {{u"中", kSampleDoubleCell}, {u"", kSampleSingleCell}, {u"A", kSampleSingleCell}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.character).ToUtf8());
        CScriptedUser user;
        // Typing a number exchanges every field, the character too.
        user.Type(GlyphEditorIds::kChar, c.character).Type(GlyphEditorIds::kScaleX, u"1");
        Choose(user, "sample.zsf");
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(CellOf(editor.m_wndShowFont), c.cell);
            EXPECT_DOUBLE_EQ(PreviewDc(editor).Scale(), FittedScale(editor, c.cell));
            EXPECT_TRUE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled());
            EXPECT_TRUE(editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->IsWindowEnabled());
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName),
                      WideFontPath("sample.zsf"));
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kChar), c.character);
            EXPECT_EQ(FontNameOf(editor.m_FontHead), "Test Font");
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_TRUE(user.MessageBoxes().empty());
        EXPECT_EQ(FontFile("sample.zsf"), SampleFont().bytes) << "choosing writes nothing";
    }
}

// The path is shown in the file field and every other field is rewritten from
// its member; the bearing members then take the header's proposed bearings,
// which their fields do not show yet (the spins step from them).
TEST_F(ChoosingFontFile, BearingMembersTakeTheProposedBearingsWhileTheFieldsKeepTheirText) {
    PutFont("sample.zsf", SampleFont().bytes);
    CScriptedUser user;
    user.Type(GlyphEditorIds::kLeftSide, u"4").Type(GlyphEditorIds::kRightSide, u"5");
    Choose(user, "sample.zsf");
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(editor.m_fLeftSide, 1.5f);
        EXPECT_EQ(editor.m_fRightSide, 2.5f);
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kLeftSide), u"4");
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kRightSide), u"5");
    });
    user.SpinUp(GlyphEditorIds::kLeftSideSpin);
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        // The spin shows every member, the other bearing's too.
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kLeftSide), u"1.6");
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kRightSide), u"2.5");
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

// Files that are no font: nothing said, both buttons disabled (also after a
// good font had enabled them), the path shown, and the header copy still the
// good font's, so that the cells derived from it stay sound.
TEST_F(ChoosingFontFile, FileThatIsNoFontIsRefusedSilently) {
    PutFont("good.zsf", SampleFont().bytes);
    Bytes text(400, 'x');
    std::memcpy(text.data(), "ZYR SINGLE FONTS are text here", 30);
    Bytes shortFont = SampleFont().bytes;
    shortFont.resize(200);
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {{"notes.txt", text}, {"short.zsf", shortFont}, {"empty.zsf", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutFont(c.name, c.bytes);
        CScriptedUser user;
        Choose(user, "good.zsf");
        Choose(user, c.name);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName), WideFontPath(c.name));
            EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled());
            EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->IsWindowEnabled());
            EXPECT_EQ(FontNameOf(editor.m_FontHead), "Test Font");
            EXPECT_EQ(+editor.m_FontHead.fSingleWidth, 12.0f);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_TRUE(user.MessageBoxes().empty());
        EXPECT_EQ(FontFile(c.name), c.bytes);
    }
}

const std::vector<V1Glyph> kV1Glyphs = {
    {65, 2.0f, 1.0f, {{0, {{2, 0}, {5, 14}, {8, 0}}}, {0, {{3.5f, 6}, {6.5f, 6}}}}},
    {70, 0.5f, 0.25f, {{0, {{1, -6}, {4, 14}}}}},
};

TEST_F(ChoosingFontFile, Version1FontIsUpgradedAndTheEditorCloses) {
    const Bytes old = Version1Font(128, kV1Glyphs);
    PutFont("old.zsf", old);
    CScriptedUser user;
    Choose(user, "old.zsf");
    user.Answer(IDOK);
    RunEditor(user);  // the editor closed by itself: no action was left for it

    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(user.MessageBoxes()[0].text,
              u"current font file version is 1.0 convert to 2.0!\nYou must restart tarvo2");
    EXPECT_EQ(user.MessageBoxes()[0].type, 0u);

    const Bytes upgraded = FontFile("old.zsf");
    EXPECT_EQ(GetU32(upgraded, 150), 512u);
    ASSERT_GE(upgraded.size(), 282u);
    EXPECT_EQ(Bytes(upgraded.begin(), upgraded.begin() + 150),
              Bytes(old.begin(), old.begin() + 150))
        << "magic and name as they were";
    for (const V1Glyph& g : kV1Glyphs) {
        SCOPED_TRACE(g.code);
        const StoredChar stored = ReadStoredChar(FontPath("old.zsf"), g.code, g.code);
        ASSERT_TRUE(stored.read);
        ASSERT_TRUE(stored.curves);
        EXPECT_TRUE(SameCurves(*stored.curves, g.curves));
        EXPECT_EQ(stored.bearings, std::make_pair(g.left, g.right));
    }
    EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"old.zsf"});
}

TEST_F(ChoosingFontFile, CancelInTheFileDialogChangesNothing) {
    PutFont("sample.zsf", SampleFont().bytes);
    Draw(Outline({1, 1}, {4, 6}), true);
    for (const bool chosenBefore : {false, true}) {
        SCOPED_TRACE(chosenBefore ? "after a font was chosen" : "before any font");
        CScriptedUser user;
        if (chosenBefore) Choose(user, "sample.zsf");
        user.Type(GlyphEditorIds::kChar, u"B")
            .Type(GlyphEditorIds::kScaleX, u"2")
            .Type(GlyphEditorIds::kChar, u"C");
        CAddZSFont* seen = nullptr;
        FontHead before{};
        user.Checkpoint([&](CDialog& dialog) {
            seen = &EditorOf(dialog);
            before = seen->m_FontHead;
        });
        user.Click(GlyphEditorIds::kBrowseFontFile).CancelFileDialog();
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(CurrentDirectory(), m_elsewhere.Dir().string());
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName),
                      chosenBefore ? WideFontPath("sample.zsf") : CString());
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kChar), u"C") << "no field rewritten";
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kScaleX), u"2");
            EXPECT_EQ(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled(),
                      chosenBefore);
            EXPECT_EQ(editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->IsWindowEnabled(),
                      chosenBefore);
            EXPECT_EQ(std::memcmp(&before, &editor.m_FontHead, sizeof before), 0);
            EXPECT_NE(editor.m_pEntChar, nullptr);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        ASSERT_FALSE(user.FileDialogs().empty());
        EXPECT_EQ(user.FileDialogs().back().folder, CString::FromUtf8(m_fonts.Dir().string()));
        EXPECT_EQ(user.FileDialogs().back().chosenPath, u"");
        EXPECT_TRUE(user.MessageBoxes().empty());
    }
}

// The file dialog opens in the host's font folder, and the process's own
// current directory is back once a file was chosen, whatever became of it.
TEST_F(ChoosingFontFile, CurrentDirectoryIsRestoredAfterEveryChoice) {
    PutFont("sample.zsf", SampleFont().bytes);
    PutFont("notes.txt", Bytes(300, 'x'));
    CScriptedUser user;
    for (const char* name : {"sample.zsf", "notes.txt", "missing.zsf"}) {
        Choose(user, name);
        if (std::string(name) == "missing.zsf") user.Answer(IDNO);
        user.Checkpoint([this, name](CDialog&) {
            SCOPED_TRACE(name);
            EXPECT_EQ(CurrentDirectory(), m_elsewhere.Dir().string());
        });
    }
    user.Click(IDCANCEL);
    RunEditor(user);
    ASSERT_EQ(user.FileDialogs().size(), 3u);
    for (const auto& shown : user.FileDialogs())
        EXPECT_EQ(shown.folder, CString::FromUtf8(m_fonts.Dir().string()));
}

// A current directory longer than the usual 299-character buffer comes back
// whole.
TEST_F(ChoosingFontFile, LongCurrentDirectoryIsRestoredWhole) {
    std::filesystem::path deep = m_elsewhere.Dir();
    while (deep.string().size() <= 400) deep /= std::string(60, 'd');
    std::filesystem::create_directories(deep);
    ASSERT_EQ(chdir(deep.c_str()), 0);
    PutFont("sample.zsf", SampleFont().bytes);
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "chosen");
        CScriptedUser user;
        if (cancel) {
            user.Click(GlyphEditorIds::kBrowseFontFile).CancelFileDialog();
        } else {
            Choose(user, "sample.zsf");
        }
        user.Checkpoint([&](CDialog&) { EXPECT_EQ(CurrentDirectory(), deep.string()); });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
    ASSERT_EQ(chdir(m_elsewhere.Dir().c_str()), 0);
}

// A header whose cell sizes are 0 must not break the preview's scale.
TEST_F(ChoosingFontFile, ZeroSizedCellLeavesThePreviewUsable) {
    FontBytes font = SampleFont();
    for (std::size_t at : {158u, 162u, 166u, 170u}) PutF32(font.bytes, at, 0);
    PutFont("zero.zsf", font.bytes);
    Draw(Outline({1, 1}, {4, 6}), true);
    CScriptedUser user;
    Choose(user, "zero.zsf");
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(CellOf(editor.m_wndShowFont), (Cell{0, 0, 0}));
        const double scale = PreviewDc(editor).Scale();
        EXPECT_TRUE(std::isfinite(scale) && scale > 0) << scale;
        EXPECT_TRUE(std::isfinite(PreviewDc(editor).Center().x));
        EXPECT_TRUE(std::isfinite(PreviewDc(editor).Center().y));
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

}  // namespace
