// The font window driven as a user drives it: the wheel scrolls the grid,
// typing filters it, a click selects a glyph (shown large with its metrics,
// bearings, kerning and stroke order), "Place in drawing" hands the glyph to
// the drawing, and the coverage of a set lists what is missing.
//
// With ZYR_SCREENSHOT_DIR set, pictures of each step are saved there; with
// ZYR_SAMPLE_FONT, that font is also shown and pictured (see docs/).
#include "tarvo3/fontview/font_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "host/zsf_font.h"
#include "kernel/document.h"
#include "kernel/host_settings.h"
#include "tarvo3/export/export_dialog.h"
#include "tarvo3/fontview/coverage_bar.h"
#include "tarvo3/fontview/glyph_detail_view.h"
#include "tarvo3/fontview/glyph_grid.h"
#include "tarvo3/gui/drawing_view.h"
#include "tarvo3/gui/main_window.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/text/text_dialog.h"
#include "tarvo3/texts/host_texts.h"
#include "tests/support/temp_dir.h"
#include "tests/tarvo3/workbench_font.h"

namespace {

// Does nothing while ZYR_SCREENSHOT_DIR is unset or empty, so the tests can call it at any step
// without a check. The pending events are handled before the grab, because a window that was just
// shown or changed may still have layout and painting waiting. A missing folder is created.
void Picture(QWidget& window, const char* name) {
    const QByteArray folder = qgetenv("ZYR_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    QApplication::processEvents();
    QDir().mkpath(QString::fromUtf8(folder));
    window.grab().save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name));
}

// The grid's Shown() holds indices into the catalogue's entries, not codes, so each one is looked
// up there. A code's place in the result is also its cell number in the grid, which ClickCellOf
// relies on.
std::vector<std::uint16_t> ShownCodes(const FontWindow& window) {
    std::vector<std::uint16_t> codes;
    for (std::size_t entry : window.Grid()->Shown())
        codes.push_back(window.Catalogue().Entries()[entry].code);
    return codes;
}

// Typed as a user types it: key by key, or for Chinese through an input
// method that commits the characters.
void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    bool ascii = true;
    // One character outside ASCII sends the whole text through the input method, ASCII part
    // included. An empty text counts as ASCII and types nothing, so a caller that wants an empty
    // field has to clear it itself.
    for (QChar ch : text) ascii = ascii && ch.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(field, text);
        return;
    }
    QInputMethodEvent commit;
    // The committed text arrives as a single change, while keyClicks makes one change per
    // character.
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

// Qt counts 120 for one notch of a usual wheel. Negative notches scroll down, so -3 sends -360.
void Wheel(QWidget* target, QPoint at, int notches) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The order of the members matters: path needs dir, and main is built with references to none and
// document. They are destroyed in reverse, so main goes before the document it was given. The
// window pointer comes from main and is not deleted here.
class FontWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use window
        // without checking it for null.
        ASSERT_TRUE(WriteWorkbenchFont(path));
        main.show();
        window = main.OpenFontWindow(QString::fromStdString(path));
        ASSERT_NE(window, nullptr);
        // Keyboard focus works only in the active window, and the tests that type or press keys
        // depend on it.
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }
    // The code must pass the current filter, or the search fails here. The cell's rectangle is
    // taken in the coordinates of the viewport, which is therefore the widget that gets the click.
    void ClickCellOf(std::uint16_t code) {
        const auto codes = ShownCodes(*window);
        const auto it = std::find(codes.begin(), codes.end(), code);
        ASSERT_NE(it, codes.end()) << code;
        const QRect cell = window->Grid()->CellRect(static_cast<std::size_t>(it - codes.begin()));
        QTest::mouseClick(window->Grid()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    TempDir dir;
    std::string path = dir.Path("workbench.zsf");
    PluginSet none;
    EntityManager document;
    MainWindow main{none, document, 0.01};
    FontWindow* window = nullptr;
};

TEST_F(FontWindowTest, GridListsEveryStoredCharacterInCodeOrder) {
    // The order is that of the stored codes, not of Unicode: 国 is 0xB9FA and comes before 中,
    // 0xD6D0, although U+4E2D is the lower Unicode value.
    EXPECT_EQ(ShownCodes(*window),
              (std::vector<std::uint16_t>{' ', ',', 'H', 'e', 'l', 'o', 0xB9FA, 0xD6D0}));
    // Opening a font selects its first cell without a click.
    EXPECT_EQ(window->Grid()->Selected(), 0u);
    // repaint() paints at once, so the count read next belongs to a paint of the full viewport.
    window->Grid()->viewport()->repaint();
    EXPECT_EQ(window->Grid()->LastPaintedCells(), 8u);
    Picture(*window, "font-window-workbench.png");
}

TEST_F(FontWindowTest, TypingInTheFilterShowsOnlyWhatMatches) {
    struct Case {
        const char* typed;
        std::vector<std::uint16_t> codes;
    };
    // Plain characters match themselves, a dash makes a range, and a space separates terms. 0x
    // gives a stored code and U+ a Unicode value, so U+4E2D finds 0xD6D0. The result stays in code
    // order whatever was typed first: "中国" lists 国 before 中.
    const Case cases[] = {
        {"lo", {'l', 'o'}},
        {"a-z", {'e', 'l', 'o'}},
        {"0x48 U+4E2D", {'H', 0xD6D0}},
        {"0xB000-0xFFFF", {0xB9FA, 0xD6D0}},
        {"中国", {0xB9FA, 0xD6D0}},
        {"", {' ', ',', 'H', 'e', 'l', 'o', 0xB9FA, 0xD6D0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window->FilterField()->clear();
        TypeInto(window->FilterField(), QString::fromUtf8(c.typed));
        EXPECT_EQ(ShownCodes(*window), c.codes);
    }
    // A range that runs backwards (pasted over a good one) is no filter: the
    // grid keeps what it showed.
    TypeInto(window->FilterField(), QStringLiteral("a-z"));
    // With everything selected, the commit replaces "a-z" by "z-a" in one change. Typed key by
    // key, the field would pass through "z" first, and that filter could already have changed what
    // the grid shows.
    window->FilterField()->selectAll();
    QInputMethodEvent paste;
    paste.setCommitString(QStringLiteral("z-a"));
    QApplication::sendEvent(window->FilterField(), &paste);
    EXPECT_EQ(window->FilterField()->text(), QStringLiteral("z-a"));
    EXPECT_EQ(ShownCodes(*window), (std::vector<std::uint16_t>{'e', 'l', 'o'}));
    EXPECT_EQ(window->FilterProblem()->text(), QStringLiteral("\"z-a\" runs backwards"));
    // The reason in the user's language.
    HostSettings::SetLanguage("zh_CN");
    // The filter is typed again after the switch, so that its problem is reported under the new
    // language.
    window->FilterField()->clear();
    TypeInto(window->FilterField(), QStringLiteral("y-b"));
    EXPECT_EQ(window->FilterProblem()->text(), QString::fromUtf8("“y-b”的范围首尾颠倒"));
    // The language is a setting of the whole process. Left in Chinese, it would break later tests
    // that compare English texts.
    HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
}

TEST_F(FontWindowTest, ClickedGlyphIsShownLargeWithItsFactsAndStrokeOrder) {
    ClickCellOf('o');
    ASSERT_TRUE(window->Grid()->Selected());
    const QString facts = window->Facts()->text();
    EXPECT_TRUE(facts.startsWith(QStringLiteral("o  0x006F"))) << facts.toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("Left side bearing 0.5, right side bearing 0.5")))
        << facts.toStdString();
    EXPECT_TRUE(facts.contains(QStringLiteral("2 strokes")));
    // A line of the kerning: the neighbour's character, its code and the amount, here -1.5 for the
    // pair with "l".
    EXPECT_TRUE(facts.contains(QStringLiteral("l  0x006C -1.5"))) << facts.toStdString();

    // The strokes in stored order, the ink starting at the left bearing.
    const std::vector<Stroke>& strokes = window->Detail()->Strokes();
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_DOUBLE_EQ(strokes[0].front().x, 0.5);
    EXPECT_DOUBLE_EQ(strokes[0].back().y, 10);  // the first goes up the left edge
    EXPECT_DOUBLE_EQ(strokes[1].back().x, 5.5);

    // The base line is drawn red across the view, as in the editor.
    const QImage image = window->Detail()->grab().toImage();
    // Only the y of the mapped point is used: drawing height 0 gives the widget row of the base
    // line.
    const QPointF base = window->Detail()->ToWidget().map(QPointF(-0.5, 0));
    int red = 0;
    // The row above and the row below are searched too, so a line that rounding or smoothing puts
    // one pixel off is still found. The limits on the colour leave room for blended pixels.
    for (int dy = -1; dy <= 1; ++dy)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, static_cast<int>(base.y()) + dy);
            if (c.red() > 150 && c.green() < 120 && c.blue() < 120) ++red;
        }
    // The count runs over all three rows. In an image 400 pixels wide, more than 100 red pixels
    // are needed, which small red spots would not reach.
    EXPECT_GT(red, image.width() / 4);
    Picture(*window, "font-window-selected.png");
}

TEST_F(FontWindowTest, PlaceInDrawingAddsTheGlyphSelectedForTheEditor) {
    // A selected entity is there beforehand, so the test can tell replacing the selection from
    // adding to it. The glyph is appended and becomes entity 1.
    document.Add(std::vector<T3Curve>{{0, {{50, 50}, {60, 60}}}});
    document.SetSelected(0, true);
    ClickCellOf('H');
    ASSERT_TRUE(window->PlaceButton()->isEnabled());
    QTest::mouseClick(window->PlaceButton(), Qt::LeftButton);
    ASSERT_EQ(document.Count(), 2u);
    EXPECT_FALSE(document.IsSelected(0));
    EXPECT_TRUE(document.IsSelected(1));
    const std::vector<T3Curve>& curves = document.At(1).Curves();
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[1].points.size(), 3u);
    EXPECT_DOUBLE_EQ(curves[1].points[1].x, 6);  // as stored: H is 6 wide

    // The space has nothing to place.
    ClickCellOf(' ');
    EXPECT_FALSE(window->PlaceButton()->isEnabled());
}

TEST_F(FontWindowTest, WheelScrollsTheGridAndOnlyVisibleCellsArePainted) {
    // A grid one cell wide and two high over the eight characters.
    window->resize(300, 400);
    window->Grid()->setFixedSize(GlyphGrid::kCellWidth + 20, 2 * GlyphGrid::kCellHeight);
    // The scroll bar gets its range from the new size, so the resizing has to be handled before
    // the range is read.
    QApplication::processEvents();
    QScrollBar* bar = window->Grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    Wheel(window->Grid()->viewport(), {10, 10}, -3);
    EXPECT_GT(bar->value(), 0);
    window->Grid()->viewport()->repaint();
    // Two rows fit, but a scroll that stops inside a row shows part of one at the top and part of
    // another at the bottom, which makes three cells.
    EXPECT_LE(window->Grid()->LastPaintedCells(), 3u);
    // The arrow keys move the selection and keep it in view.
    window->Grid()->setFocus();
    QTest::keyClick(window->Grid(), Qt::Key_End);
    EXPECT_EQ(window->Grid()->Selected(), 7u);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(FontWindowTest, CoverageOfTheChosenSetListsTheMissing) {
    window->SetChoice()->setCurrentIndex(0);
    // The font has the space, the comma, H, e, l and o of the 95 printable characters: 6 / 95 is
    // 6.3 %. The missing ones therefore start at "!", just after the space.
    EXPECT_EQ(window->Bar()->Text(), QStringLiteral("ASCII: 6 of 95 (6.3 %)"));
    const QString missing = window->MissingList()->toPlainText();
    EXPECT_TRUE(missing.startsWith(QStringLiteral("! \" #"))) << missing.toStdString();
    EXPECT_FALSE(missing.contains(QLatin1Char('H')));
    window->SetChoice()->setCurrentIndex(1);
    // 2 / 3755 is about 0.05 %, shown rounded to one decimal as 0.1.
    EXPECT_EQ(window->Bar()->Text(), QStringLiteral("GB2312 level 1: 2 of 3755 (0.1 %)"));
    EXPECT_FALSE(window->MissingList()->toPlainText().contains(QStringLiteral("中")));
    EXPECT_TRUE(window->MissingList()->toPlainText().startsWith(QStringLiteral("啊")));
}

TEST_F(FontWindowTest, ReloadShowsWhatWasStoredSinceAndKeepsTheSelection) {
    // The range H-o also covers "i", so the new glyph will land inside the filtered list. It moves
    // "l" from position 2 to position 3, and a selection kept by position would then point at "i".
    TypeInto(window->FilterField(), QStringLiteral("H-o"));
    ClickCellOf('l');
    // Another writer stores a glyph for "i" into the font meanwhile.
    CZsfFont font;
    ASSERT_TRUE(font.ReadZsfFile(CString::FromUtf8(path)));
    T3Entity glyph(std::vector<T3Curve>{{0, {{1, 0}, {1, 8}}}});
    // The font object is not saved separately afterwards, yet the window is expected to find the
    // glyph when it reads the file again.
    ASSERT_TRUE(font.SetEntToCharCurve('i', glyph.Handle(), 1, 1));
    window->Reload();
    EXPECT_EQ(ShownCodes(*window), (std::vector<std::uint16_t>{'H', 'e', 'i', 'l', 'o'}));
    ASSERT_TRUE(window->Grid()->Selected());
    // From the selected position to the catalogue entry shown there, and from that to its code.
    EXPECT_EQ(
        window->Catalogue().Entries()[window->Grid()->Shown()[*window->Grid()->Selected()]].code,
        'l');
}

TEST(FontWindowOpen, AFileThatIsNoFontKeepsTheWindowAsItWas) {
    TempDir dir;
    const std::string font = dir.Path("w.zsf");
    ASSERT_TRUE(WriteWorkbenchFont(font));
    FontWindow window;
    std::string error;
    // A good font is opened first, so the failed attempt has a path and a list of glyphs that it
    // must leave alone.
    ASSERT_TRUE(window.OpenFont(font, &error)) << error;
    const std::string bad = dir.Path("bad.zsf");
    FILE* f = std::fopen(bad.c_str(), "wb");
    std::fputs("not a font", f);
    std::fclose(f);
    EXPECT_FALSE(window.OpenFont(bad, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(window.Catalogue().Path(), font);
    EXPECT_EQ(window.Grid()->Shown().size(), 8u);
}

// The pictures of the documentation: a font of many glyphs, the grid, a
// selected letter and hanzi, the coverage of GB2312 level 2.
TEST(FontWindowSample, PicturesOfASampleFont) {
    const QByteArray sample = qgetenv("ZYR_SAMPLE_FONT");
    // Without a sample font the test is skipped, not failed. With one, it checks only that the
    // windows open; the pictures are not compared with anything.
    if (sample.isEmpty()) GTEST_SKIP() << "ZYR_SAMPLE_FONT names no font";
    PluginSet none;
    EntityManager document;
    MainWindow main(none, document, 0.01);
    main.show();
    FontWindow* window = main.OpenFontWindow(QString::fromUtf8(sample));
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    Picture(*window, "font-window.png");
    window->FilterField()->setFocus();
    QTest::keyClicks(window->FilterField(), QStringLiteral("A-Z"));
    window->Grid()->setFocus();
    QTest::keyClick(window->Grid(), Qt::Key_Right);  // B
    Picture(*window, "font-window-filter.png");
    window->FilterField()->clear();
    TypeInto(window->FilterField(), QString::fromUtf8("中国汉字"));
    window->Grid()->setFocus();
    QTest::keyClick(window->Grid(), Qt::Key_End);
    window->SetChoice()->setCurrentIndex(2);
    Picture(*window, "font-window-hanzi.png");

    // Text with the font, a character it lacks boxed; the export dialog.
    TextDialog text(QString::fromUtf8(sample));
    text.show();
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8("AVATAR To 中国\n汉字 Ж"));
    text.TextField()->setFocus();
    QApplication::sendEvent(text.TextField(), &typed);
    Picture(text, "text-dialog.png");
    main.AddSelected(text.Result().entities);
    // The view is fitted again so that the text just added lies inside the picture.
    main.View()->FitDrawing();
    Picture(main, "main-window-text.png");
    ExportDialog exporter({1000, 1500, false});
    exporter.show();
    // The path is only typed for the picture; no export is started here.
    TypeInto(exporter.PathField(), QStringLiteral("/tmp/hello.gcode"));
    Picture(exporter, "export-dialog.png");

    // The same in Chinese.
    HostSettings::SetLanguage("zh_CN");
    // Qt's own texts follow the language that is set at this moment, so this call comes after
    // SetLanguage, both here and when switching back.
    InstallQtTranslations();
    {
        // New windows are built after the switch. They share the document, so the text added above
        // is in this drawing too.
        MainWindow chinese(none, document, 0.01);
        chinese.show();
        FontWindow* zh = chinese.OpenFontWindow(QString::fromUtf8(sample));
        ASSERT_NE(zh, nullptr);
        TypeInto(zh->FilterField(), QString::fromUtf8("中国汉字"));
        zh->SetChoice()->setCurrentIndex(1);
        Picture(*zh, "font-window-zh.png");
        Picture(chinese, "main-window-zh.png");
        TextDialog zhText(QString::fromUtf8(sample));
        zhText.show();
        QInputMethodEvent zhTyped;
        zhTyped.setCommitString(QString::fromUtf8("中国 Ж"));
        zhText.TextField()->setFocus();
        QApplication::sendEvent(zhText.TextField(), &zhTyped);
        Picture(zhText, "text-dialog-zh.png");
    }
    HostSettings::SetLanguage(HostSettings::kDefaultLanguage);
    InstallQtTranslations();
}

}  // namespace
