#pragma once
// The result of every read, check and write of a font file: what happened, as
// a code, with the details that say where (the file offset of the bytes at
// fault, the character code) and why (the errno of a failed system call).
// No text is made here: the layer that shows an outcome to the user makes it
// from the host's language table.
#include <cstdint>

namespace zsf {

enum class OutcomeCode : std::uint8_t {
    Ok,

    // The file system refused; error holds the errno.
    CannotOpen,        // open failed (missing, no permission ...)
    NotRegularFile,    // a folder, a FIFO, a device
    CannotRead,        // a read failed or came back short
    CannotFollowLink,  // a symbolic link could not be resolved
    CannotCreateTemp,  // the temporary file of a replace could not be made
    CannotWrite,       // writing the new content failed (full disk, file too large ...)
    CannotFlush,       // flushing the new content failed
    CannotReplace,     // renaming the new content over the file failed
    FolderNotFlushed,  // the new content is in place, but its folder was not flushed
    NotWritable,       // the process may not write the file (its own permission, not the folder's)
    SaveInProgress,    // another process's save of the file did not end in time
    CannotWriteJournal,  // the journal of an in-place write could not be written or removed
    CannotWriteInPlace,  // writing the file in place failed; its old content was put back

    // Not a font file at all.
    EmptyFile,  // zero bytes
    TooShort,   // fewer bytes than a header
    NoMagic,    // the first 16 bytes are not the magic and its NUL

    // A font file of a version the operation does not take.
    Version1,     // the 1.0 layout is read only by the upgrade
    NotVersion2,  // glyphs are stored only into version 2.0 (512) files
    NotVersion1,  // only a version 1.0 file can be upgraded

    // Damage; offset names the bytes at fault.
    TooManyChars,         // nCharCount above 65536
    TableOutsideFile,     // an offset table runs past the end of the file
    TableOverlapsHeader,  // an offset table starts inside the header
    TablesOverlap,        // the two offset tables share bytes
    RecordIncomplete,     // a record runs past the end of the file (charCode names it)
    RecordsOverlap,       // a record shares bytes with the header, a table or another record
    ValueNotFinite,       // a coordinate, bearing or kerning that is no finite number
    WorkBudgetExceeded,   // the walk took more steps than its budget allows

    // Refused writes; charCode names the character where it matters.
    NoFontRead,        // the reader holds no font
    NoGlyph,           // no glyph was given
    GlyphNotStorable,  // more than 65535 curves or points, or a value that is no finite number
    DuplicateCode,     // two glyphs of one new font have the same code
    DuplicatePair,     // two kerning pairs of one character name the same left-hand character
    PairsFull,         // the character already holds 65535 kerning pairs
    NoTableEntry,      // the code is not below nCharCount: nothing to write
    TooLarge,          // the new content would need offsets beyond 32 bits
};

// What kind of failure a code is, for callers that act by kind (exit codes,
// whether to say anything at all).
enum class OutcomeKind : std::uint8_t {
    Ok,
    Io,        // the file system refused: the file may be sound
    NotAFont,  // the bytes are no font file
    Version,   // a font file of a version the operation does not take
    Damaged,   // a font file whose structure is unsound
    Refused,   // the request cannot be carried out on a sound file
};
OutcomeKind KindOf(OutcomeCode code);

// A stable lower-case name of the code ("cannot-read"), for logs and tests.
const char* NameOf(OutcomeCode code);

inline constexpr std::uint32_t kNoCharCode = 0xFFFFFFFF;

struct Outcome {
    OutcomeCode code = OutcomeCode::Ok;
    std::uint64_t offset = 0;              // file offset of the bytes at fault, 0 when none
    std::uint32_t charCode = kNoCharCode;  // the character concerned, when there is one
    int error = 0;                         // errno of the failed system call, 0 when none

    bool ok() const { return code == OutcomeCode::Ok; }
    explicit operator bool() const { return ok(); }
    OutcomeKind Kind() const { return KindOf(code); }
    bool operator==(const Outcome&) const = default;
};

inline Outcome Fail(OutcomeCode code, std::uint64_t offset = 0,
                    std::uint32_t charCode = kNoCharCode) {
    return Outcome{code, offset, charCode, 0};
}
inline Outcome SystemFail(OutcomeCode code, int error) {
    return Outcome{code, 0, kNoCharCode, error};
}

// True when the new content of a write is in place: success, or only the
// folder flush failed.
inline bool ContentInPlace(const Outcome& outcome) {
    return outcome.ok() || outcome.code == OutcomeCode::FolderNotFlushed;
}

// Every code, in declaration order, for tables that must cover them all.
inline constexpr OutcomeCode kAllOutcomeCodes[] = {
    OutcomeCode::Ok,
    OutcomeCode::CannotOpen,
    OutcomeCode::NotRegularFile,
    OutcomeCode::CannotRead,
    OutcomeCode::CannotFollowLink,
    OutcomeCode::CannotCreateTemp,
    OutcomeCode::CannotWrite,
    OutcomeCode::CannotFlush,
    OutcomeCode::CannotReplace,
    OutcomeCode::FolderNotFlushed,
    OutcomeCode::NotWritable,
    OutcomeCode::SaveInProgress,
    OutcomeCode::CannotWriteJournal,
    OutcomeCode::CannotWriteInPlace,
    OutcomeCode::EmptyFile,
    OutcomeCode::TooShort,
    OutcomeCode::NoMagic,
    OutcomeCode::Version1,
    OutcomeCode::NotVersion2,
    OutcomeCode::NotVersion1,
    OutcomeCode::TooManyChars,
    OutcomeCode::TableOutsideFile,
    OutcomeCode::TableOverlapsHeader,
    OutcomeCode::TablesOverlap,
    OutcomeCode::RecordIncomplete,
    OutcomeCode::RecordsOverlap,
    OutcomeCode::ValueNotFinite,
    OutcomeCode::WorkBudgetExceeded,
    OutcomeCode::NoFontRead,
    OutcomeCode::NoGlyph,
    OutcomeCode::GlyphNotStorable,
    OutcomeCode::DuplicateCode,
    OutcomeCode::DuplicatePair,
    OutcomeCode::PairsFull,
    OutcomeCode::NoTableEntry,
    OutcomeCode::TooLarge,
};

}  // namespace zsf
