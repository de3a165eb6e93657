/*
 * Builds the code from the buffer gf_UnicodeToAnsi zeroes, so a character above 255 without an
 * ANSI form gets 0.
 */
#include "kernel/zsf/zsf_char_code.h"

#include "host/qglobal.h"

namespace zsf {

std::uint16_t CodeOfTypedChar(char16_t ch) {
    if (ch <= 255) return ch;
    unsigned char bytes[3] = {0, 0, 0};
    QGlobal::gf_UnicodeToAnsi(&ch, bytes, 2);
    bytes[2] = 0;
    if (bytes[1] != 0 && bytes[1] != '#') return QGlobal::gf_CharToDoubleByte(bytes);
    // Sign extension turns a single byte 0x80 into 0xFF80.
    return static_cast<std::uint16_t>(
        static_cast<std::int16_t>(static_cast<std::int8_t>(bytes[0])));
}

}  // namespace zsf
