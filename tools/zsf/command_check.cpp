#include <string_view>
#include <vector>

#include "format/zsf_file_outcome.h"
#include "framework/safe_file.h"
#include "host/zsf_outcome_text.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_check.h"
#include "tools/zsf/input_file.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf check FONT\n"
    "Validates the whole structure of the font file: the magic, the version, the\n"
    "header's numbers, both offset tables (inside the file, after the header, apart),\n"
    "every record they name (inside the file, numbers that are finite), the kerning\n"
    "pairs (inside the file, naming codes that have a glyph, none twice in a record)\n"
    "and bytes shared by two structures. Every problem found is one line\n"
    "\"offset N: what is wrong\", N counting bytes from the start of the file.\n"
    "The font file is only read.\n"
    "\n"
    "Exit status: 0 sound, 1 damaged, 2 wrong usage or a file that cannot be read.\n";

constexpr int kExitDamaged = 1;

}  // namespace

int RunCheck(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, {}, error);
    if (!parsed) return ReportUsage(err, "check", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "check", "expects one FONT");
    const std::string& path = parsed->positional[0];
    if (!IsReadableRegularFile(path, error))
        return ReportError(err, "check", path + ": " + error, kExitCannotAccess);
    std::vector<std::uint8_t> bytes;
    if (const FileResult read = ReadFileContent(path, bytes); !read)
        return ReportError(err, "check",
                           path + ": " + ZSF_OutcomeText(zsf::OutcomeOfFile(read)).ToUtf8(),
                           kExitCannotAccess);

    const CheckResult result = CheckFontFile(bytes);
    for (const CheckProblem& problem : result.problems)
        out << "offset " << problem.offset << ": " << problem.text << "\n";
    for (const std::string& note : result.notes) out << "note: " << note << "\n";
    if (result.Sound()) {
        out << path << ": sound\n";
        return kExitOk;
    }
    out << path << ": damaged, " << result.problems.size()
        << (result.problems.size() == 1 ? " problem\n" : " problems\n");
    return kExitDamaged;
}
