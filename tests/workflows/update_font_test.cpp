// Update Font: the font's properties shown in CNewZsf from the file's header,
// and written back into the header alone.
#include <cmath>

#include "tests/workflows/workflow_session.h"

namespace {

using UpdatingFont = WorkflowSession;

// A font with glyphs, size records, kerning pairs and reserved bytes that are
// not zero, so that a rewrite that touched them would show.
Bytes RichFont(std::uint32_t flags) {
    // A count of 300 leaves room for code 290 as well as 65, so the file holds glyphs and size
    // records at both a low and a high code.
    FontBytes font = SampleFont(300);
    PutU32(font.bytes, 154, flags);
    // Each byte holds the low eight bits of its own offset, so byte 16 holds 16 and byte 257 holds
    // 1. A run of bytes that was shifted would differ from the original just as an overwritten one
    // would.
    for (std::size_t at = 16; at < 50; ++at) font.bytes[at] = static_cast<std::uint8_t>(at);
    for (std::size_t at = 202; at < 282; ++at) font.bytes[at] = static_cast<std::uint8_t>(at);
    font.AddCurves(65, {{3, {{2, 0}, {5, 14}, {8, 0}}}});
    font.AddSize(65, 2.0f, 1.0f, {{86, -1.25f}, {84, -0.5f}});
    font.AddCurves(290, {{0, {{0, 0}, {1, 1}}}});
    font.AddSize(290, 0.5f, 0.5f);
    return font.bytes;
}

// Only the name, bit 2 of nFlags, the four sizes and the two ratios may differ.
void ExpectOnlyTheEditableFieldsChanged(const Bytes& before, const Bytes& after) {
    // The sizes must match before the loop, which indexes both files by the length of after.
    ASSERT_EQ(after.size(), before.size());
    // Half-open ranges: 50 to 148 is the 99-byte name, 154 to 173 the flags and the four sizes,
    // 182 to 189 the two ratios. Glyphs, size records, kerning pairs and the bearings at 190 and
    // 194 lie outside them and must match byte for byte.
    auto editable = [](std::size_t at) {
        return (at >= 50 && at < 149) || (at >= 154 && at < 174) || (at >= 182 && at < 190);
    };
    for (std::size_t at = 0; at < after.size(); ++at) {
        if (!editable(at)) {
            ASSERT_EQ(after[at], before[at]) << "byte " << at;
        }
    }
    // The flag bytes pass as editable above, so their bits are compared here. For 0x103 becoming
    // 0x107 the XOR is 4, which the mask clears to 0; a change in another bit would remain.
    EXPECT_EQ((GetU32(after, 154) ^ GetU32(before, 154)) & ~4u, 0u) << "other flag bits kept";
}

// One edit in the properties dialog. The edit function only queues actions, before the editor
// runs; check receives the file's bytes after OK has written them.
struct UpdateCase {
    const char* name;
    std::uint32_t flags;  // of the file before
    std::function<void(CScriptedUser&)> edit;
    std::function<void(const Bytes&)> check;
};

// Longer than the 99 bytes the name field takes, so the case that types it has to be cut.
const std::string kName150(150, 'M');

const UpdateCase kUpdateCases[] = {
    {"descent 120", 1, [](CScriptedUser& u) { u.Type(FontPropertiesIds::kDescentRatio, u"120"); },
     [](const Bytes& f) {
         // The descent is held within 0 to 100 and the ascent is the remainder: 120 is stored as
         // 100, with ascent 0.
         EXPECT_EQ(GetF32(f, 186), 100.0f);
         EXPECT_EQ(GetF32(f, 182), 0.0f);
     }},
    {"descent -3", 1, [](CScriptedUser& u) { u.Type(FontPropertiesIds::kDescentRatio, u"-3"); },
     [](const Bytes& f) {
         // The lower bound: -3 is stored as 0, which leaves ascent 100.
         EXPECT_EQ(GetF32(f, 186), 0.0f);
         EXPECT_EQ(GetF32(f, 182), 100.0f);
     }},
    {"descent 25", 1,
     [](CScriptedUser& u) {
         u.Type(FontPropertiesIds::kDescentRatio, u"40")
             .Type(FontPropertiesIds::kDescentRatio, u"25");
     },
     [](const Bytes& f) {
         // The ascent follows the last number typed. Had it stayed with the earlier 40, it would
         // be 60 here instead of 75.
         EXPECT_EQ(GetF32(f, 186), 25.0f);
         EXPECT_EQ(GetF32(f, 182), 75.0f);
     }},
    {"Can Hatch on", 1, [](CScriptedUser& u) { u.Click(FontPropertiesIds::kCanHatch); },
     [](const Bytes& f) { EXPECT_EQ(GetU32(f, 154), 5u); }},
    {"Can Hatch off", 5, [](CScriptedUser& u) { u.Click(FontPropertiesIds::kCanHatch); },
     [](const Bytes& f) { EXPECT_EQ(GetU32(f, 154), 1u); }},
    {"Can Hatch on, other bits kept", 0x103,
     [](CScriptedUser& u) { u.Click(FontPropertiesIds::kCanHatch); },
     [](const Bytes& f) { EXPECT_EQ(GetU32(f, 154), 0x107u); }},
    {"a name of 150 bytes", 1,
     [](CScriptedUser& u) { u.Type(FontPropertiesIds::kFontName, CString::FromUtf8(kName150)); },
     [](const Bytes& f) {
         // The first 99 of the 150 bytes are kept. Byte 149 is not among the editable ones, so a
         // longer copy would also fail the comparison that follows each case.
         EXPECT_EQ(std::string(f.begin() + 50, f.begin() + 149), kName150.substr(0, 99));
     }},
    {"a shorter name", 1, [](CScriptedUser& u) { u.Type(FontPropertiesIds::kFontName, u"Mine"); },
     [](const Bytes& f) {
         // The old name, "Test Font", is longer than the new one. Without clearing the remaining
         // 95 bytes, its tail would survive behind "Mine".
         EXPECT_EQ(std::string(f.begin() + 50, f.begin() + 54), "Mine");
         EXPECT_EQ(Bytes(f.begin() + 54, f.begin() + 149), Bytes(95, 0)) << "rest of the name NUL";
     }},
    {"leaving the double-byte sizes untyped", 1,
     [](CScriptedUser& u) {
         u.Leave(FontPropertiesIds::kDoubleHeight).Leave(FontPropertiesIds::kDoubleWidth);
     },
     [](const Bytes& f) {
         // Leaving a double-byte field fills in its single-byte partner even though nothing was
         // typed: 40 gives height 40 in place of 24, and 30 gives width 15 in place of 12.
         EXPECT_EQ(GetF32(f, 170), 40.0f) << "single-byte height = double-byte height";
         EXPECT_EQ(GetF32(f, 166), 15.0f) << "single-byte width = half the double-byte width";
         EXPECT_EQ(GetF32(f, 158), 30.0f);
         EXPECT_EQ(GetF32(f, 162), 40.0f);
     }},
    {"every default kept", 1, [](CScriptedUser&) {},
     [](const Bytes& f) {
         EXPECT_EQ(f, RichFont(1)) << "OK with nothing changed writes the same";
     }},
};

TEST_F(UpdatingFont, ChangesOnlyTheHeaderFieldsTheUserEdits) {
    for (const UpdateCase& c : kUpdateCases) {
        SCOPED_TRACE(c.name);
        const Bytes before = RichFont(c.flags);
        PutFont("rich.zsf", before);
        CScriptedUser user;
        Choose(user, "rich.zsf");
        // Actions are only queued up to RunEditor. OK closes the properties dialog, and the Cancel
        // after it closes the editor.
        user.Click(GlyphEditorIds::kUpdateFont);
        c.edit(user);
        user.Click(IDOK);
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_TRUE(user.MessageBoxes().empty());
        const Bytes after = FontFile("rich.zsf");
        c.check(after);
        ExpectOnlyTheEditableFieldsChanged(before, after);
        // The folder lists the font alone, so the rewrite leaves no temporary or backup file
        // behind.
        EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"rich.zsf"});
    }
}

TEST_F(UpdatingFont, DialogShowsTheHeader) {
    PutFont("rich.zsf", RichFont(5));
    CScriptedUser user;
    Choose(user, "rich.zsf");
    user.Click(GlyphEditorIds::kUpdateFont);
    // The checkpoint runs while the properties dialog is open, so that is the dialog it receives,
    // not the editor.
    user.Checkpoint([](CDialog& dialog) {
        CNewZsf& properties = PropertiesOf(dialog);
        EXPECT_EQ(properties.GetParent(), nullptr);
        const std::pair<int, const char16_t*> shown[] = {
            {FontPropertiesIds::kFontName, u"Test Font"},
            {FontPropertiesIds::kDoubleWidth, u"30"},
            {FontPropertiesIds::kDoubleHeight, u"40"},
            {FontPropertiesIds::kSingleWidth, u"12"},
            {FontPropertiesIds::kSingleHeight, u"24"},
            {FontPropertiesIds::kDescentRatio, u"25"}};
        for (auto [id, text] : shown) EXPECT_EQ(properties.GetDlgItemTextW(id), text) << id;
        EXPECT_EQ(properties.IsDlgButtonChecked(FontPropertiesIds::kCanHatch), 1u);
        EXPECT_EQ(properties.m_fAscentRatio, 75.0f);
        // The header proposes bearings 1.5 and 2.5, so 2.0 on both sides can't have come from it.
        EXPECT_EQ(properties.m_fDefLeftSide, 2.0f) << "not taken from the header";
        EXPECT_EQ(properties.m_fDefRightSide, 2.0f);
    });
    // The first Cancel closes the properties dialog, the second the editor.
    user.Click(IDCANCEL);
    user.Click(IDCANCEL);
    RunEditor(user);
}

// Cancel writes nothing, and the preview takes the header as just read.
TEST_F(UpdatingFont, CancelLeavesTheFileUntouchedAndShowsTheHeaderAsRead) {
    PutFont("rich.zsf", RichFont(1));
    Bytes changedElsewhere = RichFont(1);
    PutF32(changedElsewhere, 166, 50);  // another program widened the single-byte cell
    CScriptedUser user;
    Choose(user, "rich.zsf");
    // The file is replaced after the editor has read it and before Update Font is clicked. A width
    // of 50 further down therefore proves a second read, since the first one gave 12.
    user.Checkpoint([&](CDialog&) { PutFont("rich.zsf", changedElsewhere); });
    user.Click(GlyphEditorIds::kUpdateFont)
        .Type(FontPropertiesIds::kDescentRatio, u"60")
        .Click(IDCANCEL);
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(editor.m_wndShowFont.m_fCharWidth, 50.0f);
        // The unary plus yields a copy of the value, so EXPECT_EQ binds no reference to the header
        // member itself.
        EXPECT_EQ(+editor.m_FontHead.fSingleWidth, 50.0f);
        EXPECT_EQ(+editor.m_FontHead.fDescentRatio, 25.0f);
    });
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_EQ(FontFile("rich.zsf"), changedElsewhere);
}

TEST_F(UpdatingFont, PreviewTakesTheNewCellOfTheCharacter) {
    const struct {
        const char16_t* character;
        // The expected cells follow from the sizes typed below with descent 25: height 60 splits
        // into ascent 45 and descent 15, height 16 into 12 and 4. An empty character field takes
        // the single-byte cell, as "A" does.
        Cell cell;
    } cases[] = {{u"中", {40, 45, 15}}, {u"", {8, 12, 4}}, {u"A", {8, 12, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.character).ToUtf8());
        PutFont("rich.zsf", RichFont(1));
        CScriptedUser user;
        Choose(user, "rich.zsf");
        user.Type(GlyphEditorIds::kChar, c.character)
            .Type(GlyphEditorIds::kScaleX, u"1");  // the number exchanges the character
        user.Click(GlyphEditorIds::kUpdateFont);
        // The single-byte sizes come after the double-byte ones, because leaving a double-byte
        // field recomputes its single-byte partner and could overwrite a value typed earlier.
        user.Type(FontPropertiesIds::kDoubleWidth, u"40")
            .Type(FontPropertiesIds::kDoubleHeight, u"60")
            .Type(FontPropertiesIds::kSingleWidth, u"8")
            .Type(FontPropertiesIds::kSingleHeight, u"16");
        user.Type(FontPropertiesIds::kDescentRatio, u"25").Click(IDOK);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(CellOf(editor.m_wndShowFont), c.cell);
            EXPECT_EQ(+editor.m_FontHead.fDoubleHeight, 60.0f) << "the copy holds what was written";
            EXPECT_TRUE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled());
        });
        user.Click(IDCANCEL);
        RunEditor(user);
    }
}

// Sizes entered as 0 make a cell of no size; the preview keeps a usable scale.
TEST_F(UpdatingFont, ZeroSizesLeaveThePreviewUsable) {
    PutFont("rich.zsf", RichFont(1));
    CScriptedUser user;
    Choose(user, "rich.zsf");
    user.Click(GlyphEditorIds::kUpdateFont);
    for (int id : {FontPropertiesIds::kDoubleWidth, FontPropertiesIds::kDoubleHeight,
                   FontPropertiesIds::kSingleWidth, FontPropertiesIds::kSingleHeight})
        user.Type(id, u"0");
    user.Click(IDOK);
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(CellOf(editor.m_wndShowFont), (Cell{0, 0, 0}));
        // A scale found by dividing by the cell's size would be infinite or NaN here, which is
        // what these checks rule out.
        const double scale = PreviewDc(editor).Scale();
        EXPECT_TRUE(std::isfinite(scale) && scale > 0) << scale;
        EXPECT_TRUE(std::isfinite(PreviewDc(editor).Center().y));
    });
    user.Click(IDCANCEL);
    RunEditor(user);
    // Zero is accepted as a size and reaches the file; it is not replaced by the old 30.
    EXPECT_EQ(GetF32(FontFile("rich.zsf"), 158), 0.0f);
}

// Update Font reads the path in the file field, which the user may have
// changed after choosing a font.
TEST_F(UpdatingFont, FilesThatAreNoCurrentFontAreLeftAlone) {
    PutFont("rich.zsf", RichFont(1));
    PutFont("notes.txt", Bytes(400, 'x'));
    PutFont("old.zsf", Version1Font(128, {}));
    Bytes shortFont = RichFont(1);
    // One byte short of 282, where the bytes that RichFont fills in the header end.
    shortFont.resize(281);
    PutFont("short.zsf", shortFont);
    const struct {
        const char* name;  // "" for an empty field
        // Null when Update Font is expected to do nothing without a message.
        const char16_t* message;
    } cases[] = {{"notes.txt", nullptr},
                 {"short.zsf", nullptr},
                 {"missing.zsf", nullptr},
                 {"", nullptr},
                 {"old.zsf", u"Can not find font file,Please select a font file!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entriesBefore = FontFolderEntries();
        const Bytes fileBefore = *c.name ? FontFile(c.name) : Bytes{};
        CScriptedUser user;
        Choose(user, "rich.zsf");
        // An empty name has to give an empty field, so it doesn't go through WideFontPath, which
        // would put the font folder's path there.
        const CString path = *c.name ? WideFontPath(c.name) : CString();
        FontHead headBefore{};
        // Taken once rich.zsf has been chosen, so the later comparison is against a header that
        // was really loaded.
        user.Checkpoint([&](CDialog& dialog) { headBefore = EditorOf(dialog).m_FontHead; });
        user.Type(GlyphEditorIds::kFileName, path).Click(GlyphEditorIds::kUpdateFont);
        // An answer is queued only for the case that shows a message box.
        if (c.message) user.Answer(IDOK);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(std::memcmp(&headBefore, &editor.m_FontHead, sizeof headBefore), 0)
                << "the header copy is kept";
            // The preview still shows the cell of rich.zsf, 12 wide with 18 above and 6 below the
            // baseline.
            EXPECT_EQ(CellOf(editor.m_wndShowFont), kSampleSingleCell);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        // An assertion, because the element at index 0 is read next.
        ASSERT_EQ(user.MessageBoxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(user.MessageBoxes()[0].text, c.message);
            EXPECT_EQ(user.MessageBoxes()[0].type, 0u);
        }
        EXPECT_EQ(FontFolderEntries(), entriesBefore) << "no file made";
        if (*c.name) {
            EXPECT_EQ(FontFile(c.name), fileBefore);
        }
    }
}

}  // namespace
