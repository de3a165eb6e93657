#pragma once
// Text placed in an XML attribute value in double quotes.
#include <string>
#include <string_view>

namespace interchange {

// text with &, <, > and " escaped; a control character (NUL included), which
// XML 1.0 cannot hold, becomes a space.
std::string XmlAttributeText(std::string_view text);

}  // namespace interchange
