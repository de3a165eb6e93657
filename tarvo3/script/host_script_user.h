#pragma once
// The scripted user of host scripts: it knows which message box waits for its
// answer, so that a script's expect-message can read it.
#include "framework/scripted/scripted_user.h"

class HostScriptUser : public CScriptedUser {
  public:
    // The text of the message box that waits for an answer; null when none does.
    const CString* PendingMessage() const { return m_pendingMessage; }

    int ShowMessageBox(const CString& text, const CString& caption, UINT type) override;

  private:
    const CString* m_pendingMessage = nullptr;
};
