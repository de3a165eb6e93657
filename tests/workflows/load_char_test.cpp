// Load Char: a stored character becomes the glyph under edit, with its
// bearings, the placement reset and the cell from the header copy.
#include <cmath>

#include "host/t3_entity.h"
#include "tests/preview/preview_pixels.h"
#include "tests/workflows/workflow_session.h"

namespace {

using LoadingChar = WorkflowSession;

// The extent runs from x 2 to 8 and y 0 to 14. Its left edge equals the left side bearing of 2
// that StoredFont gives A, so a glyph moved to the origin, or shifted by the bearing a second
// time, would compare unequal.
const std::vector<TestCurve> kStoredA = {{0, {{2, 0}, {5, 14}, {8, 0}}},
                                         {0, {{3.5f, 6}, {6.5f, 6}}}};
// Here the left edge, 1, differs from the bearing of 0.5 and the lowest point is below the
// baseline, so a load that aligned either axis would be noticed.
const std::vector<TestCurve> kStoredZhong = {{0, {{1, -3}, {20, 25}}}};

// Stored: A with bearings 2 and 1, 中 with 0.5 and 0.75, C as a glyph without
// size data, and D as size data without a glyph.
Bytes StoredFont() {
    // The tables are indexed by character code, so the count must be one more than the highest
    // code stored here.
    FontBytes font = SampleFont(kCodeOfZhong + 1);
    font.AddCurves(65, kStoredA);
    font.AddSize(65, 2.0f, 1.0f);
    font.AddCurves(kCodeOfZhong, kStoredZhong);
    font.AddSize(kCodeOfZhong, 0.5f, 0.75f);
    font.AddCurves(67, {{0, {{0, 0}, {1, 1}}}});
    font.AddSize(68, 4.0f, 3.0f);
    return font.bytes;
}

// Expected texts of the placement and bearing fields. They are strings, so the form of a number is
// checked too: "0.5", and "1" without decimals.
struct Fields {
    const char16_t *offsetY, *scaleX, *scaleY, *left, *right;
};
// Reads the controls and not the editor's members, so a load that changes the members without
// refreshing the dialog fails here. The control id is printed on a mismatch.
void ExpectFields(CAddZSFont& editor, const Fields& f) {
    const std::pair<int, const char16_t*> shown[] = {{GlyphEditorIds::kOffsetY, f.offsetY},
                                                     {GlyphEditorIds::kScaleX, f.scaleX},
                                                     {GlyphEditorIds::kScaleY, f.scaleY},
                                                     {GlyphEditorIds::kLeftSide, f.left},
                                                     {GlyphEditorIds::kRightSide, f.right}};
    for (auto [id, text] : shown) EXPECT_EQ(editor.GetDlgItemTextW(id), text) << id;
}

TEST_F(LoadingChar, StoredCharacterComesBackAtItsBearingWithThePlacementReset) {
    PutFont("stored.zsf", StoredFont());
    DrawUnitSquare();
    // In the "AB" row the first character decides what is loaded, while the field itself keeps
    // both characters.
    const struct {
        const char16_t* character;
        std::vector<TestCurve> curves;
        float left, right;
        Cell cell;
        Fields fields;
    } cases[] = {
        {u"A", kStoredA, 2, 1, kSampleSingleCell, {u"0", u"1", u"1", u"2", u"1"}},
        {u"AB", kStoredA, 2, 1, kSampleSingleCell, {u"0", u"1", u"1", u"2", u"1"}},
        {u"中", kStoredZhong, 0.5f, 0.75f, kSampleDoubleCell, {u"0", u"1", u"1", u"0.5", u"0.75"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.character).ToUtf8());
        // Steps are queued on the user and played when RunEditor opens the dialog. The checkpoints
        // run then too, so what they capture by reference must still be alive at that point.
        CScriptedUser user;
        Choose(user, "stored.zsf");
        // Values unlike the defaults go in first, otherwise the reset could not be seen: scale 2
        // has to come back as 1, and the 9 has to give way to the stored bearing.
        user.Type(GlyphEditorIds::kOffsetY, u"3")
            .Type(GlyphEditorIds::kScaleX, u"2")
            .Type(GlyphEditorIds::kScaleY, u"0.5")
            .Type(GlyphEditorIds::kLeftSide, u"9");
        user.Type(GlyphEditorIds::kChar, c.character).Click(GlyphEditorIds::kLoadChar);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            // A failed ASSERT leaves this lambda alone. The queued clicks still follow, so the
            // dialog is closed in any case.
            ASSERT_NE(editor.m_pEntChar, nullptr);
            EXPECT_TRUE(SameCurves(CurvesOf(editor.m_pEntChar), c.curves))
                << "the stored position, not moved to the origin";
            const CShowFontWnd& preview = editor.m_wndShowFont;
            // Editor and preview point to the same entity. If one kept the old pointer after a
            // load, it would refer to a freed glyph.
            EXPECT_EQ(preview.m_pEntChar, editor.m_pEntChar);
            EXPECT_EQ(editor.m_fLeftSide, c.left);
            EXPECT_EQ(editor.m_fRightSide, c.right);
            EXPECT_EQ(preview.m_fLeftSide, c.left) << "left edge drawn at the bearing";
            EXPECT_EQ(preview.m_fRightSide, c.right);
            EXPECT_EQ(preview.m_fOffsetY, 0.0f);
            EXPECT_EQ(preview.m_fScaleX, 1.0f);
            EXPECT_EQ(preview.m_fScaleY, 1.0f);
            // The cell follows the kind of character: A takes the single-byte cell of the header
            // copy, 中 the double-byte one.
            EXPECT_EQ(CellOf(preview), c.cell);
            ExpectFields(editor, c.fields);
            EXPECT_EQ(editor.GetDlgItemTextW(GlyphEditorIds::kChar), c.character);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_TRUE(user.MessageBoxes().empty());
        EXPECT_EQ(FontFile("stored.zsf"), StoredFont()) << "loading writes nothing";
    }
}

// As the user sees it: the glyph in the presented image where it was stored,
// its left edge at its stored left side bearing, inside the font's cell.
TEST_F(LoadingChar, LoadedGlyphIsDrawnWhereItWasStored) {
    PutFont("stored.zsf", StoredFont());
    DrawUnitSquare();
    CScriptedUser user;
    Choose(user, "stored.zsf");
    // The scale of 2 must not survive the load. If it did, the right edge would be drawn at 2 + 2
    // * (8 - 2) = 14, outside the cell of width 12, and not at 8.
    user.Type(GlyphEditorIds::kChar, u"A")
        .Type(GlyphEditorIds::kScaleX, u"2")
        .Click(GlyphEditorIds::kLoadChar);
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        const DrawContext& dc = PreviewDc(editor);
        const QImage& image = dc.Presented();
        const auto glyph = preview_pixels::BoundsOf(image, preview_pixels::kBlack);
        // No black pixel gives no bounds, and the lines below dereference them.
        ASSERT_TRUE(glyph);
        EXPECT_EQ(glyph->left(), preview_pixels::PixelOf(dc, {2, 0}).x());
        EXPECT_EQ(glyph->right(), preview_pixels::PixelOf(dc, {8, 0}).x());
        // Pixel rows grow downwards while font heights grow upwards, so the top row belongs to
        // height 14 and the bottom row to 0.
        EXPECT_EQ(glyph->top(), preview_pixels::PixelOf(dc, {0, 14}).y());
        EXPECT_EQ(glyph->bottom(), preview_pixels::PixelOf(dc, {0, 0}).y());
        // The cell's right edge at the single-byte width 12.
        const QPoint right = preview_pixels::PixelOf(dc, {12, 0});
        EXPECT_TRUE(preview_pixels::IsDotted(preview_pixels::ColumnRun(
            image, right.x(), preview_pixels::PixelOf(dc, {12, 18}).y(),
            preview_pixels::PixelOf(dc, {12, -6}).y(), preview_pixels::kRed)));
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

// Whatever the load finds, the glyph that was under edit goes and the
// placement is reset; bearings come only from size data.
TEST_F(LoadingChar, GlyphGoesAndBearingsStayWhenTheFontHasNothingForTheCharacter) {
    PutFont("stored.zsf", StoredFont());
    // 400 bytes are more than the 282 of a header, so this file is refused for its content and not
    // for being short.
    PutFont("notes.txt", Bytes(400, 'x'));
    const struct {
        const char* name;
        const char* file;
        const char16_t* character;
        bool glyph;
        Fields fields;
    } cases[] = {
        {"empty character field", "stored.zsf", u"", false, {u"0", u"1", u"1", u"4.5", u"1.25"}},
        {"not in the font", "stored.zsf", u"Q", false, {u"0", u"1", u"1", u"4.5", u"1.25"}},
        {"glyph without size data", "stored.zsf", u"C", true, {u"0", u"1", u"1", u"4.5", u"1.25"}},
        {"size data without glyph", "stored.zsf", u"D", false, {u"0", u"1", u"1", u"4", u"3"}},
        {"not a font file", "notes.txt", u"A", false, {u"0", u"1", u"1", u"4.5", u"1.25"}},
        {"empty file field", "", u"A", false, {u"0", u"1", u"1", u"4.5", u"1.25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the squares of earlier cases would still be in the drawing when the next
        // editor opens.
        Drawing().Clear();
        DrawUnitSquare();
        CScriptedUser user;
        // Choosing the font fills the header copy. The path typed afterwards does not replace it,
        // so the cell stays the sample font's even for notes.txt and for the empty file field.
        Choose(user, "stored.zsf");
        const CString file = *c.file ? WideFontPath(c.file) : CString();
        user.Type(GlyphEditorIds::kFileName, file)
            .Type(GlyphEditorIds::kOffsetY, u"3")
            .Type(GlyphEditorIds::kScaleX, u"2");
        user.Type(GlyphEditorIds::kLeftSide, u"4.5")
            .Type(GlyphEditorIds::kRightSide, u"1.25")
            .Type(GlyphEditorIds::kChar, c.character);
        long liveBefore = 0;
        // Counted directly before the click, so the difference seen afterwards is the load's own.
        user.Checkpoint([&](CDialog&) { liveBefore = T3Entity::LiveCount(); });
        user.Click(GlyphEditorIds::kLoadChar);
        user.Checkpoint([&](CDialog& dialog) {
            CAddZSFont& editor = EditorOf(dialog);
            EXPECT_EQ(editor.m_pEntChar != nullptr, c.glyph);
            EXPECT_EQ(editor.m_wndShowFont.m_pEntChar, editor.m_pEntChar);
            // The old glyph takes one away and a loaded one adds one: C leaves the count as it
            // was, while Q and D lower it by one.
            EXPECT_EQ(T3Entity::LiveCount(), liveBefore - 1 + (c.glyph ? 1 : 0))
                << "the captured glyph was freed";
            EXPECT_EQ(CellOf(editor.m_wndShowFont), kSampleSingleCell);
            ExpectFields(editor, c.fields);
        });
        user.Click(IDCANCEL);
        RunEditor(user);
        EXPECT_TRUE(user.MessageBoxes().empty());
    }
}

TEST_F(LoadingChar, LoadingTwiceFreesTheFirstGlyph) {
    PutFont("stored.zsf", StoredFont());
    DrawUnitSquare();
    CScriptedUser user;
    long liveWithCapture = 0;
    // Kept as an address to compare and look up. It is not dereferenced, since the entity is gone
    // after the second load.
    void* first = nullptr;
    user.Type(GlyphEditorIds::kFileName, WideFontPath("stored.zsf"))
        .Type(GlyphEditorIds::kChar, u"A");
    user.Checkpoint([&](CDialog&) { liveWithCapture = T3Entity::LiveCount(); });
    user.Click(GlyphEditorIds::kLoadChar);
    user.Checkpoint([&](CDialog& dialog) {
        first = EditorOf(dialog).m_pEntChar;
        // The captured glyph went and the loaded one came, so the count is equal.
        EXPECT_EQ(T3Entity::LiveCount(), liveWithCapture);
    });
    user.Click(GlyphEditorIds::kLoadChar);
    user.Checkpoint([&](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_NE(editor.m_pEntChar, nullptr);
        EXPECT_EQ(T3Entity::LiveCount(), liveWithCapture) << "one glyph alive, not two";
        // The allocator may hand the freed address to the second glyph. A live address is
        // therefore wrong only if it is not the current glyph's.
        EXPECT_FALSE(T3Entity::IsLive(first) && first != editor.m_pEntChar);
    });
    user.Click(IDCANCEL);
    RunEditor(user);
    EXPECT_EQ(T3Entity::LiveCount(), liveWithCapture - 1) << "the editor freed its glyph";
}

// Before any font file is chosen the header copy is a new font's, so the
// cell is sound.
TEST_F(LoadingChar, BeforeAnyFontIsChosenTheCellIsANewFontsCell) {
    PutFont("stored.zsf", StoredFont());
    CScriptedUser user;
    // The path is typed and not chosen with "...", so no header is read from stored.zsf and the
    // cell is not the sample font's.
    user.Type(GlyphEditorIds::kFileName, WideFontPath("stored.zsf"))
        .Type(GlyphEditorIds::kChar, u"A")
        .Click(GlyphEditorIds::kLoadChar);
    user.Checkpoint([](CDialog& dialog) {
        CAddZSFont& editor = EditorOf(dialog);
        EXPECT_NE(editor.m_pEntChar, nullptr);
        EXPECT_EQ(CellOf(editor.m_wndShowFont), kNewFontSingleCell);
        const double scale = PreviewDc(editor).Scale();
        // Infinity is greater than zero as well, so the comparison alone would let it pass.
        EXPECT_TRUE(std::isfinite(scale) && scale > 0) << scale;
    });
    user.Click(IDCANCEL);
    RunEditor(user);
}

}  // namespace
