/*
 * Splits the typed text into UTF-16 units through the host's conversion, then derives each stored
 * code from its unit alone. Characters the text lacks keep zero fields, so count tells how many
 * are valid.
 */
#include "kerning/kerning_codes.h"

#include <vector>

#include "fontfile/char_code.h"
#include "host/qglobal.h"

namespace {

// The editor's rule applied to one character on its own.
std::uint16_t StoredCodeOf(char16_t typed) {
    return CharCodeOfText(CString(typed), HostCharCodeConversion());
}

}  // namespace

KerningPairChars KerningPairCharsOf(const CString& text) {
    KerningPairChars chars;
    const int length = text.GetLength();
    if (length <= 0) return chars;
    std::vector<char16_t> units(static_cast<std::size_t>(length) + 1, u'\0');
    const int produced = QGlobal::gf_AsciiToDoubleByte(text, units.data(), length);
    if (produced <= 0) return chars;
    // Longer text still counts as 2, so only units[0] and units[1] matter.
    chars.count = produced >= 2 ? 2 : 1;
    chars.firstTyped = units[0];
    chars.firstCode = StoredCodeOf(units[0]);
    if (chars.count == 2) {
        chars.secondTyped = units[1];
        chars.secondCode = StoredCodeOf(units[1]);
    }
    return chars;
}
