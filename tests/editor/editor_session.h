#pragma once
// Driving the glyph editor as the host does: the plug-in is loaded once per
// test suite, the test sets up the host drawing and its selection through the
// kernel, queues the user's actions and runs command 20 item 1. Checkpoints see
// the live editor; its members are read through the class's declaration (the
// plug-in keeps its code to itself, so only data is read, nothing is called).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <typeinfo>
#include <vector>

#include "editor/add_zs_font.h"
#include "framework/scripted/scripted_user.h"
#include "kernel/document.h"
#include "kernel/draw_context.h"
#include "kernel/entity.h"
#include "resources/glyph_editor_ids.h"
#include "resources/resource.h"
#include "tests/plugin/loaded_plugin.h"

// The editor behind the dialog that a checkpoint receives.
inline CAddZSFont& EditorOf(CDialog& dialog) {
    // The plug-in's type, recognised by its name: the type's identity lives in
    // the plug-in.
    EXPECT_STREQ(typeid(dialog).name(), "10CAddZSFont");
    EXPECT_EQ(dialog.GetTemplateId(), IDD_GLYPH_EDITOR);
    return static_cast<CAddZSFont&>(dialog);
}

// The preview's drawing context of a live editor.
inline DrawContext& PreviewDc(CAddZSFont& editor) {
    DrawContext* dc = editor.m_wndShowFont.GetDrawContext();
    EXPECT_NE(dc, nullptr);
    return *dc;
}

// A closed outline of the box lo-hi, as one curve.
inline std::vector<T3Curve> Outline(Pt2d lo, Pt2d hi) {
    return {T3Curve{0, {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}, {lo.x, lo.y}}}};
}

class EditorSession : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_plugin = new LoadedPlugin; }
    static void TearDownTestSuite() {
        delete s_plugin;
        s_plugin = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_plugin && s_plugin->Ready());
        Drawing().Clear();
    }
    void TearDown() override { Drawing().Clear(); }

    static EntityManager& Drawing() { return CurrentCommandManager().EntMgr(); }
    // Adds an entity of curves to the host drawing; returns its index.
    static std::size_t Draw(std::vector<T3Curve> curves, bool selected) {
        const std::size_t i = Drawing().Add(std::move(curves));
        Drawing().SetSelected(i, selected);
        return i;
    }

    // Opens the editor (command 20, item 1) and runs it with the user's actions
    // until it closes; the script must have been used up without error.
    static void RunEditor(CScriptedUser& user) {
        std::int32_t item = 1;
        PlugCmdRecord record{20, kUntouchedResult, &item};
        EXPECT_EQ(s_plugin->Call(&record), 0);
        EXPECT_EQ(record.nResult, kUntouchedResult);
        EXPECT_EQ(user.Error(), "");
        EXPECT_EQ(user.ActionsLeft(), 0u);
    }

    static inline LoadedPlugin* s_plugin = nullptr;
};
