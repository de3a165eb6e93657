// The user's text of every font file outcome, in English and in Chinese, with
// the outcome's details written into it.
#include <gtest/gtest.h>

#include <cerrno>
#include <set>

#include "host/zsf_outcome_text.h"
#include "kernel/host_settings.h"

namespace {

using zsf::OutcomeCode;

// One outcome with the exact text expected in each language. The outcome carries the details, such
// as an errno, an offset or a character code, that the text may have to show.
struct TextCase {
    zsf::Outcome outcome;
    const char16_t* english;
    const char16_t* chinese;
};

// Where Fail takes two numbers, the first is the file offset and the second the character code:
// RecordIncomplete with 4096 and 65 reads "code 65 ... (at offset 4096)". Many texts leave a
// detail out; TooManyChars carries 174 but does not show it. SystemFail carries an errno, which is
// put into words where the text table knows it. EXDEV shows the other case, where the bare number
// is written as "system error 18". The first row is a default outcome, which stands for success. A
// new outcome code needs a row here with both texts.
const TextCase kCases[] = {
    {{}, u"done", u"完成"},
    {zsf::SystemFail(OutcomeCode::CannotOpen, ENOENT),
     u"cannot open the file: no such file or folder", u"无法打开文件：文件或文件夹不存在"},
    {zsf::Fail(OutcomeCode::NotRegularFile), u"the path names no regular file",
     u"该路径不是普通文件"},
    {zsf::SystemFail(OutcomeCode::CannotRead, EIO), u"cannot read the file: input/output error",
     u"无法读取文件：输入/输出错误"},
    {zsf::SystemFail(OutcomeCode::CannotFollowLink, ELOOP),
     u"cannot follow the symbolic link: too many levels of symbolic links",
     u"无法解析符号链接：符号链接层数过多"},
    {zsf::SystemFail(OutcomeCode::CannotCreateTemp, EACCES),
     u"cannot create a temporary file in the folder: permission denied",
     u"无法在文件夹中创建临时文件：权限不足"},
    {zsf::SystemFail(OutcomeCode::CannotWrite, ENOSPC),
     u"cannot write the new content: no space left on the disk", u"无法写入新内容：磁盘空间不足"},
    {zsf::SystemFail(OutcomeCode::CannotFlush, EIO),
     u"cannot flush the new content to the disk: input/output error",
     u"无法将新内容写入磁盘：输入/输出错误"},
    {zsf::SystemFail(OutcomeCode::CannotReplace, EXDEV),
     u"cannot replace the file with the new content: system error 18",
     u"无法用新内容替换文件：系统错误 18"},
    {zsf::SystemFail(OutcomeCode::FolderNotFlushed, EIO),
     u"the folder could not be flushed: input/output error", u"无法刷新文件夹：输入/输出错误"},
    {zsf::SystemFail(OutcomeCode::NotWritable, EACCES),
     u"the file may not be written: permission denied", u"不允许写入该文件：权限不足"},
    {zsf::SystemFail(OutcomeCode::SaveInProgress, EWOULDBLOCK),
     u"another program is still saving the file; try again later",
     u"另一个程序仍在保存该文件，请稍后重试"},
    {zsf::SystemFail(OutcomeCode::CannotWriteJournal, ENOSPC),
     u"cannot write the journal beside the file: no space left on the disk",
     u"无法在文件旁写入日志：磁盘空间不足"},
    {zsf::SystemFail(OutcomeCode::CannotWriteInPlace, EIO),
     u"cannot write the new content into the file, which keeps its old content: input/output "
     u"error",
     u"无法将新内容写入文件，文件保留原内容：输入/输出错误"},
    {zsf::Fail(OutcomeCode::EmptyFile), u"the file is empty", u"文件为空"},
    {zsf::Fail(OutcomeCode::TooShort), u"the file is shorter than a font header",
     u"文件比字体文件头还短"},
    {zsf::Fail(OutcomeCode::NoMagic), u"the file is not a font file", u"该文件不是字体文件"},
    {zsf::Fail(OutcomeCode::Version1, 150),
     u"the file is a font file of version 1.0, which must be upgraded first",
     u"该文件是1.0版本的字体文件，必须先转换"},
    {zsf::Fail(OutcomeCode::NotVersion2, 150), u"glyphs are stored only into version 2.0 files",
     u"只能向2.0版本的字体文件保存字符"},
    {zsf::Fail(OutcomeCode::NotVersion1, 150), u"the file is not a font file of version 1.0",
     u"该文件不是1.0版本的字体文件"},
    {zsf::Fail(OutcomeCode::TooManyChars, 174), u"the header names more than 65536 characters",
     u"文件头中的字符数超过65536"},
    {zsf::Fail(OutcomeCode::TableOutsideFile, 198),
     u"an offset table runs past the end of the file", u"偏移表超出文件末尾"},
    {zsf::Fail(OutcomeCode::TableOverlapsHeader, 178), u"an offset table overlaps the header",
     u"偏移表与文件头重叠"},
    {zsf::Fail(OutcomeCode::TablesOverlap, 290), u"the two offset tables overlap",
     u"两个偏移表互相重叠"},
    {zsf::Fail(OutcomeCode::RecordIncomplete, 4096, 65),
     u"a record of code 65 runs past the end of the file (at offset 4096)",
     u"编码 65 的记录超出文件末尾（偏移 4096）"},
    {zsf::Fail(OutcomeCode::RecordsOverlap, 307, 66),
     u"the record at offset 307 shares bytes with another part of the file",
     u"偏移 307 处的记录与文件的其他部分重叠"},
    {zsf::Fail(OutcomeCode::ValueNotFinite, 311, 65),
     u"the value at offset 311 is not a finite number", u"偏移 311 处的数值不是有限数"},
    {zsf::Fail(OutcomeCode::WorkBudgetExceeded, 282),
     u"the file takes too much work to read (at offset 282)",
     u"读取该文件所需的工作量过大（偏移 282）"},
    {zsf::Fail(OutcomeCode::NoFontRead), u"no font file was read", u"尚未读取字体文件"},
    {zsf::Fail(OutcomeCode::NoGlyph, 0, 65), u"there is no glyph to store",
     u"没有要保存的字符图形"},
    {zsf::Fail(OutcomeCode::GlyphNotStorable, 0, 54992),
     u"the glyph of code 54992 has too many curves or points, or a value that is no number",
     u"编码 54992 的字符图形曲线或点过多，或含有非数值"},
    {zsf::Fail(OutcomeCode::DuplicateCode, 0, 7), u"code 7 is given twice", u"编码 7 出现了两次"},
    {zsf::Fail(OutcomeCode::DuplicatePair, 0, 86),
     u"the kerning pairs of code 86 name one character twice",
     u"编码 86 的字距对重复指定了同一个字符"},
    {zsf::Fail(OutcomeCode::PairsFull, 327, 86),
     u"code 86 already has 65535 kerning pairs, the most a character can hold",
     u"编码 86 已有65535个字距对，已达上限"},
    {zsf::Fail(OutcomeCode::NoTableEntry, 0, 3), u"code 3 has no entry in the font's tables",
     u"编码 3 在字体表中没有条目"},
    {zsf::Fail(OutcomeCode::TooLarge, 0, 65535),
     u"the font file would grow beyond the size its offsets can address",
     u"字体文件将超出其偏移量所能寻址的大小"},
};

// Looks for the unaccented letters a to z in either case. Digits and punctuation do not count, so
// a Chinese text may still contain "1.0", "65536" or an offset.
bool HasLatinLetter(const CString& text) {
    for (char16_t c : text.str())
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return true;
    return false;
}

// The language belongs to the whole process, not to one test. TearDown puts the default back even
// after a failed assertion, so a later test that expects English does not find Chinese.
class OutcomeText : public ::testing::Test {
  protected:
    void TearDown() override { HostSettings::SetLanguage(HostSettings::kDefaultLanguage); }
};

// Works in two passes: first the table is checked for completeness against the list of all codes,
// then each row is compared in both languages.
TEST_F(OutcomeText, EveryOutcomeHasItsTextInEnglishAndChinese) {
    std::set<OutcomeCode> covered;
    for (const TextCase& c : kCases) covered.insert(c.outcome.code);
    // Collecting the codes in a set lets several rows share one code. A code that is listed in
    // kAllOutcomeCodes but has no row fails here by name, instead of going untested.
    for (const OutcomeCode code : zsf::kAllOutcomeCodes)
        EXPECT_TRUE(covered.contains(code)) << zsf::NameOf(code) << " has no row";

    for (const char* language : {"en", "zh_CN"}) {
        // This must stop the test: if the language were not switched, the comparisons below would
        // run against the texts of the wrong language and report a failure for row after row.
        ASSERT_TRUE(HostSettings::SetLanguage(language));
        for (const TextCase& c : kCases) {
            SCOPED_TRACE(std::string(language) + " " + zsf::NameOf(c.outcome.code));
            const CString text = ZSF_OutcomeText(c.outcome);
            // One side is made a std::string because comparing two const char pointers would
            // compare addresses, not the letters.
            if (language == std::string("en")) {
                EXPECT_EQ(text, CString(c.english));
            } else {
                EXPECT_EQ(text, CString(c.chinese));
                // The comparison above only shows that the text equals the row. This check also
                // fails if English words stand in both the row and the program's Chinese text, and
                // it prints the text as UTF-8 so that it can be read.
                EXPECT_FALSE(HasLatinLetter(text)) << text.ToUtf8();
            }
        }
    }
}

// Fail is called here with the code alone, so the details keep their defaults. A missing character
// code is written as "?" and a missing errno as "cause unknown"; the latter is checked in Chinese
// too, since each language needs its own words for it.
TEST_F(OutcomeText, AnOutcomeWithoutItsDetailsStillReads) {
    // No character code and no errno: neither shows as a number it is not.
    EXPECT_EQ(ZSF_OutcomeText(zsf::Fail(OutcomeCode::DuplicateCode)),
              CString(u"code ? is given twice"));
    EXPECT_EQ(ZSF_OutcomeText(zsf::Fail(OutcomeCode::CannotRead)),
              CString(u"cannot read the file: cause unknown"));
    // Until this point the test depends on the default language being English, which the fixture
    // restores after each of its tests.
    ASSERT_TRUE(HostSettings::SetLanguage("zh_CN"));
    EXPECT_EQ(ZSF_OutcomeText(zsf::Fail(OutcomeCode::CannotRead)),
              CString(u"无法读取文件：原因不明"));
}

}  // namespace
