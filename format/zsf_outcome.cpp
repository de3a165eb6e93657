/*
 * Maps an outcome code to the broad kind callers act on and to its fixed text name. Both mappings
 * are plain switches without a default branch, so a compiler that warns about unhandled
 * enumerators can point out a code added to the enum but not here. The return behind each switch
 * catches values that match no enumerator. Neither function keeps state, and they do not depend on
 * each other.
 */
#include "format/zsf_outcome.h"

namespace zsf {

// Outcome::Kind() forwards here, so moving a code to another group changes what every caller that
// acts by kind does with it.
OutcomeKind KindOf(OutcomeCode code) {
    switch (code) {
        case OutcomeCode::Ok:
            return OutcomeKind::Ok;
        case OutcomeCode::CannotOpen:
        case OutcomeCode::NotRegularFile:
        case OutcomeCode::CannotRead:
        case OutcomeCode::CannotFollowLink:
        case OutcomeCode::CannotCreateTemp:
        case OutcomeCode::CannotWrite:
        case OutcomeCode::CannotFlush:
        case OutcomeCode::CannotReplace:
        // This code counts as a file system failure although the new content is already in place.
        // A caller that must know whether the file was changed has to ask ContentInPlace, not the
        // kind.
        case OutcomeCode::FolderNotFlushed:
        case OutcomeCode::NotWritable:
        case OutcomeCode::SaveInProgress:
        case OutcomeCode::CannotWriteJournal:
        case OutcomeCode::CannotWriteInPlace:
            return OutcomeKind::Io;
        case OutcomeCode::EmptyFile:
        case OutcomeCode::TooShort:
        // BuildNewFont also returns this code, for a header it was handed, so the kind does not
        // prove that a file was read.
        case OutcomeCode::NoMagic:
            return OutcomeKind::NotAFont;
        case OutcomeCode::Version1:
        case OutcomeCode::NotVersion2:
        case OutcomeCode::NotVersion1:
            return OutcomeKind::Version;
        case OutcomeCode::TooManyChars:
        case OutcomeCode::TableOutsideFile:
        case OutcomeCode::TableOverlapsHeader:
        case OutcomeCode::TablesOverlap:
        case OutcomeCode::RecordIncomplete:
        case OutcomeCode::RecordsOverlap:
        case OutcomeCode::ValueNotFinite:
        // Running out of steps is treated like damage, so a caller cannot tell by kind whether a
        // fault was found or the walk was cut short; the code itself tells.
        case OutcomeCode::WorkBudgetExceeded:
            return OutcomeKind::Damaged;
        case OutcomeCode::NoFontRead:
        case OutcomeCode::NoGlyph:
        case OutcomeCode::GlyphNotStorable:
        case OutcomeCode::DuplicateCode:
        case OutcomeCode::DuplicatePair:
        case OutcomeCode::PairsFull:
        case OutcomeCode::NoTableEntry:
        case OutcomeCode::TooLarge:
            return OutcomeKind::Refused;
    }
    // The enum has a fixed byte type, so a cast can produce a value such as 200 that has no
    // enumerator. It is treated as damage, never as success.
    return OutcomeKind::Damaged;
}

// The result is a string literal: it lives as long as the program and must not be freed. Since
// logs and tests use these names, changing one affects whatever compares them.
const char* NameOf(OutcomeCode code) {
    switch (code) {
        case OutcomeCode::Ok:
            return "ok";
        case OutcomeCode::CannotOpen:
            return "cannot-open";
        case OutcomeCode::NotRegularFile:
            return "not-regular-file";
        case OutcomeCode::CannotRead:
            return "cannot-read";
        case OutcomeCode::CannotFollowLink:
            return "cannot-follow-link";
        case OutcomeCode::CannotCreateTemp:
            return "cannot-create-temp";
        case OutcomeCode::CannotWrite:
            return "cannot-write";
        case OutcomeCode::CannotFlush:
            return "cannot-flush";
        case OutcomeCode::CannotReplace:
            return "cannot-replace";
        case OutcomeCode::FolderNotFlushed:
            return "folder-not-flushed";
        case OutcomeCode::NotWritable:
            return "not-writable";
        case OutcomeCode::SaveInProgress:
            return "save-in-progress";
        case OutcomeCode::CannotWriteJournal:
            return "cannot-write-journal";
        case OutcomeCode::CannotWriteInPlace:
            return "cannot-write-in-place";
        case OutcomeCode::EmptyFile:
            return "empty-file";
        case OutcomeCode::TooShort:
            return "too-short";
        case OutcomeCode::NoMagic:
            return "no-magic";
        case OutcomeCode::Version1:
            return "version-1";
        case OutcomeCode::NotVersion2:
            return "not-version-2";
        case OutcomeCode::NotVersion1:
            return "not-version-1";
        case OutcomeCode::TooManyChars:
            return "too-many-chars";
        case OutcomeCode::TableOutsideFile:
            return "table-outside-file";
        case OutcomeCode::TableOverlapsHeader:
            return "table-overlaps-header";
        case OutcomeCode::TablesOverlap:
            return "tables-overlap";
        case OutcomeCode::RecordIncomplete:
            return "record-incomplete";
        case OutcomeCode::RecordsOverlap:
            return "records-overlap";
        case OutcomeCode::ValueNotFinite:
            return "value-not-finite";
        case OutcomeCode::WorkBudgetExceeded:
            return "work-budget-exceeded";
        case OutcomeCode::NoFontRead:
            return "no-font-read";
        case OutcomeCode::NoGlyph:
            return "no-glyph";
        case OutcomeCode::GlyphNotStorable:
            return "glyph-not-storable";
        case OutcomeCode::DuplicateCode:
            return "duplicate-code";
        case OutcomeCode::DuplicatePair:
            return "duplicate-pair";
        case OutcomeCode::PairsFull:
            return "pairs-full";
        case OutcomeCode::NoTableEntry:
            return "no-table-entry";
        case OutcomeCode::TooLarge:
            return "too-large";
    }
    // Reached only by a value without an enumerator, so a caller gets a printable string and never
    // a null pointer.
    return "unknown";
}

}  // namespace zsf
