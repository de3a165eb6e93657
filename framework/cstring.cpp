/*
 * Converts between UTF-8 bytes and UTF-16 code units, and cuts or searches strings by code unit.
 * Both conversions work one code point at a time: FromUtf8 decodes and checks a sequence before
 * AppendUtf16 encodes it, while ToUtf8 joins surrogate pairs and passes the result to AppendUtf8.
 * Malformed input becomes U+FFFD instead of an error.
 */
#include "framework/cstring.h"

#include <algorithm>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp >= 0x10000) {
        // Above U+FFFF the remaining 20 bits are split over a surrogate pair: U+1F600 leaves
        // 0xF600, giving 0xD83D and 0xDE00.
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
        out += static_cast<char16_t>(cp);
    }
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

CString CString::FromUtf8(std::string_view in) {
    // Smallest code point allowed for each number of continuation bytes; a lower value is an
    // overlong form, such as C0 80 for 0, and is rejected.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    std::u16string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        const auto b0 = static_cast<unsigned char>(in[i]);
        const int extra = b0 < 0x80           ? 0
                          : (b0 >> 5) == 0x06 ? 1
                          : (b0 >> 4) == 0x0E ? 2
                          : (b0 >> 3) == 0x1E ? 3
                                              : -1;
        bool ok = extra >= 0 && static_cast<size_t>(extra) < in.size() - i;
        // The mask drops the length bits: for C3 A9 the lead byte gives 3, and the next byte makes
        // it 0xE9.
        char32_t cp = ok ? (b0 & (0x7F >> extra)) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(in[i + static_cast<size_t>(k)]);
            ok = (b & 0xC0) == 0x80;
            cp = (cp << 6) | (b & 0x3F);
        }
        ok = ok && cp >= kMin[extra] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!ok) {
            AppendUtf16(out, kReplacement);
            // Just one byte is skipped, so a valid character right after a broken sequence
            // survives: E2 82 41 gives two U+FFFD and then A.
            ++i;
            continue;
        }
        AppendUtf16(out, cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return CString(std::move(out));
}

std::string CString::ToUtf8() const {
    std::string out;
    out.reserve(m_s.size());
    for (size_t i = 0; i < m_s.size(); ++i) {
        char32_t cp = m_s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < m_s.size() && m_s[i + 1] >= 0xDC00 &&
            m_s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (m_s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;  // a lone surrogate has no UTF-8 form
        }
        AppendUtf8(out, cp);
    }
    return out;
}

CString CString::Left(int count) const {
    return CString(m_s.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    const int rest = GetLength() - first;
    // A negative or too large count means the rest of the string; a first past the end leaves
    // nothing.
    if (count < 0 || count > rest) count = rest;
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char16_t ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    const size_t pos = m_s.find(ch, static_cast<size_t>(start));
    return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}
