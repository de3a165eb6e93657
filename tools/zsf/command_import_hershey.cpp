/*
 * Builds a new font file from a Hershey font. RunImportHershey reads the source into a
 * HersheyFont, NewGlyphsOf converts its glyphs to the stored form, and BuildNewFont makes the
 * complete file in memory before CreateFontFile touches the disk. A fault in the source or in the
 * building therefore leaves no file behind.
 */
#include <filesystem>
#include <string_view>

#include "format/zsf_new_font.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/hershey_font.h"
#include "tools/zsf/input_file.h"
#include "tools/zsf/new_font_file.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf import-hershey JHF FONT [--name NAME]\n"
    "Builds the new font file FONT from the Hershey font JHF (a .jhf file, such as\n"
    "those in /usr/share/hershey-fonts), with every glyph it holds under its ASCII\n"
    "code, stored as the editor stores glyphs. Each glyph's side bearings come from\n"
    "its Hershey left and right values; the single-byte cell is as wide as the widest\n"
    "glyph and as tall as the font's extent from its lowest to its highest point,\n"
    "and the descent ratio is the part of it below the base line.\n"
    "\n"
    "  --name NAME   the font's name (default: the JHF file's name without .jhf)\n"
    "\n"
    "FONT must not exist: an existing file is never replaced. The font appears under\n"
    "its name only once it is complete, written in one pass.\n"
    "\n"
    "Exit status: 0 created; 1 JHF is not a Hershey font or FONT exists; 2 wrong\n"
    "usage, JHF cannot be read, or FONT cannot be created.\n";

constexpr KnownOption kOptions[] = {{"--name", true}};

// The glyphs as the editor stores them: points rounded to floats, heads kept.
std::vector<zsf::NewGlyph> NewGlyphsOf(const HersheyFont& font) {
    std::vector<zsf::NewGlyph> glyphs;
    glyphs.reserve(font.glyphs.size());
    for (const HersheyGlyph& in : font.glyphs) {
        // This reference, like stored below, is used only until the next emplace_back on its
        // vector, which could move the elements.
        zsf::NewGlyph& out = glyphs.emplace_back();
        out.code = in.code;
        out.left = in.left;
        out.right = in.right;
        for (const T3Curve& curve : in.curves) {
            zsf::Curve& stored = out.glyph.curves.emplace_back();
            stored.head = curve.head;
            // The casts are explicit because a braced initializer rejects a narrowing conversion
            // such as double to float.
            for (const Pt2d& p : curve.points)
                stored.points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        }
    }
    return glyphs;
}

}  // namespace

int RunImportHershey(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "import-hershey", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 2)
        return ReportUsage(err, "import-hershey", "expects JHF and FONT");
    const std::string& jhf = parsed->positional[0];
    const std::string& fontPath = parsed->positional[1];
    const std::string* name = parsed->Value("--name");
    // Only the last extension is dropped, whatever it is: fonts/a.b.jhf gives a.b. A given --name
    // is taken as it is.
    const std::string fontName = name ? *name : std::filesystem::path(jhf).stem().string();

    // Tested apart from the parsing so that the two failures get different statuses: a file that
    // cannot be read ends with kExitCannotAccess, one that is no Hershey font with kExitFailed.
    if (!IsReadableRegularFile(jhf, error))
        return ReportError(err, "import-hershey", jhf + ": " + error, kExitCannotAccess);
    const auto font = ReadHersheyFont(jhf, fontName, error);
    if (!font) return ReportError(err, "import-hershey", jhf + ": " + error, kExitFailed);
    std::vector<std::uint8_t> bytes;
    if (const zsf::Outcome built =
            zsf::BuildNewFont(MakeNewFontHead(font->properties), NewGlyphsOf(*font), bytes);
        !built)
        return ReportError(err, "import-hershey",
                           jhf + ": the font cannot be built (" + zsf::NameOf(built.code) + ")",
                           kExitFailed);
    // There is no default case: a new CreateResult needs its own case here, or it would run on
    // into the summary and be reported as a success.
    switch (CreateFontFile(bytes, fontPath, error)) {
        case CreateResult::Created:
            break;
        case CreateResult::Exists:
            return ReportError(err, "import-hershey", fontPath + ": " + error, kExitFailed);
        case CreateResult::CannotWrite:
            return ReportError(err, "import-hershey", fontPath + ": " + error, kExitCannotAccess);
    }
    std::size_t strokes = 0;
    for (const HersheyGlyph& glyph : font->glyphs) strokes += glyph.curves.size();
    // The number of pairs is a fixed 0, as NewGlyphsOf passes on no kerning.
    out << fontPath << ": " << font->glyphs.size() << " glyphs, " << strokes
        << " strokes, 0 kerning pairs from " << jhf << "\n";
    // Glyph 1 gets code 32 and glyph 224 gets code 255; glyph 225 would need 256, which no longer
    // fits in a single byte. Such glyphs are only mentioned, and the exit status stays kExitOk.
    if (font->glyphsWithoutCode > 0)
        out << "not stored: " << font->glyphsWithoutCode
            << " glyphs after the 224th, which have no code (a Hershey font's glyph n is code 31 + "
               "n)\n";
    return kExitOk;
}
