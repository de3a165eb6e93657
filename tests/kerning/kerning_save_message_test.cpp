// What the user is told after a save: nothing where the save stored the pair
// or had nothing to store; the heading and the outcome's reason where it was
// refused or failed.
#include "kerning/kerning_save_message.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// Checks which save results produce a message and its exact text. A table pairs each outcome and
// its detail with the expected heading and reason; this helper packs the two into a save result,
// and the loop compares the message built from it. The outcome decides whether there is a message
// and under which heading, while the detail supplies the reason.
KerningSaveResult ResultOf(KerningSaveOutcome outcome, zsf::Outcome detail = {}) {
    KerningSaveResult result;
    result.outcome = outcome;
    result.detail = detail;
    return result;
}

TEST(KerningSaveMessage, OnlyRefusedAndFailedSavesSpeak) {
    using zsf::OutcomeCode;
    // Shared by the five outcomes that leave the file unchanged. NotFlushed has its own heading,
    // because there the pair was stored and this text would be false.
    const char* notStored = "The kerning was not stored; the font file is left as it was:\n";
    // A detail that holds an error does not make a message by itself: NotOpened, EmptyFile and
    // NoTableEntry carry one and stay silent. The numbers after a code are an offset and a
    // character code, as in 400 and 65, which appear in the text as "code 65" and "at offset 400".
    const struct {
        KerningSaveOutcome outcome;
        zsf::Outcome detail;
        const char* heading;  // null: no message
        const char* reason;
    } cases[] = {
        {KerningSaveOutcome::Stored, {}, nullptr, nullptr},
        {KerningSaveOutcome::NotOpened, zsf::SystemFail(OutcomeCode::CannotOpen, EACCES), nullptr,
         nullptr},
        {KerningSaveOutcome::EmptyFile, zsf::Fail(OutcomeCode::EmptyFile), nullptr, nullptr},
        {KerningSaveOutcome::NoTableEntry, zsf::Fail(OutcomeCode::NoTableEntry, 0, 86), nullptr,
         nullptr},
        {KerningSaveOutcome::WriteFailed, zsf::SystemFail(OutcomeCode::CannotWrite, EFBIG),
         notStored, "cannot write the new content: file too large"},
        {KerningSaveOutcome::NotFlushed, zsf::SystemFail(OutcomeCode::FolderNotFlushed, EIO),
         "The kerning was stored, but the font file may not have reached the disk yet:\n",
         "the folder could not be flushed: input/output error"},
        {KerningSaveOutcome::Damaged, zsf::Fail(OutcomeCode::RecordIncomplete, 400, 65), notStored,
         "a record of code 65 runs past the end of the file (at offset 400)"},
        {KerningSaveOutcome::PairsFull, zsf::Fail(OutcomeCode::PairsFull, 327, 86), notStored,
         "code 86 already has 65535 kerning pairs, the most a character can hold"},
        {KerningSaveOutcome::NotFontFile, zsf::Fail(OutcomeCode::Version1, 150), notStored,
         "the file is a font file of version 1.0, which must be upgraded first"},
        {KerningSaveOutcome::ReadFailed, zsf::SystemFail(OutcomeCode::CannotRead, EIO), notStored,
         "cannot read the file: input/output error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zsf::NameOf(c.detail.code));
        const auto message = KerningSaveMessage(ResultOf(c.outcome, c.detail));
        if (!c.heading) {
            EXPECT_FALSE(message);
            continue;
        }
        // Stops the test here if there is no message, since the next line dereferences it.
        ASSERT_TRUE(message);
        EXPECT_EQ(message->ToUtf8(), std::string(c.heading) + c.reason);
    }
}

}  // namespace
