/*
 * Reads and writes whole files as byte vectors and handles little-endian numbers at any offset in
 * them. The Put functions grow the buffer first, while the Get functions go through at() and throw
 * std::out_of_range past its end.
 */
#include "file_bytes.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, just as an empty file does.
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FolderEntries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    // directory_iterator promises no order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    if (b.size() < at + 2) b.resize(at + 2, 0);
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    if (b.size() < at + 4) b.resize(at + 4, 0);
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}
void PutF32(Bytes& b, std::size_t at, float v) {
    // Stores the float's bit pattern: 1.0f is 0x3F800000, written as 00 00 80 3F.
    PutU32(b, at, std::bit_cast<std::uint32_t>(v));
}
std::uint16_t GetU16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8));
}
std::uint32_t GetU32(const Bytes& b, std::size_t at) {
    // The top byte is widened before its shift, since 0x80 << 24 does not fit a signed int.
    return b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) |
           (std::uint32_t{b.at(at + 3)} << 24);
}
float GetF32(const Bytes& b, std::size_t at) {
    return std::bit_cast<float>(GetU32(b, at));
}
