/*
 * Checks how a text becomes a 16-bit character code. CharCodeOfText takes the text's first value
 * and uses it directly up to 255; above that it asks the conversion for the ANSI bytes and builds
 * the code from them. A fake conversion with preset answers reaches each branch first, and the
 * host's own conversion is then checked with real characters.
 */
#include "fontfile/char_code.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A conversion whose three answers the test sets.
class FakeConversion : public CharCodeConversion {
  public:
    std::vector<char16_t> values;    // what AsciiToDoubleByte writes
    unsigned char ansi[2] = {0, 0};  // what UnicodeToAnsi writes
    // Mutable because the overridden methods are const yet have to record their calls.
    mutable int ansiCalls = 0;
    mutable char16_t ansiAskedFor = 0;

    // Ignores the text and writes at most n of the preset values. With an empty list it returns 0
    // and leaves the output untouched.
    int AsciiToDoubleByte(const CString&, char16_t* out, int n) const override {
        const int count = std::min<int>(n, static_cast<int>(values.size()));
        for (int i = 0; i < count; ++i) out[i] = values[i];
        return count;
    }
    void UnicodeToAnsi(const char16_t* ch, unsigned char* bytes, int size) const override {
        ++ansiCalls;
        ansiAskedFor = *ch;
        bytes[0] = ansi[0];
        if (size > 1) bytes[1] = ansi[1];
    }
    std::uint16_t CharToDoubleByte(const unsigned char* bytes) const override {
        // The first byte is the high one: 0xD6 and 0xD0 give 0xD6D0.
        return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
    }
};

TEST(CharCode, RuleWithAControlledConversion) {
    struct Case {
        const char* name;
        const char16_t* text;
        std::vector<char16_t> values;
        unsigned char ansi0, ansi1;
        std::uint16_t expected;
        bool asksForAnsi;
    };
    // A lone byte is widened as a signed char: 0x80 is -128, which is 0xFF80 in 16 bits. A second
    // byte of # counts like a zero, so 0x41 with # gives 65 and not 0x4123.
    const Case cases[] = {
        {"first value 65", u"A", {65}, 0, 0, 65, false},
        {"only the first value counts", u"AB", {65, 66}, 0, 0, 65, false},
        {"empty text", u"", {}, 0, 0, 0, false},
        {"conversion gives nothing", u"x", {}, 0, 0, 0, false},
        {"233 needs no ANSI form", u"\u00e9", {233}, 0, 0, 233, false},
        {"255 needs no ANSI form", u"\u00ff", {255}, 0, 0, 255, false},
        {"double-byte form", u"\u4e2d", {0x4E2D}, 0xD6, 0xD0, 0xD6D0, true},
        {"single byte 0x80 widens signed", u"\u20ac", {0x20AC}, 0x80, 0x00, 0xFF80, true},
        {"single byte 0xFF widens signed", u"\u0100", {0x0100}, 0xFF, 0x00, 0xFFFF, true},
        {"single byte 0x41 is the code of A", u"\uff21", {0xFF21}, 0x41, 0x00, 65, true},
        {"second byte # is a one-byte form", u"\u0101", {0x0101}, 0x41, '#', 65, true},
        {"no form at all gives 0", u"\u0102", {0x0102}, 0x00, 0x00, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeConversion conversion;
        conversion.values = c.values;
        conversion.ansi[0] = c.ansi0;
        conversion.ansi[1] = c.ansi1;
        EXPECT_EQ(CharCodeOfText(CString(c.text), conversion), c.expected);
        EXPECT_EQ(conversion.ansiCalls > 0, c.asksForAnsi);
        if (c.asksForAnsi) {
            // The ANSI form has to be requested for the first value of the text.
            EXPECT_EQ(conversion.ansiAskedFor, c.values[0]);
        }
    }
}

TEST(CharCode, HostConversion) {
    struct Case {
        const char16_t* text;
        std::uint16_t expected;
    };
    // 0xD6D0 is the GBK form of U+4E2D, and the A after it does not change the result.
    const Case cases[] = {{u"A", 65}, {u"\u00e9", 233}, {u"\u4e2d", 0xD6D0}, {u"\u4e2dA", 0xD6D0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(CharCodeOfText(CString(c.text), HostCharCodeConversion()), c.expected);
    }
}

}  // namespace
