// The editor's texts as the host's text service gives them: which keys it asks
// for, in which order, and where each text goes.
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/scripted/scripted_user.h"
#include "host/qglobal.h"
#include "resources/glyph_editor_ids.h"
#include "tests/plugin/loaded_plugin.h"
#include "tests/support/recording_texts.h"

namespace {

// One text the editor sets: where it appears, the key it is asked for by, and what must be shown
// with and without a host text. A suffix such as X or Y is not part of the key, so both scale
// labels share SCALE and differ only in what follows it.
struct Label {
    int id;  // 0: the caption
    const char* key;
    const char16_t* hostText;     // shown when the host has the text
    const char16_t* defaultText;  // shown when it has none
};

// In the order the editor sets them.
const Label kLabels[] = {
    {GlyphEditorIds::kFileNameLabel, "ZSFFONT_FILENAME", u"<ZSFFONT_FILENAME>", u"Zsf font name"},
    {GlyphEditorIds::kCharLabel, "GRAPHCHAR", u"<GRAPHCHAR>", u"Char of graph"},
    {IDOK, "IDOK", u"<IDOK>", u"&OK"},
    {IDCANCEL, "IDCANCEL", u"<IDCANCEL>", u"Cancel"},
    {GlyphEditorIds::kUpdateFont, "UPDATEFONTFILE", u"<UPDATEFONTFILE>", u"Update font file"},
    {GlyphEditorIds::kOffsetYLabel, "OFFSET_DIST", u"<OFFSET_DIST> Y", u"Offset dist Y"},
    {GlyphEditorIds::kScaleXLabel, "SCALE", u"<SCALE> X", u"Scale X"},
    {GlyphEditorIds::kScaleYLabel, "SCALE", u"<SCALE> Y", u"Scale Y"},
    {GlyphEditorIds::kLoadChar, "LOADCHAR", u"<LOADCHAR>", u"Load char data"},
    {GlyphEditorIds::kSaveChar, "SAVECHAR", u"<SAVECHAR>", u"Save char data"},
    {GlyphEditorIds::kLeftSideLabel, "LEFTSIDE", u"<LEFTSIDE>", u"Left side bearing"},
    {GlyphEditorIds::kRightSideLabel, "RIGHTSIDE", u"<RIGHTSIDE>", u"Right side bearing"},
    {GlyphEditorIds::kHelp, "HELP", u"<HELP>", u"Help"},
    {0, "ZSFFONT", u"<ZSFFONT>", u"Zsf font"},
    {GlyphEditorIds::kAdjustKerning, "CHARKERNING", u"<CHARKERNING>", u"Char kerning"},
};

// The same script runs twice, with and without host texts. The key order must match in both
// passes, as the editor asks for a text even when it ends up using its default.
TEST(EditorTexts, SetInOrderFromTheHostWithTheirSuffixes) {
    LoadedPlugin plugin;
    ASSERT_TRUE(plugin.Ready());
    for (const bool hasTexts : {true, false}) {
        SCOPED_TRACE(hasTexts ? "host texts" : "no host texts: the defaults");
        Service().hasTexts = hasTexts;
        // Clearing the record keeps the first pass's keys out of the second pass's list.
        Service().asked.clear();
        std::vector<std::string> askedWhenOpen;
        CScriptedUser user;
        user.Checkpoint([&](CDialog& editor) {
            // Copied while the editor is open, so requests made later, during closing, do not
            // count.
            askedWhenOpen = Service().asked;
            for (const Label& label : kLabels) {
                SCOPED_TRACE(label.key);
                // The caption belongs to the window itself and has no control id, so it is read in
                // another way.
                const CString shown =
                    label.id == 0 ? editor.GetWindowTextW() : editor.GetDlgItemTextW(label.id);
                EXPECT_EQ(shown, hasTexts ? label.hostText : label.defaultText);
            }
        });
        user.Click(IDCANCEL);
        std::int32_t item = 1;
        PlugCmdRecord record{20, kUntouchedResult, &item};
        // This call opens the editor and plays the script, so all steps must be queued before it.
        EXPECT_EQ(plugin.Call(&record), 0);
        EXPECT_EQ(user.Error(), "");

        std::vector<std::string> expected;
        // Repeated keys are kept: SCALE has to be asked for twice, at its two places.
        for (const Label& label : kLabels) expected.push_back(label.key);
        EXPECT_EQ(askedWhenOpen, expected);
    }
}

}  // namespace
