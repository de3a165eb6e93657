#pragma once
// What a font file holds, as the host prints it, read with the kernel's font
// reader: its name, version and size, then one line per stored character with
// its curves, points, bearings and kerning pairs.
#include <string>

// The summary, or "PATH: why" when the file cannot be read as a font file.
std::string DescribeFont(const std::string& path);
