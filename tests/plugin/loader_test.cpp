// Tarvo3PlugMain as the host drives it.
#include <cstring>
#include <functional>
#include <memory>

#include "framework/dialog.h"
#include "framework/modulestate.h"
#include "framework/scripted/scripted_user.h"
#include "framework/winapp.h"
#include "resources/glyph_editor_ids.h"
#include "resources/resource.h"
#include "tests/plugin/loaded_plugin.h"

namespace {

// Drives the built plug-in through its single entry with command records, as a host would. The
// library is loaded once for the whole suite and shared by the tests. A test fills the result and
// any data block with a known pattern, makes the call, and then checks the status, the result and
// the bytes that should be untouched; status 0 means handled and 1 not handled. Tests that open
// the editor must queue the scripted user's actions before the call, because it returns after the
// dialog has closed.
class PluginEntry : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { plugin = new LoadedPlugin; }
    static void TearDownTestSuite() {
        delete plugin;
        plugin = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test calls through a null
    // entry.
    void SetUp() override { ASSERT_TRUE(plugin->Ready()); }

    // The result works both ways: its value on entry goes into the record and the record's value
    // afterwards comes back. Without one the record starts with the untouched pattern and its
    // final value is dropped.
    static int Call(std::int32_t command, void* data, std::int32_t* result = nullptr) {
        PlugCmdRecord record{command, result ? *result : kUntouchedResult, data};
        const int status = plugin->Call(&record);
        if (result) *result = record.nResult;
        return status;
    }

    static LoadedPlugin* plugin;
};
LoadedPlugin* PluginEntry::plugin = nullptr;

TEST_F(PluginEntry, NullRecordIsNotHandled) {
    // Bypasses the helper, which would wrap the call in a record of its own.
    EXPECT_EQ(plugin->Call(nullptr), 1);
}

TEST_F(PluginEntry, UnknownCodesAreNotHandledAndTouchNothing) {
    // Besides unused small numbers, the negative and extreme values would expose a dispatcher that
    // uses the code as an index without a range check.
    const std::int32_t codes[] = {0, 3, 10, 13, 19, 22, -1, INT32_MIN, INT32_MAX};
    for (std::int32_t code : codes) {
        SCOPED_TRACE(code);
        unsigned char block[64];
        std::memset(block, kPoison, sizeof block);
        std::int32_t result = kUntouchedResult;
        EXPECT_EQ(Call(code, block, &result), 1);
        EXPECT_EQ(result, kUntouchedResult);
        for (unsigned char b : block) ASSERT_EQ(b, kPoison);
    }
}

TEST_F(PluginEntry, NumberIs300WhateverDataHolds) {
    // Address 0x1 cannot be read, so an entry that looked at the data for this command would crash
    // here.
    for (void* data : {static_cast<void*>(nullptr), reinterpret_cast<void*>(0x1)}) {
        std::int32_t result = kUntouchedResult;
        EXPECT_EQ(Call(kPlugCmdNumber, data, &result), 0);
        EXPECT_EQ(result, 300);
    }
}

TEST_F(PluginEntry, ItemAvailabilityIsOneOnlyForItemOne) {
    struct Case {
        std::int32_t item;
        std::int32_t available;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}, Case{2, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.item);
        std::int32_t item = c.item;
        std::int32_t result = kUntouchedResult;
        EXPECT_EQ(Call(kPlugCmdItemAvailable, &item, &result), 0);
        EXPECT_EQ(result, c.available);
        // The item number is input; it is passed by pointer and must come back unchanged.
        EXPECT_EQ(item, c.item);
    }
}

TEST_F(PluginEntry, IdleCommandIsHandledAndChangesNothing) {
    std::int32_t result = kUntouchedResult;
    EXPECT_EQ(Call(kPlugCmdIdle, nullptr, &result), 0);
    EXPECT_EQ(result, kUntouchedResult);
}

TEST_F(PluginEntry, NameIsCopiedWithItsNulOnly) {
    char16_t buffer[kPlugNameCapacity];
    std::memset(buffer, kPoison, sizeof buffer);
    std::int32_t result = kUntouchedResult;
    EXPECT_EQ(Call(kPlugCmdName, buffer, &result), 0);
    EXPECT_EQ(std::u16string(buffer), u"ZyrFont plug");
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    // The name has 12 characters, so with its NUL it takes 26 bytes. Everything from byte 26 on
    // must keep the pattern, which rules out clearing or padding the rest of the buffer.
    for (size_t i = sizeof(u"ZyrFont plug"); i < sizeof buffer; ++i) ASSERT_EQ(bytes[i], kPoison);
    EXPECT_EQ(result, kUntouchedResult);
}

TEST_F(PluginEntry, MenuWritesOnlyItsNumbersAndTexts) {
    // The 64 bytes behind the block are a guard area, so that a write past its end shows up in the
    // comparison.
    auto block = std::make_unique<unsigned char[]>(sizeof(PlugMenuBlock) + 64);
    std::memset(block.get(), kPoison, sizeof(PlugMenuBlock) + 64);
    auto expected = std::make_unique<unsigned char[]>(sizeof(PlugMenuBlock) + 64);
    std::memcpy(expected.get(), block.get(), sizeof(PlugMenuBlock) + 64);
    // The expected image is the pattern with four pieces laid over it: the number 1 at offsets 0
    // and 4, and a text with its NUL at 84 and at 4084. Plain offsets are used instead of the
    // struct's members, so a shifted field fails the test.
    const std::int32_t one = 1;
    std::memcpy(expected.get() + 0, &one, 4);
    std::memcpy(expected.get() + 4, &one, 4);
    std::memcpy(expected.get() + 84, u"Zsf font", sizeof(u"Zsf font"));
    std::memcpy(expected.get() + 4084, u"&Modify", sizeof(u"&Modify"));

    std::int32_t result = kUntouchedResult;
    EXPECT_EQ(Call(kPlugCmdMenu, block.get(), &result), 0);
    for (size_t i = 0; i < sizeof(PlugMenuBlock) + 64; ++i) {
        ASSERT_EQ(block[i], expected[i]) << "byte " << i;
    }
    EXPECT_EQ(result, kUntouchedResult);
}

TEST_F(PluginEntry, RunningAnotherItemShowsNothing) {
    CScriptedUser user;  // no actions: any dialog or box would fail it
    // Other item numbers still count as handled, with status 0, although nothing is run.
    for (std::int32_t item : {2, 0, -1}) {
        SCOPED_TRACE(item);
        std::int32_t result = kUntouchedResult;
        EXPECT_EQ(Call(kPlugCmdRunItem, &item, &result), 0);
        EXPECT_EQ(result, kUntouchedResult);
    }
    EXPECT_EQ(user.Error(), "");
    EXPECT_EQ(user.ActionsUsed(), 0u);
    EXPECT_TRUE(user.MessageBoxes().empty());
    EXPECT_TRUE(afx::AllWindows().empty());
}

TEST_F(PluginEntry, ItemOneRunsTheEditorUntilTheUserClosesIt) {
    struct Case {
        const char* name;
        std::function<void(CScriptedUser&)> close;
    };
    const Case cases[] = {
        {"OK", [](CScriptedUser& u) { u.Click(IDOK); }},
        {"Cancel", [](CScriptedUser& u) { u.Click(IDCANCEL); }},
        {"Enter", [](CScriptedUser& u) { u.Enter(); }},
        {"Esc", [](CScriptedUser& u) { u.Escape(); }},
        {"close box", [](CScriptedUser& u) { u.CloseBox(); }},
    };
    // Taken before the first call, as the reference for both checks: a different state while the
    // editor is open, and this same one after the call.
    AFX_MODULE_STATE* const hostState = AfxGetModuleState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScriptedUser user;
        bool editorSeen = false;
        // Queued ahead of the closing action, so it runs while the editor is still open. A failed
        // ASSERT in here leaves just the lambda, and the closing action still follows.
        user.Checkpoint([&](CDialog& editor) {
            editorSeen = true;
            EXPECT_EQ(editor.GetTemplateId(), IDD_GLYPH_EDITOR);
            EXPECT_NE(editor.GetDlgItem(GlyphEditorIds::kPreview), nullptr);
            EXPECT_EQ(editor.GetOwner(), nullptr) << "opened with no parent window";
            // The plug-in's own module state, with its resources and application.
            AFX_MODULE_STATE* state = AfxGetModuleState();
            EXPECT_NE(state, hostState);
            EXPECT_NE(state->FindDialogTemplate(IDD_FONT_PROPERTIES), nullptr);
            ASSERT_NE(AfxGetApp(), nullptr);
            EXPECT_EQ(AfxGetApp()->m_pszAppName, u"zyrfont");
        });
        c.close(user);
        std::int32_t item = 1;
        std::int32_t result = kUntouchedResult;
        EXPECT_EQ(Call(kPlugCmdRunItem, &item, &result), 0);
        // Without this flag a checkpoint that was skipped would pass unnoticed, along with all the
        // checks inside it.
        EXPECT_TRUE(editorSeen);
        EXPECT_EQ(result, kUntouchedResult);
        EXPECT_EQ(user.Error(), "");
        EXPECT_EQ(user.ActionsLeft(), 0u);
        EXPECT_EQ(AfxGetModuleState(), hostState);  // restored on the way out
        // The editor's template must not be found in the host's state, which shows that the
        // plug-in's resources stay in its own.
        EXPECT_EQ(hostState->FindDialogTemplate(IDD_GLYPH_EDITOR), nullptr);
        EXPECT_TRUE(afx::AllWindows().empty());
    }
}

TEST_F(PluginEntry, EditorThatCannotRunStillReturnsZero) {
    // No backend at all: the dialog cannot run, and nothing reaches the host.
    ASSERT_EQ(AfxGetUserBackend(), nullptr);
    std::int32_t item = 1;
    EXPECT_EQ(Call(kPlugCmdRunItem, &item), 0);
    EXPECT_TRUE(afx::AllWindows().empty());
}

}  // namespace
