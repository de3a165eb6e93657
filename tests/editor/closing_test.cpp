// Closing the editor: nothing is written, and the glyph is freed exactly once.
#include <filesystem>
#include <map>

#include "fontfile/font_head.h"
#include "framework/scripted/scripted_user.h"
#include "kernel/host_settings.h"
#include "tests/editor/editor_session.h"
#include "tests/framework/temp_folder.h"

namespace {

using ClosingEditor = EditorSession;

// One way to end the dialog. The function only queues the action; the editor closes later, when
// RunEditor plays the script.
struct CloseWay {
    const char* name;
    void (*close)(CScriptedUser&);
};
const CloseWay kCloseWays[] = {
    {"OK", [](CScriptedUser& u) { u.Click(IDOK); }},
    {"Enter", [](CScriptedUser& u) { u.Enter(); }},
    {"Cancel", [](CScriptedUser& u) { u.Click(IDCANCEL); }},
    {"Esc", [](CScriptedUser& u) { u.Escape(); }},
    {"close box", [](CScriptedUser& u) { u.CloseBox(); }},
};

// Every file of folder with its bytes.
std::map<std::string, std::string> Contents(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files[entry.path().filename().string()] = folder.Read(entry.path().filename().string());
    return files;
}

// Gives the editor a font file, a character and changed values, so that there is something it
// could save, then closes it in each way and compares the folder byte for byte.
TEST_F(ClosingEditor, ClosingWritesNothing) {
    TempFolder fonts;
    const std::string previousFolder = HostSettings::FontFolder();
    HostSettings::SetFontFolder(fonts.Path());
    const FontHead head = MakeNewFontHead(FontProperties{});
    // The header alone serves as the font file, written as its raw bytes.
    fonts.Write("font.zsf", std::string(reinterpret_cast<const char*>(&head), sizeof head));
    fonts.Write("notes.txt", "not a font");
    // Taken after both files are written. Comparing the maps catches changed bytes as well as
    // added, removed or renamed files.
    const auto before = Contents(fonts);
    Draw(Outline({2, 2}, {6, 9}), true);

    for (const CloseWay& way : kCloseWays) {
        SCOPED_TRACE(way.name);
        CScriptedUser user;
        user.Type(GlyphEditorIds::kFileName, fonts.WideFile("font.zsf"))
            .Type(GlyphEditorIds::kChar, u"A");
        user.Type(GlyphEditorIds::kScaleX, u"2")
            .SpinUp(GlyphEditorIds::kOffsetYSpin)
            .SpinUp(GlyphEditorIds::kLeftSideSpin)
            .Type(GlyphEditorIds::kRightSide, u"1.5");
        // Queued last, since RunEditor expects no action to be left over once the editor has
        // closed.
        way.close(user);
        RunEditor(user);
        // Closing with changed values asks no question either.
        EXPECT_TRUE(user.MessageBoxes().empty());
        EXPECT_TRUE(user.FileDialogs().empty());
        EXPECT_EQ(Contents(fonts), before);
    }
    // The font folder is a host-wide setting, so the previous one is put back for the tests that
    // follow.
    HostSettings::SetFontFolder(previousFolder);
}

// Runs each way of closing with and without a captured glyph. The unselected outline keeps the
// drawing from being empty in both rounds.
TEST_F(ClosingEditor, ClosingFreesTheGlyphExactlyOnceAndNothingWithoutOne) {
    for (const bool withSelection : {true, false}) {
        Drawing().Clear();
        if (withSelection) Draw(Outline({2, 2}, {6, 9}), true);
        Draw(Outline({20, 20}, {30, 30}), false);
        for (const CloseWay& way : kCloseWays) {
            SCOPED_TRACE(testing::Message()
                         << way.name << (withSelection ? ", with a glyph" : ", without"));
            // Counted with the drawing already set up, so its entities belong to the baseline.
            // With a selection the count is one higher while the editor is open and must return to
            // the baseline; a leftover glyph would leave it one too high, a freed drawing entity
            // one too low.
            const long liveBefore = T3Entity::LiveCount();
            void* glyph = nullptr;
            CScriptedUser user;
            user.Checkpoint([&](CDialog& dialog) {
                // Kept beyond the editor's life as a bare address, to ask afterwards whether that
                // entity is still live.
                glyph = EditorOf(dialog).m_pEntChar;
                EXPECT_EQ(T3Entity::LiveCount(), liveBefore + (withSelection ? 1 : 0));
            });
            way.close(user);
            RunEditor(user);
            EXPECT_EQ(glyph != nullptr, withSelection);
            EXPECT_FALSE(glyph && T3Entity::IsLive(glyph)) << "the glyph outlived the editor";
            EXPECT_EQ(T3Entity::LiveCount(), liveBefore);
            // The drawing's own entities were not freed.
            for (std::size_t i = 0; i < Drawing().Count(); ++i)
                EXPECT_TRUE(T3Entity::IsLive(&Drawing().At(i)));
        }
    }
}

}  // namespace
