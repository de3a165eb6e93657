#include <string_view>

#include "tools/zsf/commands.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kToolHelp =
    "Usage: zsf COMMAND [ARGUMENTS]\n"
    "Inspects, checks, previews and builds Zsf single-stroke font files.\n"
    "\n"
    "Commands:\n"
    "  info FONT                 name, version, cell sizes, bearings and counts\n"
    "  check FONT                validate the whole file; each problem and its offset\n"
    "  dump FONT [--code N | --char C] [--json]\n"
    "                            the header, and each character's curves, bearings\n"
    "                            and kerning pairs\n"
    "  render FONT TEXT -o OUT.svg|OUT.png [--size H] [--no-kerning]\n"
    "                            set TEXT with the font as an SVG of strokes or a PNG\n"
    "  export FONT DIR           one SVG per stored glyph, named by its code\n"
    "  import-hershey JHF FONT   build a new font from a Hershey font\n"
    "\n"
    "\"zsf COMMAND --help\" describes a command. Only import-hershey writes a font\n"
    "file, and only a new one. Every error is one line on the standard error.\n"
    "\n"
    "Exit status: 0 success; 1 the files were read, but what they hold does not\n"
    "allow the command (not a font file, a damaged one, a missing character);\n"
    "2 wrong usage, or a file that cannot be read or written.\n";

}  // namespace

int RunZsfTool(CommandArgs args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return ReportUsage(err, "", "no command given");
    const std::string_view command = args[0];
    const CommandArgs rest = args.subspan(1);
    if (command == "--help" || command == "-h" || command == "help") {
        out << kToolHelp;
        return kExitOk;
    }
    if (command == "info") return RunInfo(rest, out, err);
    if (command == "check") return RunCheck(rest, out, err);
    if (command == "dump") return RunDump(rest, out, err);
    if (command == "render") return RunRender(rest, out, err);
    if (command == "export") return RunExport(rest, out, err);
    if (command == "import-hershey") return RunImportHershey(rest, out, err);
    return ReportUsage(err, "", "unknown command \"" + std::string(command) + "\"");
}
