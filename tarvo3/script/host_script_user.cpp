/*
 * Remembers the waiting message box's text, borrowed only during the call; nested boxes restore
 * the outer one afterwards.
 */
#include "tarvo3/script/host_script_user.h"

int HostScriptUser::ShowMessageBox(const CString& text, const CString& caption, UINT type) {
    const CString* outer = m_pendingMessage;  // a box shown while another waits
    m_pendingMessage = &text;
    const int answer = CScriptedUser::ShowMessageBox(text, caption, type);
    m_pendingMessage = outer;
    return answer;
}
