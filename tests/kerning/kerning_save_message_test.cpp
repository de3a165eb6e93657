// What the user is told after a save: nothing where the save stored the pair
// or had nothing to store; the reason where it was refused or failed.
#include "kerning/kerning_save_message.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

KerningSaveResult ResultOf(KerningSaveOutcome outcome, FileResult write = {}) {
    KerningSaveResult result;
    result.outcome = outcome;
    result.write = write;
    return result;
}

TEST(KerningSaveMessage, OnlyRefusedAndFailedSavesSpeak) {
    const FileResult full{FileResult::Step::Write, EFBIG};
    const FileResult unflushed{FileResult::Step::SyncFolder, EIO};
    const struct {
        KerningSaveOutcome outcome;
        FileResult write;
        const char* starts;  // null: no message
    } cases[] = {
        {KerningSaveOutcome::Stored, {}, nullptr},
        {KerningSaveOutcome::NotOpened, {}, nullptr},
        {KerningSaveOutcome::EmptyFile, {}, nullptr},
        {KerningSaveOutcome::NoTableEntry, {}, nullptr},
        {KerningSaveOutcome::WriteFailed, full,
         "The kerning was not stored; the font file is left as it was:\n"},
        {KerningSaveOutcome::NotFlushed, unflushed,
         "The kerning was stored, but the font file may not have reached the disk yet:\n"},
        {KerningSaveOutcome::Damaged,
         {},
         "The kerning was not stored; the font file is left as it was:\nThe font file is damaged"},
        {KerningSaveOutcome::PairsFull,
         {},
         "The kerning was not stored; the font file is left as it was:\nThe right-hand character "
         "already has 65535"},
        {KerningSaveOutcome::NotFontFile,
         {},
         "The kerning was not stored; the font file is left as it was:\nThe file is not"},
        {KerningSaveOutcome::ReadFailed,
         {},
         "The kerning was not stored; the font file is left as it was:\nThe font file could not be "
         "read"},
        {KerningSaveOutcome::TooLarge,
         {},
         "The kerning was not stored; the font file is left as it was:\nThe font file would grow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        const auto message = KerningSaveMessage(ResultOf(c.outcome, c.write));
        if (!c.starts) {
            EXPECT_FALSE(message);
            continue;
        }
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->ToUtf8().starts_with(c.starts)) << message->ToUtf8();
    }
    // A failed write names its step and the system's reason.
    const auto fullMessage = KerningSaveMessage(ResultOf(KerningSaveOutcome::WriteFailed, full));
    ASSERT_TRUE(fullMessage);
    EXPECT_TRUE(fullMessage->ToUtf8().ends_with(full.Describe())) << fullMessage->ToUtf8();
}

}  // namespace
