/*
 * Carries out the coverage subcommand: builds the named character set, opens the font and asks for
 * each character whether its code has a glyph that can be read. Counting runs over the whole set
 * before anything is printed, because the total stands above the rows. The counts are kept in the
 * order of the set's rows, which lets the printing loop pair the two by index.
 */
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/cstring.h"
#include "tools/zsf/char_codes.h"
#include "tools/zsf/character_sets.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf coverage FONT --set ascii|latin1|gb2312-1|gb2312-2|gb2312|gbk [--missing]\n"
    "Counts how many characters of a character set the font has a glyph for, for the\n"
    "whole set and row by row. Each character is looked for under the code the editor\n"
    "stores it under (its form in the host's ANSI code page for a character above\n"
    "U+00FF).\n"
    "\n"
    "  --set S     ascii: the 95 printable ASCII characters; latin1: those and U+00A0\n"
    "              to U+00FF; gb2312-1, gb2312-2: the 3755 and 3008 hanzi of GB2312\n"
    "              levels 1 and 2; gb2312: all of GB2312, symbols included; gbk: GBK\n"
    "  --missing   also list each missing character with its code\n"
    "\n"
    "The GB2312 and GBK sets are those the C library's code page converter decodes.\n"
    "The font file is only read.\n"
    "\n"
    "Exit status: 0 counted; 1 not a font file, or its header or tables are damaged;\n"
    "2 wrong usage, or FONT cannot be read.\n";

constexpr KnownOption kOptions[] = {{"--set", true}, {"--missing", false}};

// The 100.0 makes the division a floating-point one: 95 of 191 gives "49.7 %". An empty whole
// gives "0.0 %" instead of a division by zero.
std::string Percent(std::size_t part, std::size_t whole) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", whole ? 100.0 * part / whole : 0.0);
    return text;
}

// Where U+4E2D has the code 54992, the line ends in "U+4E2D code 54992 (0xD6D0)". The buffer can
// be used twice because line already holds a copy of its first content.
std::string DescribeMissing(char16_t unit, std::optional<std::uint16_t> code) {
    char text[64];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(unit));
    std::string line = CString(std::u16string(1, unit)).ToUtf8() + " " + text;
    if (code) {
        std::snprintf(text, sizeof text, " code %u (0x%04X)", *code, *code);
        line += text;
    } else {
        line += " (no form in the ANSI code page, so no code)";
    }
    return line;
}

}  // namespace

int RunCoverage(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "coverage", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "coverage", "expects one FONT");
    const std::string* setName = parsed->Value("--set");
    if (!setName)
        return ReportUsage(err, "coverage",
                           "--set " + std::string(kCharacterSetNames) + " is missing");
    // An empty result stands for an unknown name as well as for a code page the converter lacks,
    // so the message has to mention both.
    const auto set = CharacterSetNamed(*setName);
    if (!set)
        return ReportUsage(err, "coverage",
                           "--set " + *setName + " is none of " + std::string(kCharacterSetNames) +
                               " (or the C library cannot convert it)");
    const std::string& path = parsed->positional[0];
    FontSource font;
    if (const OpenResult opened = font.Open(path, error); opened != OpenResult::Opened)
        return ReportError(err, "coverage", path + ": " + error, ExitStatusOf(opened));

    // The tally of one row; a character goes either into has or into missing, so the two add up to
    // the row's size.
    struct RowCount {
        std::size_t has = 0;
        std::vector<std::string> missing;
    };
    std::vector<RowCount> counts;
    std::size_t has = 0;
    // Whether each record can be read, found once: codes may share a large one.
    std::unordered_map<std::uint32_t, bool> readable;
    // The cache is keyed by the glyph entry, not by the code, so two codes with the same entry
    // cost one read. try_emplace puts in false as a placeholder, and only a new key has it
    // replaced by the outcome of the read. An entry whose record cannot be read counts as no
    // glyph.
    auto hasGlyph = [&](std::uint16_t code) {
        if (!font.HasGlyphEntry(code)) return false;
        const auto [known, isNew] = readable.try_emplace(font.GlyphEntry(code), false);
        if (isNew) known->second = font.Glyph(code).has_value();
        return known->second;
    };
    for (const CharacterRow& row : set->rows) {
        // The reference holds only until the next emplace_back, which may move the elements, so it
        // must not be kept beyond this pass.
        RowCount& count = counts.emplace_back();
        for (const char16_t unit : row.characters) {
            // A unit without a code can have no glyph and is counted as missing, which keeps it in
            // the total.
            const auto code = CodeOfTypedUnit(unit);
            if (code && hasGlyph(*code))
                ++count.has;
            else
                count.missing.push_back(DescribeMissing(unit, code));
        }
        has += count.has;
    }
    const std::size_t size = set->Size();
    out << path << ": " << set->name << ": " << has << " of " << size << " characters ("
        << Percent(has, size) << ")\n";
    for (std::size_t i = 0; i < set->rows.size(); ++i)
        out << "  " << set->rows[i].label << ": " << counts[i].has << " of "
            << set->rows[i].characters.size() << "\n";
    if (parsed->Has("--missing")) {
        // Cannot drop below zero, as has counts a part of the same characters, and it equals the
        // number of lines listed below.
        out << "missing: " << size - has << "\n";
        for (const RowCount& count : counts)
            for (const std::string& line : count.missing) out << "  " << line << "\n";
    }
    return kExitOk;
}
