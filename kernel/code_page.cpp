/*
 * Converts between UTF-16 and one process-wide ANSI code page through iconv. Converters holds the
 * encoder and decoder of the current page, and the file's own Current opens the default page on
 * first use. Encode and Decode go through the text one character at a time with Convert, so input
 * that cannot be converted costs only itself and not the whole text.
 */
#include "kernel/code_page.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Naming the byte order keeps iconv from writing or expecting a byte order mark, and lets char16_t
// memory be used as it is.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
// iconv_open signals failure with -1, not with null.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The two converters of one code page, opened together.
class Converters {
  public:
    ~Converters() { Close(); }

    bool Open(int cp) {
        const std::string name = "CP" + std::to_string(cp);
        iconv_t enc = iconv_open(name.c_str(), kUtf16);
        iconv_t dec = iconv_open(kUtf16, name.c_str());
        if (enc == kNoConverter || dec == kNoConverter) {
            if (enc != kNoConverter) iconv_close(enc);
            if (dec != kNoConverter) iconv_close(dec);
            return false;
        }
        // The old pair is closed only once both new converters are open, so a failed Open leaves
        // the previous code page in use.
        Close();
        m_cp = cp;
        m_enc = enc;
        m_dec = dec;
        return true;
    }

    int CodePage() const { return m_cp; }
    iconv_t Encoder() const { return m_enc; }
    iconv_t Decoder() const { return m_dec; }

  private:
    void Close() {
        if (m_enc != kNoConverter) iconv_close(m_enc);
        if (m_dec != kNoConverter) iconv_close(m_dec);
        m_enc = m_dec = kNoConverter;
    }

    int m_cp = 0;
    iconv_t m_enc = kNoConverter;
    iconv_t m_dec = kNoConverter;
};

Converters& Current() {
    static Converters converters;
    // Code page 0 means that nothing is open yet. Should the default fail to open, the next call
    // tries again.
    if (converters.CodePage() == 0) converters.Open(AnsiCodePage::kDefault);
    return converters;
}

// Runs one whole conversion of in; false when iconv refuses any of it.
bool Convert(iconv_t cd, const char* in, size_t inSize, std::string& out) {
    out.clear();
    if (cd == kNoConverter) return false;
    // The converter is reused, and an earlier conversion that failed may have left it in the
    // middle of a shift sequence.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
    char buffer[16];
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = inSize;
    while (true) {
        char* outPtr = buffer;
        size_t outLeft = sizeof buffer;
        // With no input left, the null input makes iconv write out what it still holds.
        const size_t r = inLeft ? iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft)
                                : iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buffer, static_cast<size_t>(outPtr - buffer));
        if (r != static_cast<size_t>(-1)) {
            // Input used up: one more turn runs the flush, and the null inPtr then lets the loop
            // finish.
            if (inLeft == 0 && inPtr != nullptr) {
                inPtr = nullptr;  // flush any shift state next
                continue;
            }
            return true;
        }
        // E2BIG only means that the 16-byte buffer is full. Its bytes are already appended and
        // inPtr has moved on, so the loop continues from there; any other error refuses the input.
        if (errno != E2BIG) {
            out.clear();
            return false;
        }
    }
}

}  // namespace

int AnsiCodePage::Current() {
    // The :: picks the file's function; a plain Current would name this member.
    return ::Current().CodePage();
}

bool AnsiCodePage::SetCurrent(int cp) {
    // 0 is the mark for no open page and must not be set as one.
    if (cp <= 0) return false;
    return ::Current().Open(cp);
}

bool AnsiCodePage::EncodeChar(std::u16string_view ch, std::string& out) {
    out.clear();
    // Accepts exactly one character: a unit outside the surrogate range or a proper high and low
    // pair. A lone surrogate is refused.
    const bool single = ch.size() == 1 && !IsSurrogate(ch[0]);
    const bool pair = ch.size() == 2 && IsHighSurrogate(ch[0]) && IsLowSurrogate(ch[1]);
    if (!single && !pair) return false;
    // A conversion that succeeds without giving a byte counts as a failure too.
    return Convert(::Current().Encoder(), reinterpret_cast<const char*>(ch.data()),
                   ch.size() * sizeof(char16_t), out) &&
           !out.empty();
}

std::string AnsiCodePage::Encode(std::u16string_view text, bool* complete) {
    std::string result;
    std::string one;
    bool all = true;
    for (size_t i = 0; i < text.size();) {
        // A pair is taken as two units. A lone surrogate is taken as one, which EncodeChar then
        // refuses.
        const size_t length =
            IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
        // A character the code page lacks is left out with no substitute; only complete tells the
        // caller.
        if (EncodeChar(text.substr(i, length), one))
            result += one;
        else
            all = false;
        i += length;
    }
    if (complete) *complete = all;
    return result;
}

std::u16string AnsiCodePage::Decode(std::string_view bytes) {
    iconv_t cd = ::Current().Decoder();
    std::u16string result;
    std::string units;
    size_t i = 0;
    while (i < bytes.size()) {
        // The shortest prefix that decodes; no code page uses more than four bytes.
        bool done = false;
        // In code page 932 the bytes 0x82 0xA0 fail at length 1, being incomplete, and give U+3042
        // at length 2.
        for (size_t length = 1; length <= 4 && i + length <= bytes.size() && !done; ++length) {
            if (Convert(cd, bytes.data() + i, length, units) && !units.empty()) {
                for (size_t k = 0; k + 1 < units.size(); k += 2) {
                    char16_t unit;
                    // Copied because the bytes of a std::string need not be aligned for char16_t.
                    // A character beyond U+FFFF arrives as 4 bytes and adds two units.
                    std::memcpy(&unit, units.data() + k, sizeof unit);
                    result += unit;
                }
                i += length;
                done = true;
            }
        }
        if (!done) {
            // Only one byte is given up, so decoding can pick up again at the very next one.
            result += u'\uFFFD';
            ++i;
        }
    }
    return result;
}
