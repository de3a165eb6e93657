/*
 * Composes the messages for font files that could not be opened or written, each a localised
 * heading with a reason below it. A FileResult becomes an outcome first and then its text, while
 * the failed step decides which heading is used.
 */
#include "fontfile/font_write_failure.h"

#include <cerrno>

#include "format/zsf_file_outcome.h"
#include "host/qglobal.h"
#include "host/zsf_outcome_text.h"

CString FailedWriteText(const CString& reason) {
    CString text = QGlobal::gf_Str("ZYRFONT_WRITEFAILED", u"The font file could not be written:");
    // An empty reason adds no line break, so the heading then stands alone.
    if (!reason.IsEmpty()) text += CString(u"\n") + reason;
    return text;
}

CString FailedWriteText(const FileResult& result) {
    const CString reason = ZSF_OutcomeText(zsf::OutcomeOfFile(result));
    if (result.failedStep != FileResult::Step::SyncFolder) return FailedWriteText(reason);
    return NotFlushedText(reason);
}

CString NotFlushedText(const CString& reason) {
    return QGlobal::gf_Str("ZYRFONT_NOTFLUSHED",
                           u"The font file was written, but it may not have reached the disk "
                           u"yet:") +
           CString(u"\n") + reason;
}

std::optional<CString> UnusableFontFileText(int openError) {
    // An open error carries no step, so one is assigned to each errno here; the reason text can
    // then come from the same outcome path as for failed writes.
    FileResult why;
    switch (openError) {
        case EACCES:
        case EPERM:
        case EROFS:
            why = FileResult{FileResult::Step::NotWritable, openError};
            break;
        case EINVAL:
        case EISDIR:
            why = FileResult{FileResult::Step::Inspect, openError};
            break;
        case ELOOP:
            why = FileResult{FileResult::Step::ResolvePath, openError};
            break;
        // ENOENT, for one, ends here, and OnUpdateFont then returns without a message.
        default:
            return std::nullopt;
    }
    return QGlobal::gf_Str("ZYRFONT_UNUSABLE", u"The font file cannot be used:") + CString(u"\n") +
           ZSF_OutcomeText(zsf::OutcomeOfFile(why));
}
