/*
 * Derives a character code from the first converted value of a text; the conversions come in
 * through an interface, so the rule can run with others than the host's.
 */
#include "fontfile/char_code.h"

#include <vector>

#include "host/qglobal.h"

namespace {

class HostConversion final : public CharCodeConversion {
  public:
    int AsciiToDoubleByte(const CString& text, char16_t* out, int n) const override {
        return QGlobal::gf_AsciiToDoubleByte(text, out, n);
    }
    void UnicodeToAnsi(const char16_t* ch, unsigned char* bytes, int size) const override {
        QGlobal::gf_UnicodeToAnsi(ch, bytes, size);
    }
    std::uint16_t CharToDoubleByte(const unsigned char* bytes) const override {
        return QGlobal::gf_CharToDoubleByte(bytes);
    }
};

}  // namespace

const CharCodeConversion& HostCharCodeConversion() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const HostConversion conversion;
    return conversion;
}

std::uint16_t CharCodeOfText(const CString& text, const CharCodeConversion& conversion) {
    const int length = text.GetLength();
    if (length <= 0) return 0;
    std::vector<char16_t> values(static_cast<std::size_t>(length) + 1, u'\0');
    if (conversion.AsciiToDoubleByte(text, values.data(), length) <= 0) return 0;
    const char16_t first = values[0];
    if (first <= 255) return first;

    // Zeroed first: if the conversion writes nothing, both bytes stay 0 and the result is code 0.
    unsigned char bytes[3] = {0, 0, 0};
    conversion.UnicodeToAnsi(&first, bytes, 2);
    bytes[2] = 0;
    if (bytes[1] != 0 && bytes[1] != '#') return conversion.CharToDoubleByte(bytes);
    // Sign extension: byte 0xE9 becomes -23 and then 0xFFE9, where a plain widening would give
    // 0x00E9.
    return static_cast<std::uint16_t>(
        static_cast<std::int16_t>(static_cast<std::int8_t>(bytes[0])));
}
