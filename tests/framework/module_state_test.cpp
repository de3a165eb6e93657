// Module states: where templates are found, and AFX_MANAGE_STATE's restore.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/afxwin.h"
#include "framework/scripted/scripted_user.h"

namespace {

// Checks that AFX_MANAGE_STATE makes a module state current for one scope, and that template
// lookup and application registration follow the current state. RunWithState is the probe for the
// first part: it switches, reports the state it sees through `seen`, then returns or throws, so
// the caller can compare the state during and after both ways out. The other tests put the macro
// in a block of its own, because its effect ends with the block.
void RunWithState(AFX_MODULE_STATE* state, bool fail, AFX_MODULE_STATE** seen) {
    AFX_MANAGE_STATE(state);
    *seen = AfxGetModuleState();
    if (fail) throw std::runtime_error("handler failed");
}

TEST(ModuleState, ManageStateRestoresThePreviousStateOnReturnAndOnException) {
    AFX_MODULE_STATE plugin(u"plugin");
    AFX_MODULE_STATE* const before = AfxGetModuleState();
    AFX_MODULE_STATE* seen = nullptr;

    RunWithState(&plugin, false, &seen);
    EXPECT_EQ(seen, &plugin);
    EXPECT_EQ(AfxGetModuleState(), before);

    // Cleared so that the check after the throw cannot pass on the first call's value.
    seen = nullptr;
    EXPECT_THROW(RunWithState(&plugin, true, &seen), std::runtime_error);
    EXPECT_EQ(seen, &plugin);
    EXPECT_EQ(AfxGetModuleState(), before);
}

TEST(ModuleState, NestedScopesUnwindInOrder) {
    AFX_MODULE_STATE a(u"a"), b(u"b");
    AFX_MODULE_STATE* const before = AfxGetModuleState();
    {
        AFX_MANAGE_STATE(&a);
        {
            AFX_MANAGE_STATE(&b);
            EXPECT_EQ(AfxGetModuleState(), &b);
        }
        // Leaving the inner block goes back to the state it replaced, not to the one before both.
        EXPECT_EQ(AfxGetModuleState(), &a);
    }
    EXPECT_EQ(AfxGetModuleState(), before);
}

constexpr AfxControlTemplate kOnlyOk[] = {
    {IDOK, AfxControlKind::DefPushButton, 0, 0, 50, 14, WS_TABSTOP, u"OK"}};
constexpr AfxDialogTemplate kPluginTemplate = {
    4711, WS_POPUP | WS_CAPTION, 60, 20, u"Plug-in dialog", u"宋体", 9, 0, kOnlyOk};

TEST(ModuleState, DialogTemplatesAreLookedUpInTheCurrentModuleOnly) {
    AFX_MODULE_STATE plugin(u"plugin");
    plugin.AddDialogTemplate(kPluginTemplate);
    CScriptedUser user;
    // One click for two dialogs: the outside one has to fail without taking it, or the inside one
    // would run dry.
    user.Click(IDOK);

    CDialog outside(4711);
    EXPECT_EQ(outside.DoModal(), -1);  // the host's resources do not have it
    {
        AFX_MANAGE_STATE(&plugin);
        CDialog inside(4711);
        EXPECT_EQ(inside.DoModal(), IDOK);
    }
    EXPECT_EQ(user.Error(), "");
    EXPECT_EQ(AfxGetAppModuleState()->FindDialogTemplate(4711), nullptr);
}

TEST(ModuleState, ApplicationRegistersWithTheStateCurrentAtConstruction) {
    AFX_MODULE_STATE plugin(u"plugin");
    {
        AFX_MANAGE_STATE(&plugin);
        // Destroyed before the macro's guard, since locals go in reverse order, so the app leaves
        // while `plugin` is still current. The null check after the block shows that it took its
        // pointer with it.
        CWinApp app;
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(app.m_pszAppName, u"plugin");  // no name given: the module's
        EXPECT_EQ(app.m_dwRestartManagerSupportFlags, 0u);
        EXPECT_EQ(app.m_nAutosaveInterval, 5000);
    }
    EXPECT_EQ(plugin.m_pCurrentWinApp, nullptr);
}

}  // namespace
