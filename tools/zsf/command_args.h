#pragma once
// Parsing of one subcommand's arguments: positional arguments, options with or
// without a value ("--size 40" or "--size=40"), "--help", and "--" after which
// every argument is positional (for a TEXT that starts with a minus sign).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct KnownOption {
    std::string_view name;  // with its dashes: "--size", "-o"
    bool takesValue = false;
};

struct ParsedArgs {
    bool help = false;
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> options;  // value "" for a flag

    bool Has(std::string_view name) const { return options.find(name) != options.end(); }
    const std::string* Value(std::string_view name) const;
};

// Only help = true when "--help" or "-h" comes before any "--". Otherwise
// nullopt, with the reason in error, for an unknown option, an option given
// twice, or an option without its value.
std::optional<ParsedArgs> ParseArgs(std::span<const std::string> args,
                                    std::span<const KnownOption> known, std::string& error);

// A character code written as decimal or as hexadecimal with 0x: 0 to 65535.
std::optional<std::uint16_t> ParseCharCode(std::string_view text);
// A finite number above 0.
std::optional<double> ParsePositiveNumber(std::string_view text);
