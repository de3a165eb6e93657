/*
 * Converts between UTF-8 and char32_t text and words characters for reports. Both directions share
 * IsUnicodeScalar and put U+FFFD in place of what is not a character, so malformed input gives a
 * marked result instead of a failure. ValidUtf8 is simply the two conversions in a row.
 */
#include "tools/zsf/formats/unicode_text.h"

#include <cstdio>

namespace formats {

bool IsUnicodeScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::string Hex(char32_t c) {
    char text[16];
    // An unsigned of 32 bits takes at most eight digits, so the buffer is large enough for values
    // beyond Unicode as well.
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(c));
    return text;
}

std::string DescribeCharacter(char32_t c) {
    // The space and the control ranges 0-1F and 7F-9F are shown by number alone, as are
    // surrogates, which have no UTF-8 form.
    const bool prints = IsUnicodeScalar(c) && c > 0x20 && !(c >= 0x7F && c < 0xA0);
    return "U+" + Hex(c) + (prints ? " '" + ToUtf8(std::u32string_view(&c, 1)) + "'" : "");
}

std::string DescribeText(std::u32string_view text) {
    if (text.empty()) return "(none)";
    if (text.size() == 1) return DescribeCharacter(text[0]);
    std::string out;
    for (const char32_t c : text) out += (out.empty() ? "U+" : " U+") + Hex(c);
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // Replaced before the length is chosen, so the four-byte branch sees nothing above 10FFFF.
        if (!IsUnicodeScalar(c)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: the top four bits give 2, the middle six 02, the low six
            // 2C.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u32string FromUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell the length; 0 marks a stray continuation byte or a
        // lead of F8 and above.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        // The length is checked against the end of the text before any continuation byte is read.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Smallest character that needs each length, indexed by length. It rejects overlong forms:
        // C0 80 decodes to 0, below 80.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (c < kSmallest[length] || !IsUnicodeScalar(c))) valid = false;
        out += valid ? c : U'\uFFFD';
        // After a failure only one byte is skipped, so a valid sequence right behind it is still
        // found. A text cut off after E2 82 gives two U+FFFD.
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

std::string ValidUtf8(std::string_view text) {
    bool ascii = true;
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    return ascii ? std::string(text) : ToUtf8(FromUtf8(text));
}

}  // namespace formats
