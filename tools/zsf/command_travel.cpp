/*
 * Measures the pen travel of one glyph or of a whole font and prints it as text or JSON. RunTravel
 * picks a range of codes, reduces each distinct glyph record to a stroke summary, and combines
 * that summary with the ends found for each code into its travel. Results and their total are
 * gathered first and printed afterwards, so both output forms show the same figures. Glyphs that
 * are left out get a warning on err and count neither in the list nor in the total.
 */
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/zsf/char_codes.h"
#include "tools/zsf/code_names.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/font_travel.h"
#include "tools/zsf/json_writer.h"
#include "tools/zsf/overlapping_records.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf travel FONT [--char C | --code N] [--json]\n"
    "Measures how each glyph is burned, stroke by stroke in stored order: the drawn\n"
    "length, the pen-up travel (from the pen's start at the glyph's origin through\n"
    "every stroke, then on to the next glyph's origin at the advance) and the number\n"
    "of pen lifts; then the same for the whole font. The origin lies the glyph's left\n"
    "side bearing before its leftmost point, the next origin its right side bearing\n"
    "after its rightmost point, both on the base line. Lengths are in drawing units.\n"
    "\n"
    "  --code N   only code N (decimal, or hexadecimal with 0x)\n"
    "  --char C   only the code under which the editor stores the character C\n"
    "  --json     JSON instead of text\n"
    "\n"
    "\"zsf optimize\" shortens the travel. The font file is only read.\n"
    "\n"
    "Exit status: 0 measured (also after warnings); 1 not a font file, its header or\n"
    "tables are damaged, or the code asked for has no glyph; 2 wrong usage, or FONT\n"
    "cannot be read.\n";

constexpr KnownOption kOptions[] = {{"--code", true}, {"--char", true}, {"--json", false}};

struct Measured {
    std::uint16_t code = 0;
    GlyphTravel travel;
};

// Serves single glyphs and the total alike. The part in brackets is the share of the pen-up travel
// that lies between strokes; the rest is the way from the origin to the first stroke and from the
// last one to the next origin.
std::string TravelText(const GlyphTravel& t) {
    return "drawn " + FormatCoordinate(t.drawn) + ", pen-up " + FormatCoordinate(t.penUp) + " (" +
           FormatCoordinate(t.penUpBetween) + " between strokes), " + std::to_string(t.lifts) +
           (t.lifts == 1 ? " lift" : " lifts");
}

// Adds its four keys to an object that the caller has already begun and must end itself, which
// lets the caller put other keys before them.
void TravelJson(const GlyphTravel& t, JsonWriter& json) {
    json.Key("drawn").Double(t.drawn).Key("penUp").Double(t.penUp);
    json.Key("penUpBetween").Double(t.penUpBetween).Key("lifts").Integer(t.lifts);
}

}  // namespace

int RunTravel(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "travel", error);
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "travel", "expects one FONT");
    if (parsed->Has("--code") && parsed->Has("--char"))
        return ReportUsage(err, "travel", "--code and --char exclude each other");
    // Stays empty when neither option is given, and the whole table is measured then. The two
    // options exclude each other, so at most one of the blocks below sets it.
    std::optional<std::uint16_t> only;
    if (const std::string* text = parsed->Value("--code")) {
        only = ParseCharCode(*text);
        if (!only)
            return ReportUsage(err, "travel", "--code " + *text + " is no code from 0 to 65535");
    }
    if (const std::string* text = parsed->Value("--char")) {
        only = CodeOfOneChar(*text, error);
        if (!only) return ReportUsage(err, "travel", "--char: " + error);
    }
    const std::string& path = parsed->positional[0];
    FontSource font;
    if (const OpenResult opened = font.Open(path, error); opened != OpenResult::Opened)
        return ReportError(err, "travel", path + ": " + error, ExitStatusOf(opened));

    std::vector<Measured> measured;
    GlyphTravel total;
    // Codes may all name one large record: each record is walked once.
    std::unordered_map<std::uint32_t, std::optional<StrokeSummary>> summaries;
    const std::uint32_t first = only ? *only : 0;
    // The range excludes its end: code 65 gives 65 to 66. Adding 1u computes in unsigned int, so
    // code 65535 gives 65536; kept in 16 bits it would wrap to 0 and leave an empty range.
    const std::uint32_t end = only ? *only + 1u : font.CharCount();
    const std::vector<std::uint16_t> codes = font.CodesWithGlyphEntries(first, end);
    const RecordsInside inside = GlyphRecordsInsideOthers(font, codes);
    for (const std::uint16_t code : codes) {
        // Comes before the lookup, so such a record is neither read nor given a summary.
        if (inside.contains(font.GlyphEntry(code))) {
            ReportError(err, "travel",
                        "warning: the glyph record of code " + NameOfCode(code) +
                            " begins inside another's and is left out (see zsf check)",
                        kExitOk);
            continue;
        }
        // A record that cannot be read keeps its empty optional in the map. Further codes naming
        // it are warned about in turn, but the record is not read again.
        auto [known, isNew] = summaries.try_emplace(font.GlyphEntry(code));
        if (isNew)
            if (const auto glyph = font.Glyph(code)) known->second = SummaryOf(*glyph);
        const std::optional<StrokeSummary>& strokes = known->second;
        if (!strokes) {
            ReportError(err, "travel",
                        "warning: the glyph of code " + NameOfCode(code) +
                            " cannot be read and is left out (see zsf check)",
                        kExitOk);
            continue;
        }
        // Worked out anew for each code, even when the summary is shared, because EndsInFont
        // depends on the code as well as on the strokes.
        const GlyphTravel travel = TravelOf(*strokes, EndsInFont(font, code, *strokes));
        measured.push_back({code, travel});
        total += travel;
    }
    // Applies only to a single requested code. A whole font in which nothing could be measured
    // still succeeds, with a count and total of zero.
    if (only && measured.empty())
        return ReportError(err, "travel",
                           path + ": code " + NameOfCode(*only) + " has no glyph that can be read",
                           kExitFailed);

    // The warnings above went to err, so out carries nothing but the JSON document.
    if (parsed->Has("--json")) {
        JsonWriter json(out);
        json.BeginObject().Key("file").String(path).Key("glyphs").BeginArray();
        for (const Measured& m : measured) {
            json.BeginObject(true).Key("code").Integer(m.code).Key("char");
            // A code without a character still gets the "char" key, with null as its value, so
            // every glyph object has the same keys.
            if (const auto character = CharacterOfCode(m.code))
                json.String(*character);
            else
                json.Null();
            TravelJson(m.travel, json);
            json.EndObject();
        }
        // Counts the glyphs that went into the total, not the codes that have entries; the ones
        // left out above would make the two differ.
        json.EndArray().Key("total").BeginObject(true).Key("glyphs").Integer(
            static_cast<std::int64_t>(measured.size()));
        TravelJson(total, json);
        json.EndObject().EndObject();
        return kExitOk;
    }
    out << "file: " << path << "\n";
    for (const Measured& m : measured)
        out << "code " << NameOfCode(m.code) << ": " << TravelText(m.travel) << "\n";
    out << "whole font, " << measured.size() << (measured.size() == 1 ? " glyph: " : " glyphs: ")
        << TravelText(total) << "\n";
    return kExitOk;
}
