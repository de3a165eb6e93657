#include "fontfile/font_write_failure.h"

#include "host/qglobal.h"

CString FailedWriteText(const CString& reason) {
    CString text = QGlobal::gf_Str("ZYRFONT_WRITEFAILED", u"The font file could not be written:");
    if (!reason.IsEmpty()) text += CString(u"\n") + reason;
    return text;
}

CString FailedWriteText(const FileResult& result) {
    return FailedWriteText(CString::FromUtf8(result.Describe()));
}
