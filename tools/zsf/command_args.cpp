/*
 * Splits a subcommand's arguments into positional ones and options, and reads codes and numbers
 * from text. ParseArgs looks for help first, then walks the arguments once against the caller's
 * option table and stops at the first mistake. The number parsers accept a text only when it is
 * used up whole.
 */
#include "tools/zsf/command_args.h"

#include <charconv>
#include <cmath>

const std::string* ParsedArgs::Value(std::string_view name) const {
    const auto found = options.find(name);
    return found == options.end() ? nullptr : &found->second;
}

std::optional<ParsedArgs> ParseArgs(std::span<const std::string> args,
                                    std::span<const KnownOption> known, std::string& error) {
    ParsedArgs parsed;
    // Asking for help wins over every mistake on the same line.
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
            return parsed;
        }
    }
    bool onlyPositional = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is too short to be an option and counts as positional.
        if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPositional = true;
            continue;
        }
        // Without '=' this is npos, and substr then keeps the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const KnownOption* option = nullptr;
        for (const KnownOption& candidate : known)
            if (candidate.name == name) option = &candidate;
        if (!option) {
            error = "unknown option " + name;
            return std::nullopt;
        }
        if (parsed.Has(name)) {
            error = "option " + name + " is given twice";
            return std::nullopt;
        }
        std::string value;
        if (!option->takesValue) {
            if (equals != std::string::npos) {
                error = "option " + name + " takes no value";
                return std::nullopt;
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, so a value may start with a minus
            // sign; the increment keeps it from being parsed again.
            value = args[++i];
        } else {
            error = "option " + name + " needs a value";
            return std::nullopt;
        }
        parsed.options.emplace(name, std::move(value));
    }
    return parsed;
}

std::optional<std::uint16_t> ParseCharCode(std::string_view text) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // from_chars does not accept a 0x prefix, even in base 16. "0x41" becomes "41" and gives
        // 65, while a bare "0x" stays decimal and fails at the x.
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

std::optional<double> ParsePositiveNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}
