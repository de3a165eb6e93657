// The editor's texts as the host's text service gives them: which keys it asks
// for, in which order, and where each text goes.
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/scripted/scripted_user.h"
#include "host/qglobal.h"
#include "tests/plugin/loaded_plugin.h"
#include "tests/support/recording_texts.h"

namespace {

struct Label {
    int id;  // 0: the caption
    const char* key;
    const char16_t* hostText;     // shown when the host has the text
    const char16_t* defaultText;  // shown when it has none
};

// In the order the editor sets them.
const Label kLabels[] = {
    {7003, "ZSFFONT_FILENAME", u"<ZSFFONT_FILENAME>", u"Zsf font name"},
    {7004, "GRAPHCHAR", u"<GRAPHCHAR>", u"Char of graph"},
    {IDOK, "IDOK", u"<IDOK>", u"&OK"},
    {IDCANCEL, "IDCANCEL", u"<IDCANCEL>", u"Cancel"},
    {7021, "UPDATEFONTFILE", u"<UPDATEFONTFILE>", u"Update font file"},
    {7023, "OFFSET_DIST", u"<OFFSET_DIST> Y", u"Offset dist Y"},
    {7024, "SCALE", u"<SCALE> X", u"Scale X"},
    {7025, "SCALE", u"<SCALE> Y", u"Scale Y"},
    {7030, "LOADCHAR", u"<LOADCHAR>", u"Load char data"},
    {7031, "SAVECHAR", u"<SAVECHAR>", u"Save char data"},
    {7038, "LEFTSIDE", u"<LEFTSIDE>", u"Left side bearing"},
    {7039, "RIGHTSIDE", u"<RIGHTSIDE>", u"Right side bearing"},
    {7045, "HELP", u"<HELP>", u"Help"},
    {0, "ZSFFONT", u"<ZSFFONT>", u"Zsf font"},
    {7048, "CHARKERNING", u"<CHARKERNING>", u"Char kerning"},
};

TEST(EditorTexts, SetInOrderFromTheHostWithTheirSuffixes) {
    LoadedPlugin plugin;
    ASSERT_TRUE(plugin.Ready());
    for (const bool hasTexts : {true, false}) {
        SCOPED_TRACE(hasTexts ? "host texts" : "no host texts: the defaults");
        Service().hasTexts = hasTexts;
        Service().asked.clear();
        std::vector<std::string> askedWhenOpen;
        CScriptedUser user;
        user.Checkpoint([&](CDialog& editor) {
            askedWhenOpen = Service().asked;
            for (const Label& label : kLabels) {
                SCOPED_TRACE(label.key);
                const CString shown =
                    label.id == 0 ? editor.GetWindowTextW() : editor.GetDlgItemTextW(label.id);
                EXPECT_EQ(shown, hasTexts ? label.hostText : label.defaultText);
            }
        });
        user.Click(IDCANCEL);
        std::int32_t item = 1;
        PlugCmdRecord record{20, kUntouchedResult, &item};
        EXPECT_EQ(plugin.Call(&record), 0);
        EXPECT_EQ(user.Error(), "");

        std::vector<std::string> expected;
        for (const Label& label : kLabels) expected.push_back(label.key);
        EXPECT_EQ(askedWhenOpen, expected);
    }
}

}  // namespace
