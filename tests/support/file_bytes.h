#pragma once
// Whole files as bytes, the names in a folder, and little-endian values placed
// in and read from byte buffers, for tests that build and damage files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const Bytes& bytes);
// Names of the entries of a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& dir);

// The Put functions grow the buffer with zeros where it is too short.
void PutU16(Bytes& b, std::size_t at, std::uint16_t v);
void PutU32(Bytes& b, std::size_t at, std::uint32_t v);
void PutF32(Bytes& b, std::size_t at, float v);
std::uint16_t GetU16(const Bytes& b, std::size_t at);
std::uint32_t GetU32(const Bytes& b, std::size_t at);
float GetF32(const Bytes& b, std::size_t at);
