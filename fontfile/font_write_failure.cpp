#include "fontfile/font_write_failure.h"

#include "format/zsf_file_outcome.h"
#include "host/qglobal.h"
#include "host/zsf_outcome_text.h"

CString FailedWriteText(const CString& reason) {
    CString text = QGlobal::gf_Str("ZYRFONT_WRITEFAILED", u"The font file could not be written:");
    if (!reason.IsEmpty()) text += CString(u"\n") + reason;
    return text;
}

CString FailedWriteText(const FileResult& result) {
    const CString reason = ZSF_OutcomeText(zsf::OutcomeOfFile(result));
    if (result.failedStep != FileResult::Step::SyncFolder) return FailedWriteText(reason);
    return QGlobal::gf_Str("ZYRFONT_NOTFLUSHED",
                           u"The font file was written, but it may not have reached the disk "
                           u"yet:") +
           CString(u"\n") + reason;
}
