/*
 * Runs the subcommand named by the first argument and hands it the rest. The table kCommands
 * serves both the lookup and the command list of the help, so an entry added there is found and
 * described at once. RunZsfTool answers requests for the general help on out, sends usage errors
 * to err, and otherwise returns the command's own status unchanged.
 */
#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "tools/zsf/commands.h"
#include "tools/zsf/tool_output.h"

namespace {

// The order here is the order in the help. A newline within a summary starts a further line, which
// WriteCommandLine indents, so the texts carry no indentation themselves.
constexpr std::array kCommands = {
    ToolCommand{"info", "FONT", "name, version, cell sizes, bearings and counts", RunInfo},
    ToolCommand{"check", "FONT [--json] [--strict]",
                "validate the whole file; each problem and its offset,\nthen warnings about "
                "strokes and kerning",
                RunCheck},
    ToolCommand{"dump", "FONT [--code N | --char C] [--json]",
                "the header, and each character's curves, bearings\nand kerning pairs", RunDump},
    ToolCommand{"render", "FONT TEXT -o OUT.svg|OUT.png [--size H] [--no-kerning]",
                "set TEXT with the font as an SVG of strokes or a PNG", RunRender},
    ToolCommand{"export", "FONT --format svgfont|lff|jhf|dxf|svg -o OUT [--verify]",
                "the font in another format, and what that format\ncannot hold", RunExport},
    ToolCommand{"coverage", "FONT --set ascii|latin1|gb2312-1|gb2312-2|gb2312|gbk [--missing]",
                "how many characters of a set the font has, by row", RunCoverage},
    ToolCommand{"travel", "FONT [--char C | --code N] [--json]",
                "drawn length, pen-up travel and pen lifts of each glyph", RunTravel},
    ToolCommand{"optimize", "FONT -o OUT [--keep-order] [--chars TEXT]",
                "a copy of the font whose strokes burn with less\npen-up travel", RunOptimize},
    ToolCommand{"import-hershey", "JHF FONT", "build a new font from a Hershey font",
                RunImportHershey},
    ToolCommand{"import-lff", "LFF FONT", "build a new font from a LibreCAD line font",
                RunImportLff},
    ToolCommand{"import-svgfont", "SVG FONT", "build a new font from an SVG font",
                RunImportSvgFont},
};

constexpr std::string_view kHelpHead =
    "Usage: zsf COMMAND [ARGUMENTS]\n"
    "Inspects, checks, previews and builds Zsf single-stroke font files.\n"
    "\n"
    "Commands:\n";

// The statuses described here repeat the kExit constants of tool_output.h as plain text, so a
// change to either has to be made in both.
constexpr std::string_view kHelpTail =
    "\n"
    "\"zsf COMMAND --help\" describes a command. Only the import commands and\n"
    "optimize write font files, and never over an existing one. Every error is one\n"
    "line on the standard error.\n"
    "\n"
    "Exit status: 0 success; 1 the files were read, but what they hold does not\n"
    "allow the command (not a font file, a damaged one, a missing character);\n"
    "2 wrong usage, or a file that cannot be read or written.\n";

// The column where each summary starts; a longer usage gets a line of its own.
constexpr std::size_t kSummaryColumn = 28;

void WriteCommandLine(std::ostream& out, const ToolCommand& command) {
    const std::string usage =
        "  " + std::string(command.name) + " " + std::string(command.arguments);
    out << usage;
    // "  info FONT" has 11 characters and gets 17 spaces. The comparison is strict so that at
    // least one space parts usage and summary; a usage of exactly 28 characters already moves the
    // summary to the next line.
    if (usage.size() < kSummaryColumn)
        out << std::string(kSummaryColumn - usage.size(), ' ');
    else
        out << '\n' << std::string(kSummaryColumn, ' ');
    for (const char c : command.summary) {
        out << c;
        // Each continued line is brought back under the start of the summary.
        if (c == '\n') out << std::string(kSummaryColumn, ' ');
    }
    out << '\n';
}

void WriteToolHelp(std::ostream& out) {
    out << kHelpHead;
    for (const ToolCommand& command : kCommands) WriteCommandLine(out, command);
    out << kHelpTail;
}

}  // namespace

// The span stays valid for the whole run, as it views a constant of static storage.
std::span<const ToolCommand> ToolCommands() {
    return kCommands;
}

int RunZsfTool(CommandArgs args, std::ostream& out, std::ostream& err) {
    // This has to come before args[0], which an empty list does not have.
    if (args.empty()) return ReportUsage(err, "", "no command given");
    const std::string_view name = args[0];
    // Only a help word in first place is answered here; in "info --help" it goes on to the
    // command.
    if (name == "--help" || name == "-h" || name == "help") {
        WriteToolHelp(out);
        return kExitOk;
    }
    // Names must match in full, with no abbreviations. The command does not see its own name,
    // because subspan(1) drops it.
    for (const ToolCommand& command : kCommands)
        if (command.name == name) return command.run(args.subspan(1), out, err);
    return ReportUsage(err, "", "unknown command \"" + std::string(name) + "\"");
}
