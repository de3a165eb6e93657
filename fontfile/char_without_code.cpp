/*
 * Shows a warning and returns nothing; refusing the character is up to the caller, as in SaveChar.
 */
#include "fontfile/char_without_code.h"

#include "framework/msgbox.h"
#include "host/qglobal.h"

void ReportCharWithoutCode() {
    AfxMessageBox(QGlobal::gf_Str("ZYRFONT_NOANSICHAR",
                                  u"This character has no form in the system's code page, "
                                  u"so it cannot be stored in the font file."),
                  MB_OK | MB_ICONWARNING);
}
