/*
 * Takes the text after the last dot of a path and lowers its ASCII capitals.
 */
#include "tarvo3/file_extension.h"

#include <algorithm>
#include <cctype>

std::string LowerExtension(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    // In "v1.2/letters" the dot belongs to the folder, so there is no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}
