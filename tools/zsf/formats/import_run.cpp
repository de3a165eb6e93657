/*
 * Carries an import command from its arguments to a finished font file. RunImport checks the
 * options, loads the source, has the command's reader parse it in a child process, then passes the
 * result through PlanZsfFont, BuildNewFont and CreateFontFile. Each stage runs only if the one
 * before succeeded, so nothing is written to the font path until the complete font is in memory.
 * Errors go to err and the summary to out.
 */
#include "tools/zsf/formats/import_run.h"

#include <charconv>
#include <filesystem>

#include "framework/safe_file.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/formats/char_code_map.h"
#include "tools/zsf/formats/import_summary.h"
#include "tools/zsf/formats/progress_line.h"
#include "tools/zsf/formats/read_in_child.h"
#include "tools/zsf/formats/zsf_font_builder.h"
#include "tools/zsf/input_file.h"
#include "tools/zsf/new_font_file.h"
#include "tools/zsf/tool_output.h"

namespace formats {
namespace {

// About what one glyph takes in a source file, to guess whether it is large.
constexpr std::size_t kBytesPerGlyphGuess = 400;

// The flag says whether the option takes a value; --skip-bad is a plain switch.
constexpr KnownOption kOptions[] = {
    {"--name", true}, {"--code-page", true}, {"--skip-bad", false}, {"--tolerance", true}};

// The whole text must be a positive int: "936x", "0", an empty text and a number too large for int
// are all refused.
std::optional<int> ParseCodePage(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Takes the number of faults beyond the one already shown: three bad glyphs pass 2 and add " (and
// 2 more bad glyphs)".
std::string FaultCount(std::size_t more) {
    if (more == 0) return "";
    return " (and " + std::to_string(more) + " more bad glyph" + (more == 1 ? "" : "s") + ")";
}

}  // namespace

int RunImport(const ImportCommand& command, CommandArgs args, std::ostream& out,
              std::ostream& err) {
    const std::string_view name = command.name;
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, name, error);
    if (parsed->help) {
        out << command.help;
        return kExitOk;
    }
    if (parsed->positional.size() != 2)
        return ReportUsage(err, name, "expects " + std::string(command.source) + " and FONT");
    const std::string& sourcePath = parsed->positional[0];
    const std::string& fontPath = parsed->positional[1];

    SourceOptions options;
    if (const std::string* value = parsed->Value("--tolerance")) {
        const auto tolerance = ParsePositiveNumber(*value);
        if (!tolerance) return ReportUsage(err, name, "--tolerance must be a number above 0");
        options.tolerance = *tolerance;
    }
    int codePage = 936;
    if (const std::string* value = parsed->Value("--code-page")) {
        const auto cp = ParseCodePage(*value);
        if (!cp) return ReportUsage(err, name, "--code-page must be a code page number");
        codePage = *cp;
    }
    // Must live until the return, so that reading, building and the summary all run under the
    // chosen code page; its destructor restores the previous one on every path.
    const CodePageScope scope(codePage);
    if (!scope.ok())
        return ReportUsage(err, name,
                           "code page " + std::to_string(codePage) + " is not known here");

    if (!IsReadableRegularFile(sourcePath, error))
        return ReportError(err, name, sourcePath + ": " + error, kExitCannotAccess);
    FileContent content;
    if (const FileResult read = ReadFileContent(sourcePath, content); !read)
        return ReportError(err, name, sourcePath + ": " + read.Describe(), kExitCannotAccess);
    if (content.size > kLargestSourceFile)
        return ReportError(err, name, sourcePath + ": larger than the 256 MiB an import reads",
                           kExitFailed);

    // A large source (a CJK font) is worth a line on the terminal while it is
    // read and built; it is cleared before anything else is written.
    ProgressLine progress(err, std::string(name), content.size / kBytesPerGlyphGuess);
    // For use once the progress line exists: it clears that line first, so the message does not
    // land on top of it.
    auto fail = [&](const std::string& message, int status) {
        progress.Clear();
        return ReportError(err, name, message, status);
    };
    // The source is parsed in a child process under limits: a fault of the
    // parser costs one message, and the result is checked as it comes back.
    const std::string_view text(reinterpret_cast<const char*>(content.data.get()), content.size);
    progress.Step("reading " + std::filesystem::path(sourcePath).filename().string());
    const ReadResult result = ReadInChild([&] { return command.read(text, options); });
    if (!result.fatal.empty()) return fail(sourcePath + ": " + result.fatal, kExitFailed);
    const bool skipBad = parsed->Has("--skip-bad");
    // Without --skip-bad a single bad glyph refuses the whole file; the message details the first
    // and counts the rest.
    if (!result.badGlyphs.empty() && !skipBad)
        return fail(sourcePath + ": " + result.badGlyphs.front().what +
                        FaultCount(result.badGlyphs.size() - 1) +
                        "; --skip-bad imports the other glyphs",
                    kExitFailed);

    const std::string* givenName = parsed->Value("--name");
    // A given --name wins even if empty, then the source's own name, then the file name without
    // its extension, so fonts/plain.lff gives plain.
    const std::string fontName = givenName ? *givenName
                                 : !result.font.name.empty()
                                     ? result.font.name
                                     : std::filesystem::path(sourcePath).stem().string();
    progress.Step("building " + std::to_string(result.font.glyphs.size()) + " glyphs");
    const ZsfFontPlan plan = PlanZsfFont(result.font, fontName);
    // Tested on the plan, not the source, because what counts is the glyphs that will be stored.
    if (plan.glyphs.empty())
        return fail(sourcePath + ": holds no glyph that a font can store", kExitFailed);
    std::vector<std::uint8_t> bytes;
    if (const zsf::Outcome built = zsf::BuildNewFont(plan.head, plan.glyphs, bytes); !built)
        return fail(
            sourcePath + ": the font cannot be built (" + zsf::NameOf(built.code) +
                (built.charCode != zsf::kNoCharCode
                     ? " at code " + DescribeCode(static_cast<std::uint16_t>(built.charCode))
                     : std::string()) +
                ")",
            kExitFailed);
    progress.Step("writing " + std::filesystem::path(fontPath).filename().string());
    // An existing target and one that cannot be written are told apart, each with its own exit
    // status.
    switch (CreateFontFile(bytes, fontPath, error)) {
        case CreateResult::Created:
            break;
        case CreateResult::Exists:
            return fail(fontPath + ": " + error, kExitFailed);
        case CreateResult::CannotWrite:
            return fail(fontPath + ": " + error, kExitCannotAccess);
    }
    progress.Clear();
    // The summary borrows plan and result by pointer, so both must still be alive here.
    WriteImportSummary(out, ImportSummary{sourcePath, fontPath, &plan, &result});
    return kExitOk;
}

}  // namespace formats
