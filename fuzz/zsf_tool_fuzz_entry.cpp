#include "fuzz/zsf_tool_fuzz_entry.h"

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "framework/byte_reader.h"
#include "fuzz/fuzz_support.h"
#include "host/zsf_font.h"
#include "kernel/zsf/zsf_font_image.h"
#include "kernel/zsf/zsf_layout.h"
#include "kernel/zsf/zsf_upgrade.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_check.h"

namespace {

int Run(int (*command)(CommandArgs, std::ostream&, std::ostream&), std::vector<std::string> args) {
    std::ostringstream out, err;
    return command(args, out, err);
}

// What the editor's writers take: the same structure the check calls sound.
bool WritersTake(std::span<const std::uint8_t> bytes) {
    zsf::FontImage image;
    switch (zsf::LoadFontImage(bytes, image)) {
        case zsf::ImageProblem::None:
            return true;
        case zsf::ImageProblem::Version1: {
            std::vector<std::uint8_t> upgraded;
            const auto problem = zsf::BuildVersion2FromVersion1(bytes, upgraded);
            return problem == zsf::UpgradeProblem::None || problem == zsf::UpgradeProblem::TooLarge;
        }
        default:
            return false;
    }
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

    const int dump = Run(RunDump, {file.Path()});
    Require(dump == (readerTakes ? 0 : 1), "zsf dump's exit status disagrees with the reader");
    Require(Run(RunDump, {file.Path(), "--json"}) == dump, "zsf dump --json disagrees with dump");
    const std::uint16_t code = size >= 2 ? *ByteReader(bytes).U16(size - 2) : 0;
    const int one = Run(RunDump, {file.Path(), "--code", std::to_string(code)});
    Require(one == 0 || one == 1, "zsf dump --code failed otherwise than as told");
    Require(Run(RunInfo, {file.Path()}) == dump, "zsf info disagrees with dump");
}
