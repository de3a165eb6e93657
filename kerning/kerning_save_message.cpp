/*
 * Chooses between silence, a warning that a stored pair may not have reached the disk, and a
 * notice that nothing was stored. Each text ends with the outcome's own reason on a second line.
 */
#include "kerning/kerning_save_message.h"

#include "host/qglobal.h"
#include "host/zsf_outcome_text.h"

namespace {

CString NotStoredText(const CString& reason) {
    return QGlobal::gf_Str("KERNING_NOTSTORED",
                           u"The kerning was not stored; the font file is left as it was:") +
           CString(u"\n") + reason;
}

}  // namespace

std::optional<CString> KerningSaveMessage(const KerningSaveResult& result) {
    switch (result.outcome) {
        case KerningSaveOutcome::Stored:
        case KerningSaveOutcome::NotOpened:
        case KerningSaveOutcome::EmptyFile:
        case KerningSaveOutcome::NoTableEntry:
            return std::nullopt;
        case KerningSaveOutcome::NotFlushed:
            return QGlobal::gf_Str("KERNING_NOTFLUSHED",
                                   u"The kerning was stored, but the font file may not have "
                                   u"reached the disk yet:") +
                   CString(u"\n") + ZSF_OutcomeText(result.detail);
        // Covers read failures, refused rebuilds and failed writes, all of which leave the old
        // bytes in place.
        default:
            return NotStoredText(ZSF_OutcomeText(result.detail));
    }
}
