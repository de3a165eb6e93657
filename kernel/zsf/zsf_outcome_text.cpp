// ZSF_OutcomeText: the texts of font file outcomes from the host's language
// table, with English defaults for a table that lacks them.
#include "host/zsf_outcome_text.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/qglobal.h"

namespace {

// One row of the table that ZSF_OutcomeText searches by code. A code may stand in one row only,
// because the search runs to the end and a second row would win over the first.
struct OutcomeText {
    zsf::OutcomeCode code;
    const char* key;
    // Braced names are filled in after the lookup, so a translation can move, repeat or drop them
    // and still work.
    const char16_t* english;
};

using zsf::OutcomeCode;

// {offset}, {code} and {error} stand for the outcome's details.
constexpr OutcomeText kTexts[] = {
    {OutcomeCode::Ok, "ZSF_OK", u"done"},
    {OutcomeCode::CannotOpen, "ZSF_CANNOT_OPEN", u"cannot open the file: {error}"},
    {OutcomeCode::NotRegularFile, "ZSF_NOT_REGULAR_FILE", u"the path names no regular file"},
    {OutcomeCode::CannotRead, "ZSF_CANNOT_READ", u"cannot read the file: {error}"},
    {OutcomeCode::CannotFollowLink, "ZSF_CANNOT_FOLLOW_LINK",
     u"cannot follow the symbolic link: {error}"},
    {OutcomeCode::CannotCreateTemp, "ZSF_CANNOT_CREATE_TEMP",
     u"cannot create a temporary file in the folder: {error}"},
    {OutcomeCode::CannotWrite, "ZSF_CANNOT_WRITE", u"cannot write the new content: {error}"},
    {OutcomeCode::CannotFlush, "ZSF_CANNOT_FLUSH",
     u"cannot flush the new content to the disk: {error}"},
    {OutcomeCode::CannotReplace, "ZSF_CANNOT_REPLACE",
     u"cannot replace the file with the new content: {error}"},
    {OutcomeCode::FolderNotFlushed, "ZSF_FOLDER_NOT_FLUSHED",
     u"the folder could not be flushed: {error}"},
    {OutcomeCode::NotWritable, "ZSF_NOT_WRITABLE", u"the file may not be written: {error}"},
    {OutcomeCode::SaveInProgress, "ZSF_SAVE_IN_PROGRESS",
     u"another program is still saving the file; try again later"},
    {OutcomeCode::CannotWriteJournal, "ZSF_CANNOT_WRITE_JOURNAL",
     u"cannot write the journal beside the file: {error}"},
    {OutcomeCode::CannotWriteInPlace, "ZSF_CANNOT_WRITE_IN_PLACE",
     u"cannot write the new content into the file, which keeps its old content: {error}"},
    {OutcomeCode::EmptyFile, "ZSF_EMPTY_FILE", u"the file is empty"},
    {OutcomeCode::TooShort, "ZSF_TOO_SHORT", u"the file is shorter than a font header"},
    {OutcomeCode::NoMagic, "ZSF_NO_MAGIC", u"the file is not a font file"},
    {OutcomeCode::Version1, "ZSF_VERSION1",
     u"the file is a font file of version 1.0, which must be upgraded first"},
    {OutcomeCode::NotVersion2, "ZSF_NOT_VERSION2",
     u"glyphs are stored only into version 2.0 files"},
    {OutcomeCode::NotVersion1, "ZSF_NOT_VERSION1", u"the file is not a font file of version 1.0"},
    {OutcomeCode::TooManyChars, "ZSF_TOO_MANY_CHARS",
     u"the header names more than 65536 characters"},
    {OutcomeCode::TableOutsideFile, "ZSF_TABLE_OUTSIDE_FILE",
     u"an offset table runs past the end of the file"},
    {OutcomeCode::TableOverlapsHeader, "ZSF_TABLE_OVERLAPS_HEADER",
     u"an offset table overlaps the header"},
    {OutcomeCode::TablesOverlap, "ZSF_TABLES_OVERLAP", u"the two offset tables overlap"},
    {OutcomeCode::RecordIncomplete, "ZSF_RECORD_INCOMPLETE",
     u"a record of code {code} runs past the end of the file (at offset {offset})"},
    {OutcomeCode::RecordsOverlap, "ZSF_RECORDS_OVERLAP",
     u"the record at offset {offset} shares bytes with another part of the file"},
    {OutcomeCode::ValueNotFinite, "ZSF_VALUE_NOT_FINITE",
     u"the value at offset {offset} is not a finite number"},
    {OutcomeCode::WorkBudgetExceeded, "ZSF_WORK_BUDGET_EXCEEDED",
     u"the file takes too much work to read (at offset {offset})"},
    {OutcomeCode::NoFontRead, "ZSF_NO_FONT_READ", u"no font file was read"},
    {OutcomeCode::NoGlyph, "ZSF_NO_GLYPH", u"there is no glyph to store"},
    {OutcomeCode::GlyphNotStorable, "ZSF_GLYPH_NOT_STORABLE",
     u"the glyph of code {code} has too many curves or points, or a value that is no number"},
    {OutcomeCode::DuplicateCode, "ZSF_DUPLICATE_CODE", u"code {code} is given twice"},
    {OutcomeCode::DuplicatePair, "ZSF_DUPLICATE_PAIR",
     u"the kerning pairs of code {code} name one character twice"},
    {OutcomeCode::PairsFull, "ZSF_PAIRS_FULL",
     u"code {code} already has 65535 kerning pairs, the most a character can hold"},
    {OutcomeCode::NoTableEntry, "ZSF_NO_TABLE_ENTRY",
     u"code {code} has no entry in the font's tables"},
    {OutcomeCode::TooLarge, "ZSF_TOO_LARGE",
     u"the font file would grow beyond the size its offsets can address"},
};

// One row per named system error, matched on the exact number. An error without a row still gets a
// text, so adding a row only replaces the bare number with words.
struct ErrnoText {
    int error;
    const char* key;
    const char16_t* english;
};

// The system errors a font file operation meets in practice; any other is
// named by its number.
constexpr ErrnoText kErrnoTexts[] = {
    {ENOENT, "ZSF_ERRNO_ENOENT", u"no such file or folder"},
    {EACCES, "ZSF_ERRNO_EACCES", u"permission denied"},
    {EPERM, "ZSF_ERRNO_EPERM", u"operation not permitted"},
    {EIO, "ZSF_ERRNO_EIO", u"input/output error"},
    {ENOSPC, "ZSF_ERRNO_ENOSPC", u"no space left on the disk"},
    {EDQUOT, "ZSF_ERRNO_EDQUOT", u"disk quota exceeded"},
    {EROFS, "ZSF_ERRNO_EROFS", u"read-only file system"},
    {EFBIG, "ZSF_ERRNO_EFBIG", u"file too large"},
    {EISDIR, "ZSF_ERRNO_EISDIR", u"is a folder"},
    {ENOTDIR, "ZSF_ERRNO_ENOTDIR", u"a part of the path is not a folder"},
    {ELOOP, "ZSF_ERRNO_ELOOP", u"too many levels of symbolic links"},
    {ENAMETOOLONG, "ZSF_ERRNO_ENAMETOOLONG", u"file name too long"},
    {EBUSY, "ZSF_ERRNO_EBUSY", u"the file is busy"},
    {ENOMEM, "ZSF_ERRNO_ENOMEM", u"not enough memory"},
    {EINVAL, "ZSF_ERRNO_EINVAL", u"invalid argument"},
};

// Replaces each occurrence of name in place, from left to right. name must not be empty: an empty
// one is found at every position and the loop would never end.
void ReplaceAll(std::u16string& text, std::u16string_view name, const std::u16string& value) {
    // The search goes on behind the inserted value, so a value that itself contains name is not
    // expanded again. In "code {code} is given twice" the name is found at 5; with the value 65
    // the next search starts at 7.
    for (std::size_t at = text.find(name); at != std::u16string::npos;
         at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
}

// The digits are plain ASCII, so widening each char to char16_t gives the right UTF-16 text
// without a conversion.
std::u16string Number(std::uint64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// Turns a system error number into words in three steps: 0 means that no cause is known, a listed
// number gets its own text, and the rest are shown by number.
std::u16string ErrorText(int error) {
    if (error == 0) return QGlobal::gf_Str("ZSF_ERRNO_NONE", u"cause unknown").str();
    for (const ErrnoText& text : kErrnoTexts)
        if (text.error == error) return QGlobal::gf_Str(text.key, text.english).str();
    std::u16string other = QGlobal::gf_Str("ZSF_ERRNO_OTHER", u"system error {errno}").str();
    // A negative number matches no row and ends up here. Its sign is dropped before the cast,
    // since -5 cast as it is would print as 18446744073709551611 instead of 5.
    ReplaceAll(other, u"{errno}", Number(static_cast<std::uint64_t>(error < 0 ? -error : error)));
    return other;
}

}  // namespace

// Looks up the sentence for the outcome's code, then fills its placeholders from the outcome's
// offset, charCode and error. A placeholder the sentence does not use is simply not found.
CString ZSF_OutcomeText(const zsf::Outcome& outcome) {
    // Stays as it is for a code without a row in kTexts, so a new OutcomeCode needs a row there to
    // be shown as more than a question mark.
    std::u16string text = u"?";
    for (const OutcomeText& entry : kTexts)
        if (entry.code == outcome.code) text = QGlobal::gf_Str(entry.key, entry.english).str();
    ReplaceAll(text, u"{offset}", Number(outcome.offset));
    // An outcome that concerns no single character carries kNoCharCode, whose number would mislead
    // the reader.
    ReplaceAll(text, u"{code}",
               outcome.charCode == zsf::kNoCharCode ? u"?" : Number(outcome.charCode));
    // Filled last, so that braces in the error text are not taken for {offset} or {code}. The test
    // spares the search for the error's text when the sentence has no place for it, as in the
    // English one for EmptyFile.
    if (text.find(u"{error}") != std::u16string::npos)
        ReplaceAll(text, u"{error}", ErrorText(outcome.error));
    return CString(std::move(text));
}
