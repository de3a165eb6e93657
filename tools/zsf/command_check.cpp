/*
 * Carries out the check subcommand: parses the arguments, reads the whole font file into memory,
 * checks its structure and, if that is sound, looks for warnings. The exit status is settled from
 * these results before anything is printed, so the JSON and the text form return the same one.
 * Usage and reading errors leave early through the report functions, without a result on out.
 */
#include <string_view>
#include <vector>

#include "format/zsf_file_outcome.h"
#include "format/zsf_font_image.h"
#include "framework/safe_file.h"
#include "host/zsf_outcome_text.h"
#include "tools/zsf/code_names.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_check.h"
#include "tools/zsf/font_warnings.h"
#include "tools/zsf/input_file.h"
#include "tools/zsf/json_writer.h"
#include "tools/zsf/tool_output.h"

namespace {

// The JSON keys and exit statuses named here are those WriteJson and RunCheck produce, so a change
// to either belongs in this text as well.
constexpr std::string_view kHelp =
    "Usage: zsf check FONT [--json] [--strict]\n"
    "Validates the whole structure of the font file: the magic, the version, the\n"
    "header's numbers, both offset tables (inside the file, after the header, apart),\n"
    "every record they name (inside the file, bearings and kerning that are finite\n"
    "numbers), the kerning pairs (inside the file) and bytes shared by two\n"
    "structures. Every such problem is damage, one line \"offset N: what is wrong\",\n"
    "N counting bytes from the start of the file.\n"
    "\n"
    "A sound font is then looked through for warnings, one line \"warning: code C:\n"
    "kind: what\" each: a kerning pair naming a code without a glyph\n"
    "(kerning-without-glyph) or a code named twice (kerning-twice); a segment of no\n"
    "length (zero-length-segment); a segment drawn twice in one glyph, either way\n"
    "round (segment-drawn-twice); a stroke that turns back over itself\n"
    "(stroke-retraces); ink above the ascent, below the descent, before the origin or\n"
    "beyond the advance by more than 1/50 of the cell height (outside-cell); a\n"
    "coordinate that is no number or beyond 1e6 (bad-coordinate). Points closer than\n"
    "1/1000 of the cell height count as one.\n"
    "\n"
    "  --json     one JSON document: file, sound, problems, warnings, notes\n"
    "  --strict   warnings make the exit status 1 as well\n"
    "\n"
    "The font file is only read.\n"
    "\n"
    "Exit status: 0 sound (also with warnings, unless --strict); 1 damaged, or\n"
    "warnings with --strict; 2 wrong usage or a file that cannot be read.\n";

constexpr KnownOption kOptions[] = {{"--json", false}, {"--strict", false}};
// Shared by damage and by warnings under --strict; a caller that must tell them apart has to read
// the output.
constexpr int kExitDamaged = 1;

// Only a count of exactly 1 takes the singular: "1 problem", but "0 problems" and "2 problems".
std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Writes the three arrays even when they are empty, so a reader can rely on the keys. For a
// damaged font the warnings array is empty because none were looked for, which does not mean there
// are none.
void WriteJson(const std::string& path, const CheckResult& result,
               const std::vector<FontWarning>& warnings, std::ostream& out) {
    JsonWriter json(out);
    json.BeginObject().Key("file").String(path).Key("sound").Bool(result.Sound());
    json.Key("problems").BeginArray();
    for (const CheckProblem& problem : result.problems)
        json.BeginObject(true)
            .Key("offset")
            .Integer(static_cast<std::int64_t>(problem.offset))
            .Key("what")
            .String(problem.text)
            .EndObject();
    json.EndArray().Key("warnings").BeginArray();
    for (const FontWarning& warning : warnings) {
        json.BeginObject(true).Key("code").Integer(warning.code).Key("char");
        // A code without a character still gets its "char" key, with null as the value.
        if (const auto character = CharacterOfCode(warning.code))
            json.String(*character);
        else
            json.Null();
        json.Key("kind").String(warning.kind).Key("detail").String(warning.detail).EndObject();
    }
    json.EndArray().Key("notes").BeginArray();
    for (const std::string& note : result.notes) json.String(note);
    json.EndArray().EndObject();
}

}  // namespace

int RunCheck(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "check", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "check", "expects one FONT");
    const std::string& path = parsed->positional[0];
    // A path that cannot be read ends with a status of its own, apart from kExitDamaged, so that
    // scripts can tell a bad path from a bad font.
    if (!IsReadableRegularFile(path, error))
        return ReportError(err, "check", path + ": " + error, kExitCannotAccess);
    std::vector<std::uint8_t> bytes;
    // Reading can still fail after the test above, for instance when the file is removed in
    // between, so the result is checked again.
    if (const FileResult read = ReadFileContent(path, bytes); !read)
        return ReportError(err, "check",
                           path + ": " + ZSF_OutcomeText(zsf::OutcomeOfFile(read)).ToUtf8(),
                           kExitCannotAccess);

    const CheckResult result = CheckFontFile(bytes);
    // Warnings are looked for only where the structure is sound, so that every
    // record they read lies whole inside the file.
    std::vector<FontWarning> warnings;
    zsf::FontImage image;
    // The order of the conditions matters: ValidateFont fills image, and FindFontWarnings may use
    // it only after that has succeeded.
    if (result.Sound() && zsf::ValidateFont(bytes, image).ok()) warnings = FindFontWarnings(image);
    // Damage is decided first and does not depend on --strict. A sound font with two warnings
    // gives kExitOk, or kExitDamaged with --strict.
    const int status = !result.Sound()                                ? kExitDamaged
                       : !warnings.empty() && parsed->Has("--strict") ? kExitDamaged
                                                                      : kExitOk;
    if (parsed->Has("--json")) {
        WriteJson(path, result, warnings, out);
        return status;
    }
    for (const CheckProblem& problem : result.problems)
        out << "offset " << problem.offset << ": " << problem.text << "\n";
    for (const FontWarning& warning : warnings)
        out << "warning: code " << NameOfCode(warning.code) << ": " << warning.kind << ": "
            << warning.detail << "\n";
    for (const std::string& note : result.notes) out << "note: " << note << "\n";
    // The summary comes last, after the single findings, and names the path so that output from
    // several runs can be told apart.
    if (!result.Sound())
        out << path << ": damaged, " << Plural(result.problems.size(), "problem", "problems")
            << "\n";
    else if (warnings.empty())
        out << path << ": sound\n";
    else
        out << path << ": sound, " << Plural(warnings.size(), "warning", "warnings") << "\n";
    return status;
}
