/*
 * Keeps one process-wide pointer to the current module state and gives each state its own tables
 * of dialog templates and bitmaps. AFX_MAINTAIN_STATE2 switches the pointer and puts the previous
 * state back when its scope ends, so nested scopes unwind in reverse order. The pointer is never
 * null: the application's state stands in.
 */
#include "framework/modulestate.h"

namespace {

AFX_MODULE_STATE*& CurrentState() {
    static AFX_MODULE_STATE* current = AfxGetAppModuleState();
    return current;
}

}  // namespace

// Must not call CurrentState, whose first use builds the application's state through this
// constructor.
AFX_MODULE_STATE::AFX_MODULE_STATE(const char16_t* moduleName) : m_strModuleName(moduleName) {}

AFX_MODULE_STATE::~AFX_MODULE_STATE() {
    // A state that is still current must not be left dangling.
    if (CurrentState() == this) CurrentState() = AfxGetAppModuleState();
}

void AFX_MODULE_STATE::AddDialogTemplate(const AfxDialogTemplate& dialogTemplate) {
    // A second template with the same id replaces the first.
    m_dialogs[dialogTemplate.id] = &dialogTemplate;
}

const AfxDialogTemplate* AFX_MODULE_STATE::FindDialogTemplate(UINT id) const {
    const auto it = m_dialogs.find(id);
    return it == m_dialogs.end() ? nullptr : it->second;
}

void AFX_MODULE_STATE::AddBitmap(UINT id, AfxBitmapResource bitmap) {
    m_bitmaps[id] = bitmap;
}

const AfxBitmapResource* AFX_MODULE_STATE::FindBitmap(UINT id) const {
    const auto it = m_bitmaps.find(id);
    // Points into the map, so it stays valid while other ids are added.
    return it == m_bitmaps.end() ? nullptr : &it->second;
}

AFX_MODULE_STATE* AfxGetAppModuleState() {
    // Never destroyed: plug-ins may still refer to it while the process ends.
    static auto* state = new AFX_MODULE_STATE(u"");
    return state;
}

AFX_MODULE_STATE* AfxGetModuleState() {
    return CurrentState();
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state) {
    AFX_MODULE_STATE* previous = CurrentState();
    CurrentState() = state ? state : AfxGetAppModuleState();
    return previous;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state)
    : m_pPrevModuleState(AfxSetModuleState(state)) {}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    AfxSetModuleState(m_pPrevModuleState);
}
