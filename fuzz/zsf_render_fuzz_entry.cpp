#include "fuzz/zsf_render_fuzz_entry.h"

#include <unistd.h>

#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "format/zsf_layout.h"
#include "format/zsf_tables.h"
#include "framework/byte_reader.h"
#include "fuzz/fuzz_support.h"
#include "tools/zsf/commands.h"

namespace {

int Run(int (*command)(CommandArgs, std::ostream&, std::ostream&), std::vector<std::string> args,
        std::string* errors = nullptr) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    for (const char c : err.str())
        Require(c == '\n' || c == '\t' || static_cast<unsigned char>(c) >= 0x20,
                "a control byte of the font reached the terminal");
    if (errors) *errors = err.str();
    return status;
}

// A scratch folder of this process, removed when it goes.
class ScratchFolder {
  public:
    ScratchFolder() {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        m_path = (base / ("zsf-render-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_path); }
    const std::string& Path() const { return m_path; }

  private:
    std::string m_path;
};

// The glyph files export would write and the curves they would hold: export
// writes one file per code, so codes sharing one large record make output
// far beyond the file's size, by design. Such inputs skip the export.
bool ExportFitsFuzzing(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kMostGlyphs = 256;
    const ByteReader file(bytes);
    zsf::TableLayout layout;
    if (!zsf::CheckHead(file, bytes.size(), layout)) return true;
    if (layout.charCount == 0) return true;
    const auto table = file.Sub(layout.curveTablePos, zsf::kTableEntrySize * layout.charCount);
    if (!table) return true;
    std::uint64_t present = 0;
    for (const std::uint32_t entry : zsf::ReadTable(*table, layout.charCount))
        if (zsf::IsPresentEntry(entry)) ++present;
    return present <= kMostGlyphs && present * bytes.size() < (std::uint64_t{1} << 22);
}

}  // namespace

void ZsfRenderFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const ScratchFontFile font({data, size}, "render");
    const ScratchFolder out;
    // Single- and double-byte codes, a pair that may be kerned, a line break.
    const std::string text = "AVa\n\xe4\xb8\xad?";
    const int svg = Run(RunRender, {font.Path(), text, "-o", out.Path() + "/t.svg"});
    Require(svg == 0 || svg == 1, "zsf render (SVG) failed otherwise than as told");
    const int png =
        Run(RunRender, {font.Path(), text, "-o", out.Path() + "/t.png", "--size", "16"});
    Require(png == svg || png == 1, "zsf render (PNG) disagrees with the SVG render");
    if (!ExportFitsFuzzing({data, size})) return;
    const int exported = Run(RunExport, {font.Path(), out.Path() + "/glyphs"});
    Require(exported == 0 || exported == 1, "zsf export failed otherwise than as told");
    // Each format's loss report must say all that reading the file back loses.
    for (const std::string format : {"svgfont", "lff", "jhf"}) {
        std::string errors;
        const int status =
            Run(RunExport,
                {font.Path(), "--format", format, "-o", out.Path() + "/f." + format, "--verify"},
                &errors);
        Require(status == 0 || status == 1, "zsf export --format failed otherwise than as told");
        Require(errors.find("does not read back as reported") == std::string::npos,
                "an exported font reads back otherwise than its loss report says");
    }
    for (const std::string format : {"dxf", "svg"}) {
        const int status =
            Run(RunExport, {font.Path(), "--format", format, "-o", out.Path() + "/f." + format});
        Require(status == 0 || status == 1, "zsf export --format failed otherwise than as told");
    }
}
