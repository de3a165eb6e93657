#include "kerning/kerning_save_message.h"

#include "host/qglobal.h"

namespace {

const char16_t* ReasonOf(const KerningSaveResult& result) {
    switch (result.outcome) {
        case KerningSaveOutcome::ReadFailed:
            return u"The font file could not be read whole.";
        case KerningSaveOutcome::NotFontFile:
            return u"The file is not a font file of version 2.0.";
        case KerningSaveOutcome::Damaged:
            return u"The font file is damaged: its tables or records reach beyond its end or "
                   u"overlap.";
        case KerningSaveOutcome::TooLarge:
            return u"The font file would grow beyond the size its offsets can address.";
        case KerningSaveOutcome::PairsFull:
            return u"The right-hand character already has 65535 kerning pairs, the most a "
                   u"character can hold.";
        default:
            return nullptr;
    }
}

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
                   CString(u"\n") + CString::FromUtf8(result.write.Describe());
        case KerningSaveOutcome::WriteFailed:
            return NotStoredText(CString::FromUtf8(result.write.Describe()));
        default:
            return NotStoredText(CString(ReasonOf(result)));
    }
}
