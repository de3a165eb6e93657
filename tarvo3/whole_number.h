#pragma once
// A number that is the whole text: no blanks, no trailing characters, nothing
// for an empty text.
#include <charconv>
#include <string>

template <typename Number>
bool ParseWholeText(const std::string& text, Number* value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, *value);
    return !text.empty() && ec == std::errc() && ptr == end;
}
