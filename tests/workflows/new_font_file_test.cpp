// Creating a font file from "...": the question, the font-properties dialog
// CNewZsf and the 282-byte header it leads to.
#include "tests/workflows/workflow_session.h"

namespace {

using NewFontFile = WorkflowSession;

// The header of a new font with every default, byte by byte.
Bytes DefaultNewFontBytes() {
    Bytes b(282, 0);
    std::memcpy(b.data(), "ZYR SINGLE FONT", 15);
    std::memcpy(b.data() + 50, "User Defined", 12);
    PutU32(b, 150, 512);
    PutU32(b, 154, 1);
    PutF32(b, 158, 20);
    PutF32(b, 162, 20);
    PutF32(b, 166, 10);
    PutF32(b, 170, 20);
    PutU32(b, 174, 0);
    PutU32(b, 178, 282);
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
    user.Answer(IDYES);
    user.Checkpoint([](CDialog& dialog) {
        CNewZsf& properties = PropertiesOf(dialog);
        EXPECT_EQ(properties.GetParent(), nullptr);
        EXPECT_EQ(properties.GetWindowTextW(), u"Font Property");
        const struct {
            int id;
            const char16_t* text;
        } shown[] = {{7005, u"Zsf Font Name"},
                     {7007, u"Double char Width"},
                     {7008, u"Double char Height"},
                     {7009, u"Single char Width"},
                     {7010, u"Single char Height"},
                     {7050, u"Can Hatch"},
                     {7037, u"Descent ratio"},
                     {IDOK, u"&OK"},
                     {IDCANCEL, u"Cancel"},
                     {7006, u"User Defined"},
                     {7011, u"20"},
                     {7012, u"20"},
                     {7013, u"10"},
                     {7014, u"20"},
                     {7036, u"30"}};
        for (const auto& s : shown) {
            SCOPED_TRACE(s.id);
            EXPECT_EQ(properties.GetDlgItemTextW(s.id), s.text);
        }
        EXPECT_EQ(properties.IsDlgButtonChecked(7050), 0u);
    });
    user.Enter();
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_EQ(editor.GetDlgItemTextW(7000), WideFontPath("new.zsf"));
        EXPECT_TRUE(editor.GetDlgItem(7021)->IsWindowEnabled());
        EXPECT_TRUE(editor.GetDlgItem(7048)->IsWindowEnabled());
        const FontHead head = editor.m_FontHead;
        EXPECT_EQ(Bytes(reinterpret_cast<const std::uint8_t*>(&head),
                        reinterpret_cast<const std::uint8_t*>(&head) + sizeof head),
                  DefaultNewFontBytes());
        EXPECT_EQ(CellOf(editor.m_wndShowFont), kNewFontSingleCell);
    });
    user.Click(IDCANCEL);
    RunEditor(user);

    EXPECT_EQ(FontFile("new.zsf"), DefaultNewFontBytes());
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
    EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"new.zsf"});
}

// What the user enters in the properties, and the header fields it gives.
struct PropertiesCase {
    const char* name;
    std::function<void(CScriptedUser&)> enter;
    std::function<void(const Bytes&)> check;
};

void ExpectRatios(const Bytes& file, float descent, float ascent) {
    EXPECT_EQ(GetF32(file, 186), descent);
    EXPECT_EQ(GetF32(file, 182), ascent);
}

const std::string kName150(150, 'N');

const PropertiesCase kPropertiesCases[] = {
    {"descent 25", [](CScriptedUser& u) { u.Type(7036, u"25"); },
     [](const Bytes& f) { ExpectRatios(f, 25, 75); }},
    {"descent 150", [](CScriptedUser& u) { u.Type(7036, u"150"); },
     [](const Bytes& f) { ExpectRatios(f, 100, 0); }},
    {"descent -5", [](CScriptedUser& u) { u.Type(7036, u"-5"); },
     [](const Bytes& f) { ExpectRatios(f, 0, 100); }},
    {"descent 12.5", [](CScriptedUser& u) { u.Type(7036, u"12.5"); },
     [](const Bytes& f) { ExpectRatios(f, 12.5f, 87.5f); }},
    {"Can Hatch", [](CScriptedUser& u) { u.Click(7050); },
     [](const Bytes& f) { EXPECT_EQ(GetU32(f, 154), 5u); }},
    {"sizes",
     [](CScriptedUser& u) {
         u.Type(7011, u"31").Type(7012, u"32").Type(7013, u"13").Type(7014, u"14");
     },
     [](const Bytes& f) {
         // Typing leaves each field for the next: the last leaving of 7012
         // made the single-byte height 32 before 7014 was typed.
         EXPECT_EQ(GetF32(f, 158), 31.0f);
         EXPECT_EQ(GetF32(f, 162), 32.0f);
         EXPECT_EQ(GetF32(f, 166), 13.0f);
         EXPECT_EQ(GetF32(f, 170), 14.0f);
     }},
    {"a name of 150 bytes", [](CScriptedUser& u) { u.Type(7006, CString::FromUtf8(kName150)); },
     [](const Bytes& f) {
         EXPECT_EQ(std::string(f.begin() + 50, f.begin() + 149), kName150.substr(0, 99));
         EXPECT_EQ(f[149], 0);
     }},
    {"a Chinese name", [](CScriptedUser& u) { u.Type(7006, u"中文"); },
     [](const Bytes& f) {
         const Bytes gbk = {0xD6, 0xD0, 0xCE, 0xC4, 0x00};
         EXPECT_EQ(Bytes(f.begin() + 50, f.begin() + 55), gbk);
     }},
    {"a long Chinese name ends on a whole character",
     [](CScriptedUser& u) { u.Type(7006, CString(std::u16string(60, u'中'))); },
     [](const Bytes& f) {
         // 49 whole characters fit the 99 bytes; half of the 50th would not.
         for (int i = 0; i < 49; ++i) {
             EXPECT_EQ(f[50 + 2 * i], 0xD6) << i;
             EXPECT_EQ(f[51 + 2 * i], 0xD0) << i;
         }
         EXPECT_EQ(f[148], 0);
         EXPECT_EQ(f[149], 0);
     }},
};

TEST_F(NewFontFile, EnteredPropertiesGiveTheHeaderFields) {
    int n = 0;
    for (const PropertiesCase& c : kPropertiesCases) {
        SCOPED_TRACE(c.name);
        const std::string name = "font" + std::to_string(n++) + ".zsf";
        CScriptedUser user;
        Choose(user, name);
        user.Answer(IDYES);
        c.enter(user);
        user.Click(IDOK);
        user.Click(IDCANCEL);
        RunEditor(user);
        const Bytes file = FontFile(name);
        ASSERT_EQ(file.size(), 282u);
        c.check(file);
        EXPECT_EQ(GetU32(file, 150), 512u);
        EXPECT_EQ(GetU32(file, 178), 282u);
    }
}

TEST_F(NewFontFile, LeavingFontHeightOrWidthSetsTheSingleByteSize) {
    CScriptedUser user;
    Choose(user, "new.zsf");
    user.Answer(IDYES);
    user.Type(7012, u"30").Leave(7012);
    user.Checkpoint([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemTextW(7014), u"30");
        EXPECT_EQ(PropertiesOf(dialog).m_fSingleHeight, 30.0f);
    });
    user.Type(7011, u"30").Leave(7011);
    user.Checkpoint([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemTextW(7013), u"15");
        EXPECT_EQ(PropertiesOf(dialog).m_fSingleWidth, 15.0f);
    });
    // Also when nothing was typed there: leaving takes what the field holds.
    user.Type(7014, u"7").Type(7013, u"3").Leave(7012).Leave(7011);
    user.Checkpoint([](CDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemTextW(7014), u"30");
        EXPECT_EQ(dialog.GetDlgItemTextW(7013), u"15");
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
        Choose(user, "missing.zsf");
        d.decline(user);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(editor.GetDlgItemTextW(7000), WideFontPath("missing.zsf"));
            EXPECT_EQ(editor.m_strFileName, WideFontPath("missing.zsf"));
            EXPECT_FALSE(editor.GetDlgItem(7021)->IsWindowEnabled());
            EXPECT_FALSE(editor.GetDlgItem(7048)->IsWindowEnabled());
            EXPECT_EQ(FontNameOf(editor.m_FontHead), "Test Font") << "the header copy is kept";
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_EQ(user.MessageBoxes().size(), 1u) << "the question only";
        EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"good.zsf"});
    }
}

TEST_F(NewFontFile, BadNumberIsReportedOnceAndKeepsTheDialogOpen) {
    CScriptedUser user;
    Choose(user, "new.zsf");
    user.Answer(IDYES);
    // The name comes before the descent in the exchange, "Can Hatch" after it.
    user.Type(7006, u"Named").Click(7050).Type(7036, u"abc").Click(IDOK);
    user.Answer(IDOK);  // "Please enter a number."
    user.Checkpoint([&](CDialog& dialog) {
        CNewZsf& properties = PropertiesOf(dialog);
        EXPECT_EQ(properties.m_strFontName, u"Named");
        EXPECT_EQ(properties.m_bCanHatch, 0) << "not exchanged after the bad number";
        EXPECT_EQ(user.MessageBoxes().size(), 2u) << "one report of the bad number";
        EXPECT_EQ(user.MessageBoxes().back().text, u"Please enter a number.");
        EXPECT_EQ(::GetFocus()->id, 7036u);
    });
    user.Type(7036, u"40").Click(IDOK);
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_EQ(user.MessageBoxes().size(), 2u);
    const Bytes file = FontFile("new.zsf");
    ExpectRatios(file, 40, 60);
    EXPECT_EQ(GetU32(file, 154), 5u);
    EXPECT_EQ(std::string(file.begin() + 50, file.begin() + 56), std::string("Named\0", 6));
}

}  // namespace
