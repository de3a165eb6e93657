// Creating a font file from "...": the question, the font-properties dialog
// CNewZsf and the 282-byte header it leads to.
#include "tests/workflows/workflow_session.h"

namespace {

using NewFontFile = WorkflowSession;

// The header of a new font with every default, byte by byte.
Bytes DefaultNewFontBytes() {
    // Zero filling supplies the terminators and the unused bytes. The two texts below are copied
    // without their terminators and rely on it.
    Bytes b(282, 0);
    std::memcpy(b.data(), "ZYR SINGLE FONT", 15);
    // The name field is 100 bytes, from 50 to 149: at most 99 bytes of text and a closing zero.
    std::memcpy(b.data() + 50, "User Defined", 12);
    PutU32(b, 150, 512);
    // Ticking "Can Hatch" adds 4 to this value, so the field then holds 5.
    PutU32(b, 154, 1);
    // Double-byte width and height come first, then single-byte width and height.
    PutF32(b, 158, 20);
    PutF32(b, 162, 20);
    PutF32(b, 166, 10);
    PutF32(b, 170, 20);
    // The character tables have no entries yet. Saving a glyph makes this number grow past the
    // character's code.
    PutU32(b, 174, 0);
    // Offset of the curve table. With nothing stored it equals the header size, so the table would
    // start where the file ends.
    PutU32(b, 178, 282);
    // Ascent ratio, followed by the descent ratio. Together they make 100.
    PutF32(b, 182, 70);
    PutF32(b, 186, 30);
    PutF32(b, 190, 2);
    PutF32(b, 194, 2);
    PutU32(b, 198, 0);
    return b;
}

TEST_F(NewFontFile, AcceptingEveryDefaultWritesTheHeaderOfANewFont) {
    CScriptedUser user;
    Choose(user, "new.zsf");
    // new.zsf is not in the folder, so choosing it brings up the question. Yes leads on to the
    // properties dialog.
    user.Answer(IDYES);
    user.Checkpoint([](CDialog& dialog) {
        CNewZsf& properties = PropertiesOf(dialog);
        // The dialog is opened without a parent window.
        EXPECT_EQ(properties.GetParent(), nullptr);
        EXPECT_EQ(properties.GetWindowTextW(), u"Font Property");
        const struct {
            int id;
            const char16_t* text;
        } shown[] = {{FontPropertiesIds::kFontNameLabel, u"Zsf Font Name"},
                     {FontPropertiesIds::kDoubleWidthLabel, u"Double char Width"},
                     {FontPropertiesIds::kDoubleHeightLabel, u"Double char Height"},
                     {FontPropertiesIds::kSingleWidthLabel, u"Single char Width"},
                     {FontPropertiesIds::kSingleHeightLabel, u"Single char Height"},
                     {FontPropertiesIds::kCanHatch, u"Can Hatch"},
                     {FontPropertiesIds::kDescentRatioLabel, u"Descent ratio"},
                     {IDOK, u"&OK"},
                     {IDCANCEL, u"Cancel"},
                     {FontPropertiesIds::kFontName, u"User Defined"},
                     {FontPropertiesIds::kDoubleWidth, u"20"},
                     {FontPropertiesIds::kDoubleHeight, u"20"},
                     {FontPropertiesIds::kSingleWidth, u"10"},
                     {FontPropertiesIds::kSingleHeight, u"20"},
                     {FontPropertiesIds::kDescentRatio, u"30"}};
        for (const auto& s : shown) {
            SCOPED_TRACE(s.id);
            EXPECT_EQ(properties.GetDlgItemTextW(s.id), s.text);
        }
        EXPECT_EQ(properties.IsDlgButtonChecked(FontPropertiesIds::kCanHatch), 0u);
    });
    // The Enter key accepts the dialog here, where the other tests click OK. The next checkpoint
    // then finds the editor on top again.
    user.Enter();
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName), WideFontPath("new.zsf"));
        EXPECT_TRUE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled());
        EXPECT_TRUE(editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->IsWindowEnabled());
        // Comparing raw bytes covers fields that no control shows. The two sequences must also be
        // equally long, which ties sizeof FontHead to 282.
        const FontHead head = editor.m_FontHead;
        EXPECT_EQ(Bytes(reinterpret_cast<const std::uint8_t*>(&head),
                        reinterpret_cast<const std::uint8_t*>(&head) + sizeof head),
                  DefaultNewFontBytes());
        EXPECT_EQ(CellOf(editor.m_wndShowFont), kNewFontSingleCell);
    });
    user.Click(IDCANCEL);
    RunEditor(user);

    EXPECT_EQ(FontFile("new.zsf"), DefaultNewFontBytes());
    // The count is asserted first, because the lines below index the list.
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(user.MessageBoxes()[0].text, u"File does not exist, Create New one?");
    EXPECT_EQ(user.MessageBoxes()[0].type, 0x24u);
    ASSERT_EQ(user.FileDialogs().size(), 1u);
    const auto& fileDialog = user.FileDialogs()[0];
    EXPECT_TRUE(fileDialog.openDialog);
    EXPECT_EQ(fileDialog.folder, CString::FromUtf8(m_fonts.Dir().string()));
    EXPECT_EQ(fileDialog.filter, u"Zyr Single Font(*.zsf)|*.zsf||");
    EXPECT_EQ(fileDialog.defaultExt, u"");
    EXPECT_EQ(fileDialog.flags, 6u);
    // Exactly one entry also means that writing the header left no temporary file behind.
    EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"new.zsf"});
}

// What the user enters in the properties, and the header fields it gives.
struct PropertiesCase {
    const char* name;
    // Runs while the properties dialog is open and must leave it open, because the test itself
    // clicks OK afterwards.
    std::function<void(CScriptedUser&)> enter;
    std::function<void(const Bytes&)> check;
};

// The ascent is stored before the descent, the reverse of the parameter order. Exact comparison
// works, as values such as 12.5 and 87.5 have an exact binary form.
void ExpectRatios(const Bytes& file, float descent, float ascent) {
    EXPECT_EQ(GetF32(file, 186), descent);
    EXPECT_EQ(GetF32(file, 182), ascent);
}

// Longer than the 99 bytes that the header can hold for a name.
const std::string kName150(150, 'N');

// The descent is limited to 0 to 100 and the ascent is what remains: 25 gives 75, 150 becomes 100
// and gives 0, -5 becomes 0 and gives 100.
const PropertiesCase kPropertiesCases[] = {
    {"descent 25", [](CScriptedUser& u) { u.Type(FontPropertiesIds::kDescentRatio, u"25"); },
     [](const Bytes& f) { ExpectRatios(f, 25, 75); }},
    {"descent 150", [](CScriptedUser& u) { u.Type(FontPropertiesIds::kDescentRatio, u"150"); },
     [](const Bytes& f) { ExpectRatios(f, 100, 0); }},
    {"descent -5", [](CScriptedUser& u) { u.Type(FontPropertiesIds::kDescentRatio, u"-5"); },
     [](const Bytes& f) { ExpectRatios(f, 0, 100); }},
    {"descent 12.5", [](CScriptedUser& u) { u.Type(FontPropertiesIds::kDescentRatio, u"12.5"); },
     [](const Bytes& f) { ExpectRatios(f, 12.5f, 87.5f); }},
    {"Can Hatch", [](CScriptedUser& u) { u.Click(FontPropertiesIds::kCanHatch); },
     [](const Bytes& f) { EXPECT_EQ(GetU32(f, 154), 5u); }},
    {"sizes",
     [](CScriptedUser& u) {
         // The double-byte sizes must come first. Typed the other way round, leaving the width
         // field would replace the 13 by half of 31, which is 15.5.
         u.Type(FontPropertiesIds::kDoubleWidth, u"31")
             .Type(FontPropertiesIds::kDoubleHeight, u"32")
             .Type(FontPropertiesIds::kSingleWidth, u"13")
             .Type(FontPropertiesIds::kSingleHeight, u"14");
     },
     [](const Bytes& f) {
         // Typing leaves each field for the next: the last leaving of the
         // double-byte height made the single-byte height 32 before that was typed.
         EXPECT_EQ(GetF32(f, 158), 31.0f);
         EXPECT_EQ(GetF32(f, 162), 32.0f);
         EXPECT_EQ(GetF32(f, 166), 13.0f);
         EXPECT_EQ(GetF32(f, 170), 14.0f);
     }},
    {"a name of 150 bytes",
     [](CScriptedUser& u) { u.Type(FontPropertiesIds::kFontName, CString::FromUtf8(kName150)); },
     [](const Bytes& f) {
         // Bytes 50 to 148 hold the first 99 letters. The last byte of the field stays zero
         // however long the name is.
         EXPECT_EQ(std::string(f.begin() + 50, f.begin() + 149), kName150.substr(0, 99));
         EXPECT_EQ(f[149], 0);
     }},
    {"a Chinese name", [](CScriptedUser& u) { u.Type(FontPropertiesIds::kFontName, u"中文"); },
     [](const Bytes& f) {
         // Two bytes for each character in GBK, then the terminator.
         const Bytes gbk = {0xD6, 0xD0, 0xCE, 0xC4, 0x00};
         EXPECT_EQ(Bytes(f.begin() + 50, f.begin() + 55), gbk);
     }},
    {"a long Chinese name ends on a whole character",
     [](CScriptedUser& u) {
         // 60 characters take 120 bytes in GBK, so the name has to be cut.
         u.Type(FontPropertiesIds::kFontName, CString(std::u16string(60, u'中')));
     },
     [](const Bytes& f) {
         // 49 whole characters fit the 99 bytes; half of the 50th would not.
         for (int i = 0; i < 49; ++i) {
             // The last pass, i = 48, looks at bytes 146 and 147.
             EXPECT_EQ(f[50 + 2 * i], 0xD6) << i;
             EXPECT_EQ(f[51 + 2 * i], 0xD0) << i;
         }
         // 49 characters use 98 bytes and end at 147. This byte has room for one half of the next
         // character and must be zero instead.
         EXPECT_EQ(f[148], 0);
         EXPECT_EQ(f[149], 0);
     }},
};

TEST_F(NewFontFile, EnteredPropertiesGiveTheHeaderFields) {
    int n = 0;
    for (const PropertiesCase& c : kPropertiesCases) {
        SCOPED_TRACE(c.name);
        // A fresh name for each case. A file left by the case before would exist already, and the
        // question that the script answers would not come.
        const std::string name = "font" + std::to_string(n++) + ".zsf";
        CScriptedUser user;
        Choose(user, name);
        user.Answer(IDYES);
        c.enter(user);
        user.Click(IDOK);
        // Cancels the editor, not the properties. The file was written when the properties were
        // accepted, so this does not undo it.
        user.Click(IDCANCEL);
        RunEditor(user);
        const Bytes file = FontFile(name);
        // The checks read fixed offsets, so the length has to be certain first.
        ASSERT_EQ(file.size(), 282u);
        c.check(file);
        // No property changes these two fields, whatever was entered.
        EXPECT_EQ(GetU32(file, 150), 512u);
        EXPECT_EQ(GetU32(file, 178), 282u);
    }
}

TEST_F(NewFontFile, LeavingFontHeightOrWidthSetsTheSingleByteSize) {
    CScriptedUser user;
    Choose(user, "new.zsf");
    user.Answer(IDYES);
    // The height is taken over as it is, while the width below is halved: 30 gives a single-byte
    // width of 15.
    user.Type(FontPropertiesIds::kDoubleHeight, u"30").Leave(FontPropertiesIds::kDoubleHeight);
    user.Checkpoint([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemTextW(FontPropertiesIds::kSingleHeight), u"30");
        // The member is checked beside the text, so the control and the value behind it agree.
        EXPECT_EQ(PropertiesOf(dialog).m_fSingleHeight, 30.0f);
    });
    user.Type(FontPropertiesIds::kDoubleWidth, u"30").Leave(FontPropertiesIds::kDoubleWidth);
    user.Checkpoint([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemTextW(FontPropertiesIds::kSingleWidth), u"15");
        EXPECT_EQ(PropertiesOf(dialog).m_fSingleWidth, 15.0f);
    });
    // Also when nothing was typed there: leaving takes what the field holds.
    user.Type(FontPropertiesIds::kSingleHeight, u"7")
        .Type(FontPropertiesIds::kSingleWidth, u"3")
        .Leave(FontPropertiesIds::kDoubleHeight)
        .Leave(FontPropertiesIds::kDoubleWidth);
    user.Checkpoint([](CDialog& dialog) {
        // The 7 and the 3 are overwritten, though the double-byte fields were not edited again.
        EXPECT_EQ(dialog.GetDlgItemTextW(FontPropertiesIds::kSingleHeight), u"30");
        EXPECT_EQ(dialog.GetDlgItemTextW(FontPropertiesIds::kSingleWidth), u"15");
    });
    user.Click(IDOK).Click(IDCANCEL);
    RunEditor(user);
    const Bytes file = FontFile("new.zsf");
    EXPECT_EQ(GetF32(file, 158), 30.0f);
    EXPECT_EQ(GetF32(file, 162), 30.0f);
    EXPECT_EQ(GetF32(file, 166), 15.0f);
    EXPECT_EQ(GetF32(file, 170), 30.0f);
}

struct Decline {
    const char* name;
    // Includes the reply to the question: No ends there, the others say Yes and then dismiss the
    // properties. Either way the editor must be on top for the checkpoint.
    std::function<void(CScriptedUser&)> decline;
};
const Decline kDeclines[] = {
    {"No", [](CScriptedUser& u) { u.Answer(IDNO); }},
    {"Cancel", [](CScriptedUser& u) { u.Answer(IDYES).Click(IDCANCEL); }},
    {"Esc", [](CScriptedUser& u) { u.Answer(IDYES).Escape(); }},
    {"close box", [](CScriptedUser& u) { u.Answer(IDYES).CloseBox(); }},
};

TEST_F(NewFontFile, DecliningWritesNothingAndLeavesThePathWithTheButtonsDisabled) {
    PutFont("good.zsf", SampleFont().bytes);
    for (const Decline& d : kDeclines) {
        SCOPED_TRACE(d.name);
        CScriptedUser user;
        Choose(user, "good.zsf");  // enables both buttons first
        // A choice that leads to no font has to switch off the buttons that the first choice
        // enabled.
        Choose(user, "missing.zsf");
        d.decline(user);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kFileName),
                      WideFontPath("missing.zsf"));
            // The declined path is kept in the member as well as in the field.
            EXPECT_EQ(editor.m_strFileName, WideFontPath("missing.zsf"));
            EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled());
            EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kAdjustKerning)->IsWindowEnabled());
            // "Test Font" is the name in good.zsf, so the copy still describes the last font that
            // was read.
            EXPECT_EQ(FontNameOf(editor.m_FontHead), "Test Font") << "the header copy is kept";
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_EQ(user.MessageBoxes().size(), 1u) << "the question only";
        // Nothing is created by answering Yes alone. The file appears when the properties are
        // accepted.
        EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"good.zsf"});
    }
}

TEST_F(NewFontFile, BadNumberIsReportedOnceAndKeepsTheDialogOpen) {
    CScriptedUser user;
    Choose(user, "new.zsf");
    user.Answer(IDYES);
    // The name comes before the descent in the exchange, "Can Hatch" after it.
    user.Type(FontPropertiesIds::kFontName, u"Named")
        .Click(FontPropertiesIds::kCanHatch)
        .Type(FontPropertiesIds::kDescentRatio, u"abc")
        .Click(IDOK);
    user.Answer(IDOK);  // "Please enter a number."
    user.Checkpoint([&](CDialog& dialog) {
        CNewZsf& properties = PropertiesOf(dialog);
        // Fields before the bad one in the exchange have already reached their members. The tick
        // comes later, so its member still has the old value.
        EXPECT_EQ(properties.m_strFontName, u"Named");
        EXPECT_EQ(properties.m_bCanHatch, 0) << "not exchanged after the bad number";
        // The question about the missing file is the first of the two.
        EXPECT_EQ(user.MessageBoxes().size(), 2u) << "one report of the bad number";
        EXPECT_EQ(user.MessageBoxes().back().text, u"Please enter a number.");
        EXPECT_EQ(::GetFocus()->id, static_cast<UINT>(FontPropertiesIds::kDescentRatio));
    });
    // The tick is still in its control, so the second OK brings it in and gives the 5 checked
    // below.
    user.Type(FontPropertiesIds::kDescentRatio, u"40").Click(IDOK);
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_EQ(user.MessageBoxes().size(), 2u);
    const Bytes file = FontFile("new.zsf");
    ExpectRatios(file, 40, 60);
    EXPECT_EQ(GetU32(file, 154), 5u);
    // The length is passed so that the zero belongs to the string. Built from the pointer alone it
    // would end after "Named" and the terminator would go unchecked.
    EXPECT_EQ(std::string(file.begin() + 50, file.begin() + 56), std::string("Named\0", 6));
}

}  // namespace
