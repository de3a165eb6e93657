// "Save Kerning to file": the field's value for the two typed
// characters, stored by rebuilding the font file.
#include "fontfile/char_without_code.h"
#include "framework/msgbox.h"
#include "kerning/dlg_kern.h"
#include "kerning/kerning_codes.h"
#include "kerning/kerning_file.h"
#include "kerning/kerning_save_message.h"

void CDlgKern::OnSaveKerning() {
    UpdateData(TRUE);
    if (m_strTwoChars.IsEmpty()) return;
    const KerningPairChars chars = KerningPairCharsOf(m_strTwoChars);
    if (chars.count < 2) return;
    if (chars.firstCode == 0 || chars.secondCode == 0) {
        ReportCharWithoutCode();
        return;
    }
    const KerningSaveResult result =
        SaveKerningToFile(m_strFileName, chars.firstCode, chars.secondCode, m_fKerning);
    if (const auto message = KerningSaveMessage(result))
        AfxMessageBox(*message, MB_OK | MB_ICONEXCLAMATION);
}
