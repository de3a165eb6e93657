// The help dialog on a host with no localised texts at all: every text is its
// English default, asked for in the dialog's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scripted/scripted_user.h"
#include "tests/help/help_dialog_probe.h"

// Collects the keys in the order they are asked for. It is global and outlives each dialog, so
// keys from earlier openings stay in it until it is cleared.
extern std::vector<std::string> g_keysAsked;

namespace {

// Its static OpenAndClose hides the one in HelpModuleTest, so an unqualified call in these tests
// clears the key list first.
class HelpDefaultsTest : public HelpModuleTest {
  protected:
    // Notes afresh which keys one opening asks for.
    static std::vector<TextEvent> OpenAndClose() {
        // One opening asks for 16 keys; without this, a second opening in the same process would
        // leave 32 and the order test would fail.
        g_keysAsked.clear();
        return HelpModuleTest::OpenAndClose();
    }
};

TEST_F(HelpDefaultsTest, CaptionAndLabelsShowTheirDefaults) {
    const std::vector<TextEvent> log = OpenAndClose();
    struct Case {
        int id;
        const char16_t* text;
    };
    const Case cases[] = {
        {kDialogItself, u"Help"},
        {MetricsHelpIds::kCharWidthLabel, u"Char width"},
        {MetricsHelpIds::kCharHeightLabel, u"<-Char height"},
        {MetricsHelpIds::kLeftSideLabel, u"Left side bearing"},
        {MetricsHelpIds::kRightSideLabel, u"Right side bearing"},
        {MetricsHelpIds::kAscentLabel, u"<-Ascent height"},
        {MetricsHelpIds::kDescentLabel, u"<-Descent height"},
        {MetricsHelpIds::kBaseLineLabel, u"<-Base line"},
        {IDOK, u"&OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // LastSet gives an empty string for a control whose text was never set, so a skipped label
        // fails here as well.
        EXPECT_EQ(LastSet(log, c.id), CString(c.text));
    }
}

TEST_F(HelpDefaultsTest, HelpTextIsSevenLinesEachEndingInOneLineFeed) {
    const std::vector<TextEvent> log = OpenAndClose();
    // The whole text is compared, so a carriage return, a blank line or a missing final line feed
    // fails the test.
    EXPECT_EQ(LastSet(log, MetricsHelpIds::kHelpText),
              CString(u"Descent ratio = 100 x Descent height / Char height\n"
                      u"Char width is the current font standard char width\n"
                      u"Char height is the current font standard char height\n"
                      u"Left side bearing is the distance of char graph and char box left side\n"
                      u"Right side bearing is the distance of char graph and char box right side\n"
                      u"Blue box is the char real size\n"
                      u"Baseline is horizontal line used for alignment\n"));
}

TEST_F(HelpDefaultsTest, KeysAreAskedForInTheDialogsOrder) {
    OpenAndClose();
    // The first nine keys are the caption, the seven labels and OK; the other seven make up the
    // help text, one per line. A key asked for twice fails too, because the lists must have equal
    // length.
    const std::vector<std::string> expected = {
        "HELP",           "CHARWIDTH",       "CHARHEIGHT",    "LEFTSIDE",       "RIGHTSIDE",
        "ASCENT",         "DESCENT",         "BASELINE",      "IDOK",           "HELP_DESCENTRATIO",
        "HELP_CHARWIDTH", "HELP_CHARHEIGHT", "HELP_LEFTSIDE", "HELP_RIGHTSIDE", "HELP_BLUEBOX",
        "HELP_BASELINE"};
    EXPECT_EQ(g_keysAsked, expected);
}

}  // namespace
