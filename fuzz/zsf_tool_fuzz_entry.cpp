#include "fuzz/zsf_tool_fuzz_entry.h"

#include <cstdio>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "format/zsf_font_image.h"
#include "format/zsf_upgrade.h"
#include "framework/byte_reader.h"
#include "framework/safe_file.h"
#include "fuzz/fuzz_support.h"
#include "host/zsf_font.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_check.h"

namespace {

constexpr std::size_t kFullOptimizeBytes = 256 * 1024;

int Run(int (*command)(CommandArgs, std::ostream&, std::ostream&), std::vector<std::string> args) {
    std::ostringstream out, err;
    return command(args, out, err);
}

// What the editor's writers take: the same structure the check calls sound.
bool WritersTake(std::span<const std::uint8_t> bytes) {
    zsf::FontImage image;
    const zsf::Outcome valid = zsf::ValidateFont(bytes, image);
    if (valid.code != zsf::OutcomeCode::Version1) return valid.ok();
    std::vector<std::uint8_t> upgraded;
    const zsf::Outcome upgrade = zsf::BuildVersion2FromVersion1(bytes, upgraded);
    return upgrade.ok() || upgrade.code == zsf::OutcomeCode::TooLarge;
}

}  // namespace

void ZsfToolFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const ScratchFontFile file(bytes, "tool");
    CZsfFont font;
    const bool readerTakes = font.ReadZsfFile(CString::FromUtf8(file.Path())) != 0;
    font.Destroy();

    const CheckResult check = CheckFontFile(bytes);
    if (!readerTakes) Require(!check.Sound(), "check calls a file sound that the reader refuses");
    if (check.Sound())
        Require(WritersTake(bytes), "check calls a file sound that the writers refuse");
    Require(Run(RunCheck, {file.Path()}) == (check.Sound() ? 0 : 1),
            "zsf check's exit status disagrees with its findings");

    const int expected = readerTakes ? 0 : 1;
    Require(Run(RunDump, {file.Path()}) == expected,
            "zsf dump's exit status disagrees with the reader");
    // The JSON forms tell the same findings as the text ones; on a large font
    // each costs seconds under the sanitizers, and small inputs reach all of
    // their writing.
    const bool large = size > kFullOptimizeBytes;
    if (!large)
        Require(Run(RunDump, {file.Path(), "--json"}) == expected,
                "zsf dump --json disagrees with the reader");
    const std::uint16_t code = size >= 2 ? *ByteReader(bytes).U16(size - 2) : 0;
    const int one = Run(RunDump, {file.Path(), "--code", std::to_string(code)});
    Require(one == 0 || one == 1, "zsf dump --code failed otherwise than as told");
    Require(Run(RunInfo, {file.Path()}) == expected, "zsf info disagrees with the reader");

    // The stroke-quality commands: warnings never turn a sound font damaged,
    // and an optimized copy of a sound font is sound.
    if (!large)
        Require(Run(RunCheck, {file.Path(), "--json"}) == (check.Sound() ? 0 : 1),
                "zsf check --json disagrees with its findings");
    Require(Run(RunTravel, {file.Path()}) == expected, "zsf travel disagrees with the reader");
    Require(Run(RunCoverage, {file.Path(), "--set", "ascii"}) == expected,
            "zsf coverage disagrees with the reader");
    zsf::FontImage image;
    const bool rewritable = zsf::ValidateFont(bytes, image).ok();
    const std::string optimized = file.Path() + ".optimized";
    // The planner's work is bounded per glyph by design (exact search up to 8
    // strokes) and small inputs reach all of it; on a large font it would make
    // each input cost seconds under the sanitizers, so there only the order is
    // kept and the directions chosen.
    std::vector<std::string> optimize = {file.Path(), "-o", optimized};
    if (large) optimize.push_back("--keep-order");
    Require(Run(RunOptimize, optimize) == (rewritable ? 0 : 1),
            "zsf optimize disagrees with the validator");
    if (rewritable) {
        std::vector<std::uint8_t> written;
        Require(
            ReadFileContent(optimized, written) && CheckFontFile(written).Sound() == check.Sound(),
            "zsf optimize wrote a font of another soundness");
    }
    std::remove(optimized.c_str());
}
