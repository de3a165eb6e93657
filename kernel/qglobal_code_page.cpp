// The code-page conversions of host/qglobal.h.
#include <algorithm>
#include <cstring>
#include <string>

#include "host/qglobal.h"
#include "kernel/code_page.h"

// The caller owns the returned array and must free it with delete[].
char* QGlobal::gf_StrToCharDelBuf(const CString& text) {
    const std::string bytes = AnsiCodePage::Encode(text.str());
    char* copy = new char[bytes.size() + 1];
    std::memcpy(copy, bytes.data(), bytes.size());
    copy[bytes.size()] = '\0';
    return copy;
}

int QGlobal::gf_AsciiToDoubleByte(const CString& text, char16_t* out, int n) {
    if (!out || n <= 0) return 0;
    const int count = std::min(n, text.GetLength());
    std::copy_n(text.GetString(), count, out);
    // The terminator is written only if there is room: with n = 4, a text of 3 units gets one,
    // while a text of 4 fills the buffer without it.
    if (count < n) out[count] = 0;
    return count;
}

int QGlobal::gf_UnicodeToAnsi(const char16_t* ch, unsigned char* bytes, int size) {
    if (!bytes || size <= 0) return 0;
    // Cleared before any check of ch, so a failed conversion leaves zeros; CodeOfTypedChar ignores
    // the returned count and relies on this.
    std::fill_n(bytes, size, static_cast<unsigned char>(0));
    if (!ch) return 0;
    std::string form;
    if (!AnsiCodePage::EncodeChar(std::u16string_view(ch, 1), form)) return 0;
    if (form.size() > static_cast<size_t>(size)) return 0;
    std::memcpy(bytes, form.data(), form.size());
    return static_cast<int>(form.size());
}

unsigned short QGlobal::gf_CharToDoubleByte(const unsigned char* bytes) {
    if (!bytes) return 0;
    // The first byte is the high one, so 0xB0, 0xA1 gives 0xB0A1. Two bytes are read in every
    // case.
    return static_cast<unsigned short>((bytes[0] << 8) | bytes[1]);
}

bool QGlobal::gf_HasAnsiForm(const CString& text) {
    bool complete = false;
    AnsiCodePage::Encode(text.str(), &complete);
    return complete;
}

CString QGlobal::gf_AnsiToStr(const char* bytes, int length) {
    if (!bytes) return CString();
    // A negative length means zero-terminated bytes.
    const size_t size = length < 0 ? std::strlen(bytes) : static_cast<size_t>(length);
    return CString(AnsiCodePage::Decode(std::string_view(bytes, size)));
}
