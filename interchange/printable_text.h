#pragma once
// Text from an outside file (or from a reader that quotes one) made fit for a
// one-line message on a terminal: control bytes and bytes that are no UTF-8
// become \xNN, and a text longer than the limit is cut with "...".
#include <cstddef>
#include <string>
#include <string_view>

namespace interchange {

std::string PrintableLine(std::string_view text, std::size_t longest = 300);

}  // namespace interchange
