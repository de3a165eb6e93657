#pragma once
// A stroke-font reader run in a child process under the limits of a font
// import (interchange/child_process.h): a crash, a hang or a runaway of the
// parser becomes one fatal fault of the file, and the result comes back
// through a bounds-checked reader that checks every number again.
#include <functional>
#include <string_view>

#include "tools/zsf/formats/stroke_font.h"

namespace formats {

ReadResult ReadInChild(const std::function<ReadResult()>& read);

}  // namespace formats
