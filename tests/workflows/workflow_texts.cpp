// The texts of the font-properties dialog and of the workflows' messages as the
// host's text service gives them: which keys are asked for, in which order, and
// the English defaults when the host has no text.
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/msgbox.h"
#include "framework/scripted/scripted_user.h"
#include "host/qglobal.h"
#include "resources/font_properties_ids.h"
#include "resources/glyph_editor_ids.h"
#include "resources/resource.h"
#include "tests/plugin/loaded_plugin.h"
#include "tests/support/recording_texts.h"

namespace {

// Ties an item of the properties dialog to its text. Id 0 is not a control: the test reads the
// caption through GetWindowTextW and the others through GetDlgItemTextW.
struct Label {
    int id;  // 0: the caption
    // With host texts the dialog is expected to show this key in angle brackets, so DOUBLEWIDTH
    // becomes <DOUBLEWIDTH>. That tells a host text apart from a default.
    const char* key;
    const char16_t* defaultText;
};

// In the order CNewZsf sets them.
const Label kPropertyLabels[] = {
    {0, "ZYRFONT_PROPERTY", u"Font Property"},
    {FontPropertiesIds::kFontNameLabel, "ZSFFONT_NAME", u"Zsf Font Name"},
    {FontPropertiesIds::kDoubleWidthLabel, "DOUBLEWIDTH", u"Double char Width"},
    {FontPropertiesIds::kDoubleHeightLabel, "DOUBLEHEIGHT", u"Double char Height"},
    {FontPropertiesIds::kSingleWidthLabel, "SINGLEWIDTH", u"Single char Width"},
    {FontPropertiesIds::kSingleHeightLabel, "SINGLEHEIGHT", u"Single char Height"},
    {FontPropertiesIds::kCanHatch, "CANHATCH", u"Can Hatch"},
    {FontPropertiesIds::kDescentRatioLabel, "DESCENTRATIO", u"Descent ratio"},
    {IDOK, "IDOK", u"&OK"},
    {IDCANCEL, "IDCANCEL", u"Cancel"},
};

// Runs the plugin's command 20 with the scripted user and returns a copy of the keys asked for
// meanwhile. The caller must have queued the whole script before, down to the clicks that close
// the dialogs.
std::vector<std::string> RunEditor(const LoadedPlugin& plugin, CScriptedUser& user) {
    // Positions in the log count from the start of this run, which the index arithmetic of the
    // callers relies on.
    Service().asked.clear();
    std::int32_t item = 1;
    PlugCmdRecord record{20, kUntouchedResult, &item};
    EXPECT_EQ(plugin.Call(&record), 0);
    EXPECT_EQ(user.Error(), "");
    // A script with actions left over means that a dialog or message the test expects was not
    // reached.
    EXPECT_EQ(user.ActionsLeft(), 0u);
    return Service().asked;
}

// Save Char into a missing file asks to create it and opens the properties.
TEST(WorkflowTexts, FontPropertiesAreSetInOrderFromTheHost) {
    LoadedPlugin plugin;
    ASSERT_TRUE(plugin.Ready());
    for (const bool hasTexts : {true, false}) {
        SCOPED_TRACE(hasTexts ? "host texts" : "no host texts: the defaults");
        Service().hasTexts = hasTexts;
        // Filled in from inside the checkpoint, which captures by reference; like the label
        // checks, it relies on these locals living until RunEditor returns.
        std::size_t askedBeforeProperties = 0;
        CScriptedUser user;
        user.Type(GlyphEditorIds::kFileName, u"/nonexistent-folder/new.zsf")
            .Type(GlyphEditorIds::kChar, u"A")
            .Click(GlyphEditorIds::kSaveChar);
        // Yes to the question whether to create the missing file; this is what leads on to the
        // properties dialog.
        user.Answer(IDYES);
        user.Checkpoint([&](CDialog& properties) {
            // By now the dialog's texts are set, so the count takes in the question's key and the
            // ten labels.
            askedBeforeProperties = Service().asked.size();
            EXPECT_EQ(properties.GetTemplateId(), IDD_FONT_PROPERTIES);
            for (const Label& label : kPropertyLabels) {
                SCOPED_TRACE(label.key);
                const CString shown = label.id == 0 ? properties.GetWindowTextW()
                                                    : properties.GetDlgItemTextW(label.id);
                EXPECT_EQ(shown, hasTexts ? u"<" + CString::FromUtf8(label.key) + u">"
                                          : CString(label.defaultText));
            }
        });
        // The first Cancel closes the properties, the second the glyph editor behind them.
        user.Click(IDCANCEL).Click(IDCANCEL);
        const std::vector<std::string> asked = RunEditor(plugin, user);

        ASSERT_EQ(user.MessageBoxes().size(), 1u);
        EXPECT_EQ(user.MessageBoxes()[0].text, hasTexts ? CString(u"<ZYRFONT_NEWZSF>")
                                                        : u"File does not exist, Create New one?");
        std::vector<std::string> expected;
        for (const Label& label : kPropertyLabels) expected.push_back(label.key);
        // Keeps the subtraction below from wrapping. With ten labels at least 11 keys are needed:
        // had 14 been asked, the labels would be at 4 to 13 and the question's key at 3.
        ASSERT_GE(askedBeforeProperties, expected.size() + 1);
        EXPECT_EQ(asked[askedBeforeProperties - expected.size() - 1], "ZYRFONT_NEWZSF");
        // Compares the end of the whole run's log, so a key asked for after the labels, while the
        // dialogs close, would fail here as well.
        EXPECT_EQ(
            std::vector<std::string>(asked.end() - static_cast<long>(expected.size()), asked.end()),
            expected);
    }
}

// The emoji has no form in the code page. The file is missing here too, yet just one message box
// may appear, so the character has to be refused before the question about creating a file comes
// up.
TEST(WorkflowTexts, CharacterWithoutACodeIsExplainedInTheHostsLanguage) {
    LoadedPlugin plugin;
    ASSERT_TRUE(plugin.Ready());
    for (const bool hasTexts : {true, false}) {
        SCOPED_TRACE(hasTexts ? "host texts" : "no host texts: the default");
        Service().hasTexts = hasTexts;
        CScriptedUser user;
        user.Type(GlyphEditorIds::kFileName, u"/nonexistent-folder/new.zsf")
            .Type(GlyphEditorIds::kChar, u"😀")
            .Click(GlyphEditorIds::kSaveChar);
        // OK dismisses the message, and Cancel then closes the glyph editor, as no properties
        // dialog opens on this path.
        user.Answer(IDOK).Click(IDCANCEL);
        RunEditor(plugin, user);
        ASSERT_EQ(user.MessageBoxes().size(), 1u);
        EXPECT_EQ(user.MessageBoxes()[0].text,
                  hasTexts ? CString(u"<ZYRFONT_NOANSICHAR>")
                           : CString(u"This character has no form in the system's code page, so "
                                     u"it cannot be stored in the font file."));
    }
}

}  // namespace
