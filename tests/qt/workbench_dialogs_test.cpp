// The text and export dialogs of the main window, driven by typing: the text
// is previewed with boxes for missing characters and lands in the drawing
// selected; the export dialog offers the laser's settings for G-code only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "kernel/document.h"
#include "tarvo3/export/export_dialog.h"
#include "tarvo3/gui/main_window.h"
#include "tarvo3/plugin_set.h"
#include "tarvo3/text/text_dialog.h"
#include "tarvo3/text/text_preview.h"
#include "tests/support/temp_dir.h"
#include "tests/tarvo3/workbench_font.h"

namespace {

// Sends the text as one input method commit, which also carries characters that have no key of
// their own, such as 中. It is inserted at the cursor, so text already in the field stays unless
// the caller clears it.
void Commit(QWidget* field, const QString& text) {
    field->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(field, &commit);
}

TEST(TextDialogTest, TypedTextIsPreviewedAndMissingCharactersAreNamed) {
    TempDir dir;
    ASSERT_TRUE(WriteWorkbenchFont(dir.Path("w.zsf")));
    // The braces matter: with round brackets this line would declare a function named dialog.
    TextDialog dialog{QString()};
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(dialog.Problems()->text().isEmpty());
    Commit(dialog.FontField(), QString::fromStdString(dir.Path("w.zsf")));
    QTest::keyClicks(dialog.TextField(), QStringLiteral("Hello"));
    ASSERT_TRUE(dialog.HasFont());
    // One entity for each typed character: "Hello" gives 5, the repeated l counted twice.
    EXPECT_EQ(dialog.Result().entities.size(), 5u);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_TRUE(dialog.Problems()->text().isEmpty());

    // The font has 中 but not 字, so only the second is named. The missing character still takes its
    // place in the layout, as the last one and marked missing.
    Commit(dialog.TextField(), QString::fromUtf8(" 中字"));
    EXPECT_EQ(dialog.Problems()->text(), QString::fromUtf8("The font has no glyph for: 字"));
    const TextLayout& shown = dialog.Preview()->Layout();
    ASSERT_FALSE(shown.chars.empty());
    EXPECT_TRUE(shown.chars.back().missing);

    // The height field scales the text: the cell of 20 units becomes 5 mm.
    dialog.HeightField()->setValue(5);
    const TextLayout& scaled = dialog.Result().layout;
    EXPECT_NEAR(scaled.scale, 0.25, 1e-12);
}

TEST(TextDialogTest, AcceptedTextIsAddedToTheDrawingSelected) {
    TempDir dir;
    ASSERT_TRUE(WriteWorkbenchFont(dir.Path("w.zsf")));
    PluginSet none;
    EntityManager document;
    // A selected entity is there beforehand, so the test can tell whether the new text replaces
    // the selection or only adds to it.
    document.Add(std::vector<T3Curve>{{0, {{0, 0}, {1, 1}}}});
    document.SetSelected(0, true);
    MainWindow window(none, document, 0.01);
    // AskForText blocks until its dialog closes, so the typing is queued first and runs inside the
    // dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* text = static_cast<TextDialog*>(dialog);
        Commit(text->FontField(), QString::fromStdString(dir.Path("w.zsf")));
        QTest::keyClicks(text->TextField(), QStringLiteral("lo"));
        QTest::mouseClick(text->OkButton(), Qt::LeftButton);
    });
    window.AskForText();
    // One entity from before and one each for "l" and "o" make 3; the new ones are at index 1 and
    // 2.
    ASSERT_EQ(document.Count(), 3u);
    EXPECT_FALSE(document.IsSelected(0));
    EXPECT_TRUE(document.IsSelected(1));
    EXPECT_TRUE(document.IsSelected(2));
}

TEST(ExportDialogTest, LaserSettingsAreOfferedForGCodeOnly) {
    ExportDialog dialog({250, 900, true});
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // The ending of the path decides: .svg is enough for OK but leaves the laser power disabled,
    // and .nc enables it.
    Commit(dialog.PathField(), QStringLiteral("/tmp/a.svg"));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(dialog.PowerField()->isEnabled());
    // Commit inserts text, so without this the second path would be joined to the first.
    dialog.PathField()->clear();
    Commit(dialog.PathField(), QStringLiteral("/tmp/a.nc"));
    EXPECT_TRUE(dialog.PowerField()->isEnabled());
    // The values given to the constructor come back unchanged, although the power field was
    // disabled in between.
    const GCodeSettings settings = dialog.Settings();
    EXPECT_EQ(settings.power, 250);
    EXPECT_EQ(settings.feed, 900);
    EXPECT_TRUE(settings.inches);
}

TEST(ExportDialogTest, MainWindowExportsWithTheDialogsSettings) {
    TempDir dir;
    PluginSet none;
    EntityManager document;
    // The line is 25.4 mm long, exactly one inch, so its end is written as X1 once the units are
    // inches.
    document.Add(std::vector<T3Curve>{{0, {{0, 0}, {25.4, 0}}}});
    MainWindow window(none, document, 0.01);
    const std::string path = dir.Path("line.gcode");
    QTimer::singleShot(0, [&] {
        auto* dialog = static_cast<ExportDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Commit(dialog->PathField(), QString::fromStdString(path));
        // Index 1 is inches, which the file shows as G20, the G-code for inch units.
        dialog->UnitsField()->setCurrentIndex(1);
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    window.AskForExport();
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("G20"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("G1 X1 Y0"), std::string::npos) << text.str();
}

}  // namespace
