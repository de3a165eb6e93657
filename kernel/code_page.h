#pragma once
// The host's ANSI code page, converted with the C library's iconv. A
// character without a form in the code page is reported as such, never
// replaced by another character.
#include <string>
#include <string_view>

class AnsiCodePage {
  public:
    static constexpr int kDefault = 936;

    static int Current();
    // Makes cp the code page of every conversion; false (and no change) when
    // the C library has no converter for it.
    static bool SetCurrent(int cp);

    // The bytes of one character (a UTF-16 unit, or a surrogate pair) in the
    // current code page; false and out empty when it has none. A lone
    // surrogate has none.
    static bool EncodeChar(std::u16string_view ch, std::string& out);

    // Encodes text character by character, leaving out each character that
    // has no form; *complete (when given) tells whether none was left out.
    static std::string Encode(std::u16string_view text, bool* complete = nullptr);

    // Decodes code-page bytes; a byte that starts no valid sequence becomes U+FFFD.
    static std::u16string Decode(std::string_view bytes);
};
