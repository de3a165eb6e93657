// The kerning dialog as the user sees it: opening, the two glyphs in the
// preview, the kerning field and its spin, closing.
#include <bit>
#include <functional>
#include <initializer_list>

#include "fontfile/cell_metrics.h"
#include "framework/cfile.h"
#include "framework/msgbox.h"
#include "host/t3_entity.h"
#include "kernel/host_settings.h"
#include "kerning/kerning_file.h"
#include "tests/kerning/kerning_session.h"
#include "tests/preview/preview_pixels.h"

namespace {

// Tests compare these with EXPECT_EQ, which is exact for floats, so both stay written as float
// products. A rounded literal could differ in the last bit and fail. The factors split a height of
// 30 into 70 parts above the baseline and 30 below.
const float kAscent = (30.0f * 70.0f) * kPercentFactor;
const float kDescent = (30.0f * 30.0f) * kPercentFactor;

// Tests queue typing, clicks and checkpoints on a CScriptedUser, and RunEditor then plays the
// queue. A checkpoint therefore runs inside RunEditor, with the dialog open, and whatever its
// lambda captures by reference has to live until RunEditor returns. Code placed after RunEditor
// sees the state once both dialogs are closed.
class KerningDialog : public KerningSession {
  protected:
    // A and V stored; V's record holds the pair (A, -0.5).
    void WriteAV() {
        // 中 is stored as well, so that tests can type a double-byte character that the font really
        // holds.
        WriteFont({{u"A", kGlyphA}, {u"V", kGlyphV}, {u"中", kGlyphZhong}});
        // The pair belongs to the right-hand character: V's record names A as the character before
        // it. Typing "AV" finds -0.5, while "VA" looks in A's record and finds nothing.
        ASSERT_EQ(SaveKerningToFile(CString::FromUtf8(m_path), 'A', 'V', -0.5f).outcome,
                  KerningSaveOutcome::Stored);
    }
    // With A and V stored, types each text into the character field in turn,
    // checks the dialog, and closes it and the editor.
    void CheckAfterTyping(std::initializer_list<const char16_t*> texts,
                          std::function<void(CDlgKern&)> check) {
        WriteAV();
        CScriptedUser user;
        OpenKerning(user, m_path);
        for (const char16_t* text : texts) user.Type(KerningIds::kTwoChars, text);
        // Capturing check by reference is enough, because RunEditor plays the script before this
        // function returns.
        user.Checkpoint([&check](CDialog& dialog) { check(KernOf(dialog)); });
        // The first Cancel closes the kerning dialog and the second the editor below it. With one
        // too few, the script would end with a dialog still open.
        user.Click(IDCANCEL).Click(IDCANCEL);
        RunEditor(user);
    }
};

// The left edge of the black pixels right of the joint x = 0, in pixels.
std::optional<int> LeftmostInkRightOfJoint(CDlgKern& kern) {
    const DrawContext& dc = *kern.m_wndShowFont.GetDrawContext();
    const QImage& image = dc.Presented();
    // The joint is x = 0 in drawing coordinates. Its pixel column depends on the preview's current
    // view, so it is computed for each picture.
    const int joint = preview_pixels::PixelOf(dc, {0, 0}).x();
    // The scan starts two columns past the joint, so black in the joint's own column or the one
    // beside it is not reported. A glyph expected closer than that would be found too far right.
    for (int x = joint + 2; x < image.width(); ++x)
        if (preview_pixels::ColumnRun(image, x, 0, image.height() - 1, preview_pixels::kBlack)
                .count)
            return x;
    // No column held a black pixel: callers use this to tell that no right-hand glyph is drawn.
    return std::nullopt;
}

TEST_F(KerningDialog, OpensWithTheDoubleByteCellEmptyFieldsAndItsTexts) {
    WriteAV();
    CScriptedUser user;
    OpenKerning(user, m_path);
    user.Checkpoint([&](CDialog& dialog) {
        CDlgKern& kern = KernOf(dialog);
        EXPECT_EQ(kern.m_strFileName, CString::FromUtf8(m_path));
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"0");
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kTwoChars), u"");
        // ASSERT leaves the checkpoint's lambda here, so the next line never follows a null focus
        // window.
        ASSERT_NE(::GetFocus(), nullptr);
        EXPECT_EQ(::GetFocus()->id, static_cast<UINT>(KerningIds::kTwoChars));
        const struct {
            int id;
            const char16_t* text;
        } texts[] = {{KerningIds::kTwoCharsLabel, u"Input two Character:"},
                     {IDOK, u"&OK"},
                     {IDCANCEL, u"Cancel"},
                     {KerningIds::kKerningLabel, u"Char kerning"},
                     {KerningIds::kSaveKerning, u"Save Kerning to file"}};
        for (const auto& t : texts) EXPECT_EQ(kern.GetDlgItemTextW(t.id), t.text) << t.id;
        CString caption;
        kern.GetWindowText(caption);
        EXPECT_EQ(caption, u"Char kerning");

        CShowFontWnd& preview = kern.m_wndShowFont;
        EXPECT_EQ(preview.GetSafeHwnd(), kern.GetDlgItem(KerningIds::kPreview)->GetSafeHwnd());
        EXPECT_EQ(preview.GetOwner(), &kern);
        EXPECT_FALSE(preview.IsRulerShown());
        // Before anything is typed the cell has the double-byte width, 24. A single-byte
        // right-hand character later narrows it to 12.
        EXPECT_EQ(preview.m_fCharWidth, 24.0f);
        EXPECT_EQ(preview.m_fAscent, kAscent);
        EXPECT_EQ(preview.m_fDescent, kDescent);
        EXPECT_EQ(preview.GetDrawContext()->Center().x, 0.0) << "centred on the joint";
        EXPECT_EQ(preview.m_pEntRef, nullptr);
        EXPECT_EQ(preview.m_pEntChar, nullptr);

        // Opening with shareDenyRead fails while another reader holds the file, so success shows
        // that the dialog keeps no handle on it.
        CFile file;
        EXPECT_TRUE(file.Open(CString::FromUtf8(m_path), CFile::modeRead | CFile::shareDenyRead))
            << "the header was read and the file closed";
    });
    user.Click(IDOK).Click(IDCANCEL);
    RunEditor(user);
}

TEST_F(KerningDialog, PairShowsItsStoredKerningAndBothGlyphsInPlace) {
    CheckAfterTyping({u"AV"}, [&](CDlgKern& kern) {
        CShowFontWnd& preview = kern.m_wndShowFont;
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"-0.5");
        EXPECT_EQ(kern.m_fKerning, -0.5f);
        // The bearing of V as stored, without the kerning. The sum of the two, 1.0 - 0.5 = 0.5,
        // goes to the preview as m_fLeftSide.
        EXPECT_EQ(kern.m_fSecondLeftSide, 1.0f);
        ASSERT_NE(kern.m_pEntFirst, nullptr);
        ASSERT_NE(kern.m_pEntSecond, nullptr);
        EXPECT_EQ(preview.m_pEntRef, kern.m_pEntFirst);
        EXPECT_EQ(preview.m_pEntChar, kern.m_pEntSecond);

        // A's advance cell ends at the joint; its extent at -rsb(A).
        const Box2d first = T3_GetEntBox(kern.m_pEntFirst);
        // A is 6.0 wide with 1.5 free on its right. With the cell ending at 0, the glyph runs from
        // -1.5 - 6.0 = -7.5 to -1.5.
        EXPECT_DOUBLE_EQ(first.max.x, -1.5);
        EXPECT_DOUBLE_EQ(first.min.x, -7.5);
        EXPECT_DOUBLE_EQ(first.min.y, 0.0) << "vertical position as stored";
        // The reference box is the whole cell of A, not its outline: left bearing 2.0, width 6.0
        // and right bearing 1.5 put its left edge at -9.5. Vertically it spans descent to ascent.
        EXPECT_DOUBLE_EQ(preview.m_boxRef.min.x, -(2.0 + 6.0 + 1.5));
        EXPECT_DOUBLE_EQ(preview.m_boxRef.min.y, -static_cast<double>(kDescent));
        EXPECT_DOUBLE_EQ(preview.m_boxRef.max.x, 0.0);
        EXPECT_DOUBLE_EQ(preview.m_boxRef.max.y, static_cast<double>(kAscent));

        // V as stored, drawn with its extent starting at lsb(V) - 0.5.
        EXPECT_DOUBLE_EQ(T3_GetEntBox(kern.m_pEntSecond).min.x, 1.0);
        EXPECT_EQ(preview.m_fLeftSide, 0.5f);
        EXPECT_EQ(preview.m_fRightSide, 2.0f);
        EXPECT_EQ(preview.m_fOffsetY, 0.0f);
        EXPECT_EQ(preview.m_fScaleX, 1.0f);
        EXPECT_EQ(preview.m_fScaleY, 1.0f);
        // Checks the picture as well as the members: the first black column has to lie where x =
        // 0.5 maps to, give or take one pixel for rounding at the glyph's edge.
        const int expected = preview_pixels::PixelOf(*preview.GetDrawContext(), {0.5, 0}).x();
        const auto ink = LeftmostInkRightOfJoint(kern);
        ASSERT_TRUE(ink);
        EXPECT_NEAR(*ink, expected, 1);

        EXPECT_EQ(preview.m_fCharWidth, 12.0f) << "V is a single-byte character";
        EXPECT_EQ(preview.m_fAscent, kAscent) << "always from the double-byte height";
        EXPECT_EQ(preview.m_fDescent, kDescent);
    });
}

TEST_F(KerningDialog, PairWithoutStoredKerningShowsZero) {
    // "AV" comes first so that the field holds -0.5 before the unstored pair is typed. A field
    // that was merely left alone would then fail the check for "0".
    CheckAfterTyping({u"AV", u"VA"}, [&](CDlgKern& kern) {
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"0");
        EXPECT_EQ(kern.m_fKerning, 0.0f);
        // With no kerning the left side is the plain bearing of the right-hand character, 2.0 + 0.
        EXPECT_EQ(kern.m_wndShowFont.m_fLeftSide, 2.0f) << "lsb(A)";
        EXPECT_DOUBLE_EQ(T3_GetEntBox(kern.m_pEntFirst).max.x, -2.0) << "-rsb(V)";
    });
}

TEST_F(KerningDialog, OneCharacterShowsOnlyTheLeftGlyphAndKeepsTheField) {
    // Going from two characters to one has to drop the right-hand glyph of "AV". The single A
    // takes the left-hand place, as the first character of a pair does.
    CheckAfterTyping({u"AV", u"A"}, [&](CDlgKern& kern) {
        EXPECT_EQ(kern.m_pEntSecond, nullptr);
        EXPECT_EQ(kern.m_wndShowFont.m_pEntChar, nullptr);
        ASSERT_NE(kern.m_pEntFirst, nullptr);
        EXPECT_EQ(kern.m_wndShowFont.m_pEntRef, kern.m_pEntFirst);
        EXPECT_DOUBLE_EQ(T3_GetEntBox(kern.m_pEntFirst).max.x, -1.5) << "-rsb(A)";
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"-0.5")
            << "the field keeps its value";
        EXPECT_FALSE(LeftmostInkRightOfJoint(kern)) << "nothing drawn right of the joint";
    });
}

// A right-hand character that the font lacks, or holds without size data, is
// drawn as far as it is stored; the kerning is not looked up, so the field, the
// bearing and the cell keep what the last pair gave them.
TEST_F(KerningDialog, RightHandCharacterWithoutGlyphOrSizeDataKeepsTheValues) {
    // B gets the same outline as V, so that "AB" has a glyph to draw even after its size record is
    // taken away below.
    WriteFont({{u"A", kGlyphA}, {u"V", kGlyphV}, {u"B", kGlyphV}, {u"中", kGlyphZhong}});
    ASSERT_EQ(SaveKerningToFile(CString::FromUtf8(m_path), 'A', 'V', -0.5f).outcome,
              KerningSaveOutcome::Stored);
    Bytes file = ReadBytes(m_path);
    // The number at offset 198 is where the table of size records starts, with four bytes per
    // character code. B is code 66, so its entry lies 264 bytes in, and 0 there means no record.
    PutU32(file, GetU32(file, 198) + 4 * 'B', 0);  // B keeps its glyph, loses its size record
    WriteBytes(m_path, file);
    const struct {
        // Q is not in the font at all, so no second glyph appears. B still has its outline, so one
        // does.
        const char16_t* pair;
        bool secondGlyph;
    } cases[] = {{u"AQ", false}, {u"AB", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.pair).ToUtf8());
        CScriptedUser user;
        OpenKerning(user, m_path);
        // "A中" comes first to load values that can be recognised afterwards: the bearings of 中, a
        // kerning of 0 and the wide cell.
        user.Type(KerningIds::kTwoChars, u"A中")
            .Type(KerningIds::kTwoChars, c.pair)
            .Checkpoint([&](CDialog& dialog) {
                CDlgKern& kern = KernOf(dialog);
                EXPECT_EQ(kern.m_pEntSecond != nullptr, c.secondGlyph);
                EXPECT_EQ(kern.m_wndShowFont.m_pEntChar, kern.m_pEntSecond);
                EXPECT_NE(kern.m_pEntFirst, nullptr);
                // As "A中" left them: no pair (0), lsb and rsb of 中, the double-byte cell.
                EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"0");
                EXPECT_EQ(kern.m_fSecondLeftSide, kGlyphZhong.left);
                EXPECT_EQ(kern.m_wndShowFont.m_fLeftSide, kGlyphZhong.left);
                EXPECT_EQ(kern.m_wndShowFont.m_fRightSide, kGlyphZhong.right);
                EXPECT_EQ(kern.m_wndShowFont.m_fCharWidth, 24.0f);
            });
        // The first round cannot tell kept values from reset ones everywhere, since "0" and 24 are
        // also what the dialog opens with. After "AV" the kept values are -0.5 and 12, which a
        // reset would lose.
        user.Type(KerningIds::kTwoChars, u"AV")
            .Type(KerningIds::kTwoChars, c.pair)
            .Checkpoint([](CDialog& dialog) {
                CDlgKern& kern = KernOf(dialog);
                EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"-0.5")
                    << "the value of AV stays";
                EXPECT_EQ(kern.m_fSecondLeftSide, kGlyphV.left);
                EXPECT_EQ(kern.m_wndShowFont.m_fCharWidth, 12.0f);
            });
        user.Click(IDCANCEL).Click(IDCANCEL);
        RunEditor(user);
    }
}

TEST_F(KerningDialog, AThirdCharacterIsIgnored) {
    // Were the last two characters taken instead, the pair would be "VA", giving "0" and a left
    // side of 2.0.
    CheckAfterTyping({u"AVA"}, [&](CDlgKern& kern) {
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"-0.5");
        EXPECT_EQ(kern.m_wndShowFont.m_fLeftSide, 0.5f);
        EXPECT_DOUBLE_EQ(T3_GetEntBox(kern.m_pEntSecond).min.x, 1.0) << "the V";
    });
}

TEST_F(KerningDialog, SpinStepsByATenthAsTheFieldShowsIt) {
    WriteAV();
    CScriptedUser user;
    OpenKerning(user, m_path);
    const auto expectShown = [](const char16_t* text, float value) {
        // Captured by value, because the returned lambda runs long after expectShown has returned.
        return [text, value](CDialog& dialog) {
            CDlgKern& kern = KernOf(dialog);
            EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), text);
            // An exact float comparison: after up, up, down the value has to be 0.1f itself, with
            // no rounding error gathered from the steps.
            EXPECT_EQ(kern.m_fKerning, value);
            // The right-hand character is A, so its bearing of 2.0 is the base: one step up gives
            // 2.1.
            EXPECT_EQ(kern.m_wndShowFont.m_fLeftSide, 2.0f + value);
        };
    };
    // "VA" has no stored pair, so the spin starts from 0.
    user.Type(KerningIds::kTwoChars, u"VA");
    user.SpinUp(KerningIds::kKerningSpin).Checkpoint(expectShown(u"0.1", 0.1f));
    user.SpinUp(KerningIds::kKerningSpin).Checkpoint(expectShown(u"0.2", 0.2f));
    user.SpinDown(KerningIds::kKerningSpin).Checkpoint(expectShown(u"0.1", 0.1f));
    // Typing "0" gives the spin a new start, and stepping down from there checks that it crosses
    // into negative values.
    user.Type(KerningIds::kKerning, u"0")
        .SpinDown(KerningIds::kKerningSpin)
        .Checkpoint(expectShown(u"-0.1", -0.1f));
    user.Click(IDCANCEL).Click(IDCANCEL);
    RunEditor(user);
}

TEST_F(KerningDialog, TypedKerningMovesTheGlyphAndOnlySaveWritesIt) {
    WriteAV();
    const Bytes before = ReadBytes(m_path);
    CScriptedUser user;
    OpenKerning(user, m_path);
    // Filled by the first checkpoint and read by the second, so it has to be declared outside both
    // lambdas.
    int paintsBefore = 0;
    user.Type(KerningIds::kTwoChars, u"AV").Checkpoint([&](CDialog& dialog) {
        paintsBefore = KernOf(dialog).m_wndShowFont.GetPaintCount();
    });
    user.Type(KerningIds::kKerning, u"1.5").Checkpoint([&](CDialog& dialog) {
        CDlgKern& kern = KernOf(dialog);
        EXPECT_EQ(kern.m_fKerning, 1.5f);
        // V's bearing of 1.0 plus the typed 1.5. The stored -0.5 is replaced, not added to;
        // otherwise this would be 2.0.
        EXPECT_EQ(kern.m_wndShowFont.m_fLeftSide, 2.5f);
        EXPECT_GT(kern.m_wndShowFont.GetPaintCount(), paintsBefore);
        const int expected =
            preview_pixels::PixelOf(*kern.m_wndShowFont.GetDrawContext(), {2.5, 0}).x();
        const auto ink = LeftmostInkRightOfJoint(kern);
        ASSERT_TRUE(ink);
        EXPECT_NEAR(*ink, expected, 1);
        EXPECT_EQ(ReadBytes(m_path), before) << "nothing written yet";
    });
    user.Click(KerningIds::kSaveKerning).Checkpoint([&](CDialog& dialog) {
        CDlgKern& kern = KernOf(dialog);  // still open, as it was
        EXPECT_EQ(kern.GetDlgItemTextW(KerningIds::kKerning), u"1.5");
        EXPECT_NE(kern.m_pEntSecond, nullptr);
        // Reads the saved file back with a separate font object, so the check does not depend on
        // what the dialog holds in memory.
        CZsfFont font;
        ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(m_path)));
        CharSizeData data{};
        ASSERT_TRUE(font.GetCharSizeData('V', data));
        // The count stays 1 because saving the same pair again replaces its value instead of
        // adding a second entry. The unary plus hands the test macro a plain value, not a
        // reference into the record.
        EXPECT_EQ(+data.nKernCount, 1);
        const KerningChar pair = font.GetKerningChar('V', 0);
        EXPECT_EQ(+pair.nPrevChar, 'A');
        EXPECT_EQ(+pair.fKerning, 1.5f);
    });
    user.Click(IDCANCEL).Click(IDCANCEL);
    RunEditor(user);
    EXPECT_TRUE(user.MessageBoxes().empty()) << "a save shows no message";
}

TEST_F(KerningDialog, ClosingAfterAChangeLeavesTheFileUnchanged) {
    WriteAV();
    const Bytes before = ReadBytes(m_path);
    const struct {
        const char* name;
        ScriptAction close;
    } closes[] = {{"OK", script::Click(IDOK)},
                  {"Enter", script::Enter()},
                  {"Cancel", script::Click(IDCANCEL)},
                  {"Esc", script::Escape()},
                  {"close box", script::CloseBox()}};
    for (const auto& c : closes) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        OpenKerning(user, m_path);
        // The kerning is changed both by typing and by the spin, so neither way may write to the
        // file when the dialog closes.
        user.Type(KerningIds::kTwoChars, u"AV")
            .Type(KerningIds::kKerning, u"1.5")
            .SpinUp(KerningIds::kKerningSpin)
            .Add(c.close);
        user.Checkpoint([](CDialog& dialog) { EditorOf(dialog); }, "back in the editor");
        // One Cancel is enough here, since c.close has already closed the kerning dialog.
        user.Click(IDCANCEL);
        RunEditor(user);
        // Read after RunEditor, so it covers closing the editor too.
        EXPECT_EQ(ReadBytes(m_path), before);
    }
}

TEST_F(KerningDialog, RightCellEdgeFollowsTheRightHandClassAscentAndDescentNever) {
    WriteAV();
    const struct {
        const char16_t* pair;
        // "A中" and "中A" hold the same two characters but give 24 and 12, which shows that the
        // right-hand one alone decides.
        float cellWidth;
    } cases[] = {{u"AV", 12.0f}, {u"A中", 24.0f}, {u"中A", 12.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.pair).ToUtf8());
        CScriptedUser user;
        OpenKerning(user, m_path);
        user.Type(KerningIds::kTwoChars, c.pair).Checkpoint([&](CDialog& dialog) {
            const CShowFontWnd& preview = KernOf(dialog).m_wndShowFont;
            EXPECT_EQ(preview.m_fCharWidth, c.cellWidth);
            EXPECT_EQ(preview.m_fAscent, kAscent);
            EXPECT_EQ(preview.m_fDescent, kDescent);
            // The red line of the cell's right edge.
            const DrawContext& dc = *preview.GetDrawContext();
            const QPoint edge = preview_pixels::PixelOf(dc, {c.cellWidth, 0});
            // The column at the cell's edge only has to be more than a fifth red, because the line
            // need not fill the full height of the picture.
            EXPECT_GT(preview_pixels::ColumnRun(dc.Presented(), edge.x(), 0,
                                                dc.Presented().height() - 1, preview_pixels::kRed)
                          .Share(),
                      0.2);
        });
        user.Click(IDCANCEL).Click(IDCANCEL);
        RunEditor(user);
    }
}

TEST_F(KerningDialog, ClearingTheFieldRemovesBothGlyphs) {
    CheckAfterTyping({u"AV", u""}, [&](CDlgKern& kern) {
        EXPECT_EQ(kern.m_pEntFirst, nullptr);
        EXPECT_EQ(kern.m_pEntSecond, nullptr);
        EXPECT_EQ(kern.m_wndShowFont.m_pEntRef, nullptr);
        EXPECT_EQ(kern.m_wndShowFont.m_pEntChar, nullptr);
        // The null pointers above could hide a leak. The kernel's live count back at its earlier
        // value shows that both glyphs were really freed.
        EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore);
        EXPECT_EQ(preview_pixels::CountOf(kern.m_wndShowFont.GetDrawContext()->Presented(),
                                          preview_pixels::kBlack),
                  0);
    });
}

// Each glyph is freed once: replaced glyphs by the handler, the last two by the
// destructor; a second free of a handle would be reported by the kernel.
TEST_F(KerningDialog, EveryGlyphIsFreedExactlyOnce) {
    WriteAV();
    CScriptedUser user;
    OpenKerning(user, m_path);
    user.Type(KerningIds::kTwoChars, u"AV")
        .Type(KerningIds::kTwoChars, u"VA")
        .Type(KerningIds::kTwoChars, u"V")
        .Type(KerningIds::kTwoChars, u"AV");
    // The texts hold two, two, one and two glyphs in turn, yet only the last two may be alive now.
    // A replaced glyph that was not freed would push the count higher.
    user.Checkpoint([&](CDialog&) { EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore + 2); });
    user.Click(IDOK);
    // OK has destroyed the dialog by now, while the editor is still open, so the last two glyphs
    // cannot be waiting for the editor to close.
    user.Checkpoint([&](CDialog&) { EXPECT_EQ(T3Entity::LiveCount(), m_liveBefore); });
    user.Click(IDCANCEL);
    // Capturing starts just before the script runs, so it covers all the frees. Any other output
    // on stderr during the run fails the test as well.
    testing::internal::CaptureStderr();
    RunEditor(user);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(KerningDialog, NoFontFileShowsTheMessageAndNoDialog) {
    WriteAV();
    Bytes blank = ReadBytes(m_path);
    blank[15] = ' ';
    Bytes version1 = ReadBytes(m_path);
    // 256 is 0x0100, the version field's value for 1.0. The rest of the file is unchanged, so the
    // version alone causes the refusal.
    PutU32(version1, 150, 256);
    Bytes cut = ReadBytes(m_path);
    // One byte short: the table of curve records starts at offset 282, right behind the header.
    cut.resize(281);
    const struct {
        const char* name;
        std::optional<Bytes> bytes;  // none: the file does not exist
    } cases[] = {{"missing", std::nullopt},
                 {"version 1.0", version1},
                 {"blank after the magic", blank},
                 {"shorter than a header", cut}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.Path(std::string(c.name) + ".zsf");
        if (c.bytes) WriteBytes(path, *c.bytes);
        CScriptedUser user;
        OpenKerning(user, path);
        // The message box comes up in place of the dialog, so its answer is queued directly after
        // the attempt to open.
        user.Answer(IDOK);
        user.Checkpoint([](CDialog& dialog) { EditorOf(dialog); }, "no kerning dialog");
        // Only the editor is left to close, hence a single Cancel.
        user.Click(IDCANCEL);
        RunEditor(user);
        // ASSERT, since the lines below index the first message and would read past the end of an
        // empty list.
        ASSERT_EQ(user.MessageBoxes().size(), 1u);
        EXPECT_EQ(user.MessageBoxes()[0].text,
                  u"Can not find font file,Please select a font file!");
        EXPECT_EQ(user.MessageBoxes()[0].type, MB_OK);
        if (c.bytes) {
            EXPECT_EQ(ReadBytes(path), *c.bytes);
        }
    }
}

// A file that the reader shows but that cannot be rebuilt soundly: the save
// says that nothing was stored, in the host's language only, and the file
// stays as it was.
TEST_F(KerningDialog, RefusedSaveSaysSoAndLeavesTheFile) {
    WriteAV();
    Bytes damaged = ReadBytes(m_path);
    // The entry for A in the table of curve records: 282 + 4 * 65 = 542. It gives the offset of
    // A's glyph data.
    const std::uint32_t curveA = GetU32(damaged, 282 + 4 * 'A');
    // B has no record in this font, so its entry was free to use. Pointing it one byte into A's
    // glyph makes two records share bytes, while A and V stay readable and the dialog still shows
    // the pair.
    PutU32(damaged, GetU32(damaged, 198) + 4 * 'B',
           curveA + 1);  // B's size record inside A's glyph
    WriteBytes(m_path, damaged);
    // The message names the record that overlaps, so the expected text needs the offset written
    // into the table.
    const std::string offset = std::to_string(curveA + 1);
    const struct {
        const char* language;
        std::string text;
    } languages[] = {
        {"en",
         "The kerning was not stored; the font file is left as it was:\nthe record at offset " +
             offset + " shares bytes with another part of the file"},
        {"zh_CN",
         "字距未保存，字体文件保持原样：\n偏移 " + offset + " 处的记录与文件的其他部分重叠"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        ASSERT_TRUE(HostSettings::SetLanguage(language.language));
        CScriptedUser user;
        OpenKerning(user, m_path);
        user.Type(KerningIds::kTwoChars, u"AV")
            .Type(KerningIds::kKerning, u"1.5")
            .Click(KerningIds::kSaveKerning)
            .Answer(IDOK);
        user.Checkpoint([](CDialog& dialog) { KernOf(dialog); }, "the dialog stays open");
        // The refused save leaves the dialog open, so it takes two Cancels again.
        user.Click(IDCANCEL).Click(IDCANCEL);
        RunEditor(user);
        ASSERT_EQ(user.MessageBoxes().size(), 1u);
        // The whole text is compared, so a message that also carried the other language would
        // fail.
        EXPECT_EQ(user.MessageBoxes()[0].text.ToUtf8(), language.text);
        EXPECT_EQ(ReadBytes(m_path), damaged);
    }
    // The loop ends with Chinese set, and the setting outlasts this test. Without the reset, later
    // tests that expect English messages would fail.
    HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
}

TEST_F(KerningDialog, CharacterWithoutACodeOfItsOwnIsNotKerned) {
    WriteAV();
    const Bytes before = ReadBytes(m_path);
    // The character without a code stands once on the right and once on the left, because a stored
    // pair needs a code for both: one picks the record, the other is named in it.
    for (const char16_t* pair : {u"A\u0E01", u"\u0E01V"}) {  // Thai ko kai: none in code page 936
        SCOPED_TRACE(CString(pair).ToUtf8());
        CScriptedUser user;
        OpenKerning(user, m_path);
        user.Type(KerningIds::kTwoChars, pair)
            .Type(KerningIds::kKerning, u"1.5")
            .Click(KerningIds::kSaveKerning)
            .Answer(IDOK);
        user.Click(IDCANCEL).Click(IDCANCEL);
        RunEditor(user);
        ASSERT_EQ(user.MessageBoxes().size(), 1u);
        // Only the start of the message is compared. The text is English, so this relies on the
        // default language being in force.
        EXPECT_TRUE(user.MessageBoxes()[0].text.ToUtf8().starts_with(
            "This character has no form in the system's code page"));
        EXPECT_EQ(ReadBytes(m_path), before);
    }
}

}  // namespace
