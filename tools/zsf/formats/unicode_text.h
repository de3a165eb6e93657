#pragma once
// Unicode characters as the import and export reports name them, and the
// UTF-8 of the formats' text.
#include <string>
#include <string_view>

namespace formats {

bool IsUnicodeScalar(char32_t c);
// "0041": at least four upper-case hex digits.
std::string Hex(char32_t c);
// "U+0041 'A'", or "U+0007" for a character that prints as nothing.
std::string DescribeCharacter(char32_t c);
// "U+0066 U+0066" for the characters of a ligature, "(none)" for no text.
std::string DescribeText(std::u32string_view text);

std::string ToUtf8(std::u32string_view text);
// The characters of UTF-8 text; each byte that starts no valid sequence
// becomes U+FFFD.
std::u32string FromUtf8(std::string_view text);
// The text itself when it is valid UTF-8, otherwise with each bad byte as U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace formats
