#pragma once
// What the host goes by when it reads or writes a file by its name.
#include <string>

// The extension of the file's name in lower case ("dxf" for "Letters.DXF"),
// or empty when the name has none.
std::string LowerExtension(const std::string& path);
