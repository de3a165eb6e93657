// Save Char: the glyph under edit stored as the preview places it, read back
// with the font reader; a missing file created first; files that cannot take
// a glyph; characters that have no code of their own.
#include "host/t3_entity.h"
#include "tests/workflows/workflow_session.h"

namespace {

using SavingChar = WorkflowSession;

using Points = std::vector<std::pair<float, float>>;

// Texts for the fields, in the order in which TypePlacement enters them.
struct Placement {
    const char16_t *offsetY, *scaleX, *scaleY, *left, *right;
};
// Replaces what the fields hold. After a load it must come later than the click, because loading
// resets the placement and brings in the stored bearings.
void TypePlacement(CScriptedUser& user, const Placement& p) {
    user.Type(GlyphEditorIds::kOffsetY, p.offsetY)
        .Type(GlyphEditorIds::kScaleX, p.scaleX)
        .Type(GlyphEditorIds::kScaleY, p.scaleY);
    user.Type(GlyphEditorIds::kLeftSide, p.left).Type(GlyphEditorIds::kRightSide, p.right);
}

// The font reader finds the character's glyph at points, with the bearings.
void ExpectStored(const std::string& path, char16_t ch, std::uint16_t code, const Points& points,
                  std::pair<float, float> bearings) {
    // ReadStoredChar tells a failed read from a character without a glyph. Both are asserted
    // before the curves are dereferenced. Callers list the points by rising x, then y, with each
    // corner once.
    const StoredChar stored = ReadStoredChar(path, ch, code);
    ASSERT_TRUE(stored.read);
    ASSERT_TRUE(stored.curves);
    EXPECT_EQ(PointsOf(*stored.curves), points);
    EXPECT_EQ(stored.bearings, bearings);
}

TEST_F(SavingChar, GlyphIsStoredAsThePreviewPlacesIt) {
    PutFont("sample.zsf", SampleFont().bytes);
    DrawUnitSquare();
    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("sample.zsf"));
    // The scale applies to the glyph and not to the bearing: the left edge is at 3 and not at 6,
    // and the width of 1 becomes 2.
    TypePlacement(user, {u"1", u"2", u"1", u"3", u"0.5"});
    // Typed last: only the click's exchange brings the character in.
    user.Type(GlyphEditorIds::kChar, u"A").Click(GlyphEditorIds::kSaveChar);
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_TRUE(user.MessageBoxes().empty()) << "a save shows no confirmation";

    // (0, 0) at (3, 1) and (1, 1) at (5, 2).
    ExpectStored(FontPath("sample.zsf"), u'A', 65, {{3, 1}, {3, 2}, {5, 1}, {5, 2}}, {3.0f, 0.5f});
}

// A loaded glyph keeps its stored position, so its extent does not start at
// the origin: it is scaled about its own minimum corner (x0, y0), its left edge
// put at the left side bearing and it is raised by the offset, as the preview
// draws it.
TEST_F(SavingChar, GlyphIsScaledAboutTheCornerOfItsOwnExtent) {
    FontBytes font = SampleFont();
    // The minimum corner is (2, -3), away from the origin on both axes. Scaling about (0, 0) would
    // therefore give other points.
    font.AddCurves(65, {{0, {{2, -3}, {4, 5}, {6, -1}}}});
    font.AddSize(65, 2.0f, 1.0f);
    PutFont("sample.zsf", font.bytes);
    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("sample.zsf"))
        .Type(GlyphEditorIds::kChar, u"A")
        .Click(GlyphEditorIds::kLoadChar);
    TypePlacement(user, {u"1", u"2", u"0.5", u"3", u"0.5"});
    user.Click(GlyphEditorIds::kSaveChar);
    user.Click(IDCANCEL);
    RunEditor(user);

    // (x, y) is stored at (3 + 2 (x - 2), -3 + 0.5 (y + 3) + 1).
    const StoredChar stored = ReadStoredChar(FontPath("sample.zsf"), u'A', 65);
    ASSERT_TRUE(stored.curves);
    ASSERT_EQ(stored.curves->size(), 1u);
    // Traced for (4, 5): x is 3 + 2 * 2 = 7 and y is -3 + 0.5 * 8 + 1 = 2. The points are compared
    // as they lie in the curve, so their order must be kept too.
    EXPECT_EQ((*stored.curves)[0].points, (Points{{3, -2}, {7, 2}, {11, -1}}));
    EXPECT_EQ(stored.bearings, std::make_pair(3.0f, 0.5f));
}

TEST_F(SavingChar, DoubleByteCharacterIsStoredUnderItsCode) {
    PutFont("sample.zsf", SampleFont().bytes);
    // No placement is typed, so the square is stored at its own coordinates with bearings of 0.
    DrawUnitSquare();
    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("sample.zsf"))
        .Type(GlyphEditorIds::kChar, u"中")
        .Click(GlyphEditorIds::kSaveChar);
    user.Click(IDCANCEL);
    RunEditor(user);
    const Bytes file = FontFile("sample.zsf");
    // The field is a count, so it has to be greater than the code for the code to have an entry.
    EXPECT_GT(GetU32(file, 174), kCodeOfZhong) << "the tables grew to the code";
    ExpectStored(FontPath("sample.zsf"), u'中', kCodeOfZhong, {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
                 {0.0f, 0.0f});
}

TEST_F(SavingChar, MissingFileIsCreatedAfterTheQuestionAndTakesTheGlyph) {
    DrawUnitSquare();
    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("new.zsf"))
        .Type(GlyphEditorIds::kChar, u"B")
        .Type(GlyphEditorIds::kLeftSide, u"1");
    // One click does both steps: the font is created first, then the glyph that was asked for is
    // stored in it, with no second click.
    user.Click(GlyphEditorIds::kSaveChar).Answer(IDYES);
    // The click on OK also takes the focus from the width field, and that sets the single-byte
    // width to 12.
    user.Type(FontPropertiesIds::kDoubleWidth, u"24").Click(IDOK);  // the new font's properties
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        // The field lies at offset 158, which is not a multiple of four. The plus sign makes a
        // plain float of it, so the macro's reference does not bind to an unaligned member.
        EXPECT_EQ(+editor.m_FontHead.fDoubleWidth, 24.0f) << "the new header is the copy";
        EXPECT_FALSE(editor.GetDlgItem(GlyphEditorIds::kUpdateFont)->IsWindowEnabled())
            << "buttons untouched";
        // Unlike a load, a save does not give the preview the font's cell.
        EXPECT_EQ(CellOf(editor.m_wndShowFont), (Cell{10, 10, 0})) << "preview untouched";
    });
    user.Click(IDCANCEL);
    RunEditor(user);

    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    EXPECT_EQ(user.MessageBoxes()[0].text, u"File does not exist, Create New one?");
    EXPECT_EQ(user.MessageBoxes()[0].type, 0x24u);
    const Bytes file = FontFile("new.zsf");
    EXPECT_EQ(GetF32(file, 158), 24.0f);
    EXPECT_EQ(GetF32(file, 166), 12.0f) << "half of Font Width on leaving it";
    // The square moved right by its left side bearing of 1.
    ExpectStored(FontPath("new.zsf"), u'B', 66, {{1, 0}, {1, 1}, {2, 0}, {2, 1}}, {1.0f, 0.0f});
}

TEST_F(SavingChar, DecliningTheNewFileStoresNothing) {
    DrawUnitSquare();
    const struct {
        const char* name;
        std::function<void(CScriptedUser&)> decline;
    } cases[] = {{"No", [](CScriptedUser& u) { u.Answer(IDNO); }},
                 {"Cancel", [](CScriptedUser& u) { u.Answer(IDYES).Click(IDCANCEL); }}};
    // The cases share one file name. The second gets its question because the first created
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        user.Type(GlyphEditorIds::kFileName, WideFontPath("new.zsf"))
            .Type(GlyphEditorIds::kChar, u"B")
            .Click(GlyphEditorIds::kSaveChar);
        c.decline(user);
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_EQ(user.MessageBoxes().size(), 1u) << "the question only";
        EXPECT_TRUE(FontFolderEntries().empty());
    }
}

TEST_F(SavingChar, SavingTwiceReplacesTheGlyphAndBearingsAndKeepsOtherCharacters) {
    FontBytes font = SampleFont();
    // Z is stored beforehand with its own curves, bearings and a pair entry for 65, so both saves
    // of A must write around existing data.
    font.AddCurves(90, {{0, {{0, 0}, {9, 9}}}});
    font.AddSize(90, 0.25f, 0.75f, {{65, -1.5f}});
    PutFont("sample.zsf", font.bytes);
    DrawUnitSquare();
    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("sample.zsf"))
        .Type(GlyphEditorIds::kChar, u"A");
    TypePlacement(user, {u"1", u"2", u"1", u"3", u"0.5"});
    user.Click(GlyphEditorIds::kSaveChar);
    // The second placement replaces the first and does not build on it: corner (1, 1) ends at (1 +
    // 1, 3 * 1) = (2, 3).
    TypePlacement(user, {u"0", u"1", u"3", u"1", u"2"});
    user.Click(GlyphEditorIds::kSaveChar);
    user.Click(IDCANCEL);
    RunEditor(user);

    ExpectStored(FontPath("sample.zsf"), u'A', 65, {{1, 0}, {1, 3}, {2, 0}, {2, 3}}, {1.0f, 2.0f});
    // Z must still be readable by its own code after the data of A was written twice.
    ExpectStored(FontPath("sample.zsf"), u'Z', 90, {{0, 0}, {9, 9}}, {0.25f, 0.75f});
}

TEST_F(SavingChar, GlyphUnderEditIsUnchangedByASave) {
    PutFont("sample.zsf", SampleFont().bytes);
    DrawUnitSquare();
    std::vector<TestCurve> captured;
    long liveBefore = 0;
    Bytes afterFirst;
    CScriptedUser user;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("sample.zsf"))
        .Type(GlyphEditorIds::kChar, u"A");
    TypePlacement(user, {u"1", u"2", u"0.5", u"3", u"0.5"});
    user.Checkpoint([&](CDialog& dialog) {
        // The curves are copied out before the save, because afterwards the entity itself is what
        // has to be compared with them.
        captured = CurvesOf(EditorOf(dialog).m_pEntChar);
        liveBefore = T3Entity::LiveCount();
    });
    user.Click(GlyphEditorIds::kSaveChar);
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_TRUE(SameCurves(CurvesOf(editor.m_pEntChar), captured));
        EXPECT_EQ(editor.m_wndShowFont.m_pEntChar, editor.m_pEntChar);
        EXPECT_EQ(T3Entity::LiveCount(), liveBefore) << "the stored copy was freed";
        EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kScaleX), u"2");
        // Read while the dialog is still open, between the two saves, so that the second can be
        // compared with the first.
        afterFirst = FontFile("sample.zsf");
    });
    user.Click(GlyphEditorIds::kSaveChar);
    user.Click(IDCANCEL);
    RunEditor(user);
    // Had the first save placed the glyph itself, the second would stretch it again, to a width of
    // 4 and not 2. Equal bytes also show that a repeated save does not make the file longer.
    EXPECT_EQ(FontFile("sample.zsf"), afterFirst) << "the same glyph stored again";
}

TEST_F(SavingChar, FilesThatCannotTakeTheGlyphStayAsTheyWere) {
    FontBytes damaged = SampleFont();
    PutU32(damaged.bytes, 178, 0xFFFFFFF0u);  // curve table far past the end
    const struct {
        const char* name;
        Bytes bytes;
        // The two kinds of refusal differ: a file that cannot be opened as a font gives a message,
        // while the last two rows are left alone without one.
        const char16_t* message;  // null: none
    } cases[] = {
        {"notes.txt", Bytes(400, 'x'), u"Error open file"},
        {"damaged.zsf", damaged.bytes, u"Error open file"},
        {"v768.zsf", SampleFont(128, 768).bytes, nullptr},
        {"v1.zsf", Version1Font(128, {}), nullptr},
    };
    DrawUnitSquare();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutFont(c.name, c.bytes);
        CScriptedUser user;
        user.Type(GlyphEditorIds::kFileName, WideFontPath(c.name))
            .Type(GlyphEditorIds::kChar, u"A")
            .Click(GlyphEditorIds::kSaveChar);
        // An answer is queued only where a message box is expected to take it.
        if (c.message) user.Answer(IDOK);
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_EQ(FontFile(c.name), c.bytes);
        // The number of boxes is asserted before the first one is read.
        ASSERT_EQ(user.MessageBoxes().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(user.MessageBoxes()[0].text, c.message);
            EXPECT_EQ(user.MessageBoxes()[0].type, 0u);
        }
    }
}

TEST_F(SavingChar, NothingHappensWithoutAFileACharacterOrAGlyph) {
    PutFont("sample.zsf", SampleFont().bytes);
    const struct {
        const char* name;
        bool glyph;
        const char16_t* file;
        const char16_t* character;
    } cases[] = {{"no glyph", false, u"sample.zsf", u"A"},
                 {"no character", true, u"missing.zsf", u""},
                 {"no file", true, u"", u"A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the square of the case before, so that the "no glyph" row really opens the
        // editor on an empty drawing.
        Drawing().Clear();
        if (c.glyph) DrawUnitSquare();
        CScriptedUser user;
        // An empty name has to stay an empty field and not become a path within the font folder.
        const CString file = *c.file ? WideFontPath(CString(c.file).ToUtf8()) : CString();
        user.Type(GlyphEditorIds::kFileName, file)
            .Type(GlyphEditorIds::kChar, c.character)
            .Click(GlyphEditorIds::kSaveChar);
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_TRUE(user.MessageBoxes().empty());
        EXPECT_EQ(FontFile("sample.zsf"), SampleFont().bytes);
        // No missing.zsf has appeared beside the sample.
        EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"sample.zsf"});
    }
}

// A character without a form in the host's code page has no code of its own
// (the conversion gives 0): it is not stored, and the user is told why.
TEST_F(SavingChar, CharacterWithoutACodeOfItsOwnIsNotStored) {
    PutFont("sample.zsf", SampleFont().bytes);
    DrawUnitSquare();
    const struct {
        const char* language;
        const char16_t* message;
    } languages[] = {
        {"en",
         u"This character has no form in the system's code page, so it cannot be stored in "
         u"the font file."},
        {"zh_CN", u"该字符在系统代码页中没有对应的编码，无法保存到字体文件中。"},
    };
    for (const auto& language : languages) {
        // Asserted because the text expected below depends on the language being in force.
        ASSERT_TRUE(HostSettings::SetLanguage(language.language));
        // A character outside the basic plane, which takes two UTF-16 units, a Thai letter and a
        // value that is not a character at all.
        for (const char16_t* character : {u"😀", u"ก", u"\xFFFF"}) {
            // The code is checked before the file is looked for: with missing.zsf the warning is
            // the one box shown and no file is created.
            for (const char* file : {"sample.zsf", "missing.zsf"}) {
                SCOPED_TRACE(std::string(language.language) + " " + CString(character).ToUtf8() +
                             " " + file);
                CScriptedUser user;
                user.Type(GlyphEditorIds::kFileName, WideFontPath(file))
                    .Type(GlyphEditorIds::kChar, character)
                    .Click(GlyphEditorIds::kSaveChar);
                user.Answer(IDOK);
                user.Click(IDCANCEL);
                RunEditor(user);
                ASSERT_EQ(user.MessageBoxes().size(), 1u) << "no question for a missing file";
                EXPECT_EQ(user.MessageBoxes()[0].text, language.message);
                EXPECT_EQ(user.MessageBoxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
                // An unchanged file also shows that the glyph was not stored under code 0, the
                // value that the conversion gives.
                EXPECT_EQ(FontFile("sample.zsf"), SampleFont().bytes);
                EXPECT_EQ(FontFolderEntries(), std::vector<std::string>{"sample.zsf"});
            }
        }
    }
}

}  // namespace
