#pragma once
// What every subcommand shares for its output: error lines, numbers written so
// that they read back exactly, and output files that never replace the font.
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

// Exit statuses of every subcommand.
inline constexpr int kExitOk = 0;
// The files could be read, but what they hold does not allow the command: not
// a font file, a damaged one (check), no such character, not a Hershey font, a
// font that exists already (import-hershey).
inline constexpr int kExitFailed = 1;
// Wrong usage, or a file that cannot be read or written (missing, a folder, no
// permission, a full disk): the command could not look at its input at all.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCannotAccess = 2;

// Writes "zsf COMMAND: message" as one line on err (control characters of the
// message, such as a newline in a file name, become '?') and returns status.
int ReportError(std::ostream& err, std::string_view command, std::string_view message, int status);
// A usage error, with a pointer to the subcommand's help; returns kExitUsage.
int ReportUsage(std::ostream& err, std::string_view command, std::string_view message);

// The shortest decimal text that reads back as exactly this float ("0.1",
// "-3.25", "1e-07"); "nan", "inf" or "-inf" for values that are no number.
std::string FormatFloat(float value);
// A number of output coordinates, rounded to 3 decimals ("12.5", "-0.125").
std::string FormatCoordinate(double value);

// "65 'A'" for a printable ASCII code, "54992 (0xD6D0)" for others.
std::string DescribeCode(std::uint16_t code);

// True when both paths name one existing file (the same device and inode).
bool IsSameFile(const std::string& a, const std::string& b);

// Writes content to path crash-safely (a temporary file renamed over it). A
// path that names the font file itself is refused: nothing but import-hershey
// ever writes a font. False, with the reason in error, on any failure.
bool WriteOutputFile(const std::string& path, std::span<const std::uint8_t> content,
                     const std::string& fontPath, std::string& error);
