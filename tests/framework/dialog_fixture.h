#pragma once
// A modeless TestDialog with a scripted user installed, for tests that work on
// the dialog directly (message boxes take their answers from `user`).
#include <gtest/gtest.h>

#include "framework/scripted/scripted_user.h"
#include "tests/framework/test_dialog.h"

class DialogFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterTestTemplate();
        ASSERT_TRUE(dialog.Create(test_ids::kTemplate));
    }
    void TearDown() override { EXPECT_EQ(user.Error(), ""); }

    CString Text(int id) const { return dialog.GetDlgItem(id)->GetWindowTextW(); }
    void SetText(int id, const char16_t* text) {
        // Straight into the model, as if typed, without notifying anyone.
        dialog.GetDlgItem(id)->m_hWnd->text = CString(text);
    }

    CScriptedUser user;
    TestDialog dialog;
};
