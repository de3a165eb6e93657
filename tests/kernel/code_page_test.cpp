/*
 * Checks the conversions between UTF-16 text and the bytes of the current ANSI code page, in both
 * directions and with bad arguments. A typed character passes through three steps: its text is
 * copied into units, the first unit becomes one or two bytes, and these bytes are joined into one
 * character code. The code page is state shared by the whole process, and the expected bytes hold
 * for 936. A test that switches it must therefore set it back before the next one runs.
 */
#include "kernel/code_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "host/qglobal.h"

namespace {

// One typed character through the conversions, as the editor turns it into a
// character code.
struct ConversionCase {
    const char* name;
    std::u16string text;
    int units;                  // gf_AsciiToDoubleByte's result
    char16_t first;             // its first unit
    int ansiBytes;              // gf_UnicodeToAnsi's result for the first unit
    unsigned char ansi[2];      // the bytes it leaves
    unsigned short doubleByte;  // gf_CharToDoubleByte of those bytes
};

TEST(CodePageTest, ConversionTable) {
    ASSERT_EQ(AnsiCodePage::Current(), 936);
    // The first byte goes into the high half of the code and the second into the low half: 0xA8,
    // 0xA6 gives 0xA8A6, and the single byte 0x41 gives 0x4100. A character the code page lacks,
    // or half of a surrogate pair, gives no bytes and the code 0.
    const ConversionCase cases[] = {
        {"A", u"A", 1, 65, 1, {0x41, 0}, 0x4100},
        {"e acute", u"é", 1, 233, 2, {0xA8, 0xA6}, 0xA8A6},
        {"zhong", u"中", 1, 0x4E2D, 2, {0xD6, 0xD0}, 0xD6D0},
        {"euro, one byte 0x80", u"€", 1, 0x20AC, 1, {0x80, 0}, 0x8000},
        {"Thai ko kai, not in CP936", u"ก", 1, 0x0E01, 0, {0, 0}, 0},
        {"emoji, surrogate pair", u"😀", 2, 0xD83D, 0, {0, 0}, 0},
        {"lone low surrogate", std::u16string(1, char16_t(0xDC00)), 1, 0xDC00, 0, {0, 0}, 0},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        char16_t units[8];
        // The filler 0x7777 shows which units were written. The unit after the text must still
        // hold it, so no terminating zero is added.
        std::fill(std::begin(units), std::end(units), char16_t(0x7777));
        const int n = static_cast<int>(c.text.size());
        ASSERT_EQ(QGlobal::gf_AsciiToDoubleByte(CString(c.text), units, n), c.units);
        EXPECT_EQ(units[0], c.first);
        EXPECT_EQ(units[n], 0x7777) << "wrote past n units";

        unsigned char bytes[3] = {0xEE, 0xEE, 0xEE};
        // Just the first unit is converted, so an emoji is tried by its high surrogate alone. On
        // failure both bytes are set to zero, which is why the code joined from them below is 0
        // and not 0xEEEE.
        EXPECT_EQ(QGlobal::gf_UnicodeToAnsi(&units[0], bytes, 2), c.ansiBytes);
        EXPECT_EQ(bytes[0], c.ansi[0]);
        EXPECT_EQ(bytes[1], c.ansi[1]);
        EXPECT_EQ(bytes[2], 0xEE) << "wrote past size";
        EXPECT_EQ(QGlobal::gf_CharToDoubleByte(bytes), c.doubleByte);
    }
}

TEST(CodePageTest, EmptyTextAndBadArgumentsFail) {
    char16_t units[2] = {0x7777, 0x7777};
    EXPECT_EQ(QGlobal::gf_AsciiToDoubleByte(CString(), units, 1), 0);
    // A buffer with room for no unit and a missing buffer are both answered with 0 units, as the
    // empty text is.
    EXPECT_EQ(QGlobal::gf_AsciiToDoubleByte(CString(u"A"), units, 0), 0);
    EXPECT_EQ(QGlobal::gf_AsciiToDoubleByte(CString(u"A"), nullptr, 1), 0);

    unsigned char bytes[2] = {0xEE, 0xEE};
    EXPECT_EQ(QGlobal::gf_UnicodeToAnsi(nullptr, bytes, 2), 0);
    // A failed conversion still clears the output, so a caller that ignores the result does not go
    // on with old bytes.
    EXPECT_EQ(bytes[0], 0);
    const char16_t zhong = u'中';
    unsigned char one = 0xEE;
    EXPECT_EQ(QGlobal::gf_UnicodeToAnsi(&zhong, &one, 1), 0) << "two bytes do not fit in one";
    EXPECT_EQ(one, 0);
    EXPECT_EQ(QGlobal::gf_CharToDoubleByte(nullptr), 0);
}

TEST(CodePageTest, OnlyTheFirstUnitsCount) {
    char16_t units[3] = {0, 0, 0x7777};
    // The count is the room in the buffer: of three characters two are stored and 2 is returned,
    // without a sign that the text was cut.
    EXPECT_EQ(QGlobal::gf_AsciiToDoubleByte(CString(u"AB中"), units, 2), 2);
    EXPECT_EQ(units[0], u'A');
    EXPECT_EQ(units[1], u'B');
    EXPECT_EQ(units[2], 0x7777);
}

TEST(CodePageTest, StrToCharDelBufLeavesOutCharactersWithoutForm) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string bytes;
        bool hasForm;
    };
    const Case cases[] = {
        {"empty", u"", "", true},
        {"ascii", u"User Defined", "User Defined", true},
        {"mixed", u"宋体 A", "\xCB\xCE\xCC\xE5 A", true},
        {"Thai and emoji left out", u"aก😀b", "ab", false},
        {"lone surrogate left out", u"a" + std::u16string(1, char16_t(0xD800)) + u"b", "ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy belongs to the caller and is released with delete[], hence the array form of
        // unique_ptr.
        std::unique_ptr<char[]> copy(QGlobal::gf_StrToCharDelBuf(CString(c.text)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::string(copy.get()), c.bytes);
        // This is the way to learn beforehand that the copy would lose characters, since the copy
        // itself drops them silently. An empty text loses nothing and counts as having a form.
        EXPECT_EQ(QGlobal::gf_HasAnsiForm(CString(c.text)), c.hasForm);
    }
}

TEST(CodePageTest, AnsiBytesBackToWideText) {
    EXPECT_EQ(QGlobal::gf_AnsiToStr("\xCB\xCE\xCC\xE5 A"), CString(u"宋体 A"));
    // With a length given, the text ends after three bytes. 0xD6 opens a double-byte character
    // whose second byte is missing, so it turns into U+FFFD and is not dropped.
    EXPECT_EQ(QGlobal::gf_AnsiToStr("ab\xD6", 3), CString(u"ab\uFFFD")) << "cut double byte";
    EXPECT_EQ(QGlobal::gf_AnsiToStr(nullptr), CString());
}

TEST(CodePageTest, UnknownCodePageIsRefusedAndKeepsTheCurrentOne) {
    EXPECT_FALSE(AnsiCodePage::SetCurrent(123456));
    EXPECT_FALSE(AnsiCodePage::SetCurrent(0));
    EXPECT_EQ(AnsiCodePage::Current(), 936);
    // The same letter has one byte here, 0xE9, and two in 936, which shows that the conversions
    // follow the switch at once.
    ASSERT_TRUE(AnsiCodePage::SetCurrent(1252));
    unsigned char bytes[2];
    const char16_t e = u'é';
    EXPECT_EQ(QGlobal::gf_UnicodeToAnsi(&e, bytes, 2), 1);
    EXPECT_EQ(bytes[0], 0xE9);
    ASSERT_TRUE(AnsiCodePage::SetCurrent(936));
}

}  // namespace
