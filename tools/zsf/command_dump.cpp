/*
 * Prints a font's header and then, code by code, its glyph, size and kerning data, as text or as
 * JSON. RunDump checks the arguments, opens the font and settles the list of codes; each code then
 * goes through Collect, and the result straight into WriteCharText or WriteCharJson. One
 * ShownRecords accompanies the whole loop: the records that lie inside others are entered before
 * the first Collect, and Collect adds each record it meets for the first time. The order of the
 * codes therefore decides which code shows a shared record and which ones only refer to it. Failed
 * reads are reported last, after the output is complete.
 */
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "format/zsf_layout.h"
#include "tools/zsf/char_codes.h"
#include "tools/zsf/code_names.h"
#include "tools/zsf/command_args.h"
#include "tools/zsf/commands.h"
#include "tools/zsf/font_source.h"
#include "tools/zsf/header_text.h"
#include "tools/zsf/json_writer.h"
#include "tools/zsf/overlapping_records.h"
#include "tools/zsf/tool_output.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: zsf dump FONT [--code N | --char C] [--json]\n"
    "Shows the header and, for each code that has entries, the glyph's curves (each\n"
    "with its head byte and points), the extent, the side bearings, the advance and\n"
    "the kerning pairs in which the character comes second, all exactly as stored.\n"
    "A record that several codes name is shown once, with the first of them.\n"
    "\n"
    "  --code N   only code N (decimal, or hexadecimal with 0x)\n"
    "  --char C   only the code under which the editor stores the character C\n"
    "  --json     JSON instead of text; numbers read back as the stored floats\n"
    "\n"
    "A record that cannot be read shows as damaged; \"zsf check\" names its faults.\n"
    "The font file is only read.\n"
    "\n"
    "Exit status: 0 shown; 1 not a font file, its header or tables are damaged, or\n"
    "the code asked for has no entry; 2 wrong usage, or FONT cannot be read.\n";

// The flag tells whether the option takes a value: RunDump fetches --code and --char with Value,
// but asks for --json only with Has.
constexpr KnownOption kOptions[] = {{"--code", true}, {"--char", true}, {"--json", false}};

// What one code has to show. For the glyph and for the size alike, Collect sets at most one of
// three: the earlier code, the enclosing code, or the record itself. If none of them is set, the
// entry flag decides: true means the record is damaged, false that the code has none. Both writers
// rely on this and test the three in the same order.
struct CharData {
    std::uint16_t code = 0;
    bool glyphEntry = false, sizeEntry = false;
    // The earlier code shown whose entry names the very same record.
    std::optional<std::uint16_t> glyphAsCode, sizeAsCode;
    // The code of the record this one begins inside (not shown).
    std::optional<std::uint16_t> glyphInsideCode, sizeInsideCode;
    std::optional<zsf::Glyph> glyph;
    std::optional<CharSizeData> size;
    // Belongs to the size record: read together with it, and written only when size holds a value.
    std::vector<KerningChar> pairs;
};

// Codes whose entries name a record already shown refer to the code that
// showed it instead of repeating the record, so that the output (and its time)
// stays within the file's size however many codes share one large record.
using FirstCodeOfRecord = std::map<std::uint32_t, std::uint16_t>;
struct ShownRecords {
    // Keyed by the entry as the font's table gives it, so two codes share a record exactly when
    // their entries are equal. Glyphs and sizes have separate maps, since an entry of one kind
    // says nothing about the other.
    FirstCodeOfRecord glyphs, sizes;
    // Records that begin inside another (see overlapping_records.h).
    RecordsInside glyphsInside, sizesInside;
};

// Looks the record up and registers it in one step, because try_emplace leaves an existing key
// alone. If codes 65 and 97 both have entry 5000, the call for 65 stores 5000 -> 65 and returns
// nothing, and the call for 97 finds 65 and returns it. A second call for 65 would return 65
// itself, so each code may ask only once for each kind of record.
std::optional<std::uint16_t> EarlierCode(FirstCodeOfRecord& shown, std::uint32_t entry,
                                         std::uint16_t code) {
    const auto [first, isNew] = shown.try_emplace(entry, code);
    if (isNew) return std::nullopt;
    return first->second;
}

// A lookup that adds nothing, unlike EarlierCode: the map is complete before the first code is
// collected. No result means that the record does not begin inside another.
std::optional<std::uint16_t> InsideCode(const RecordsInside& inside, std::uint32_t entry) {
    const auto found = inside.find(entry);
    if (found == inside.end()) return std::nullopt;
    return found->second;
}

// Gathers one code's data and notes its records in shown. It has to be called once for each code,
// in the order of output, since "shown above" is true only of codes collected before this one.
CharData Collect(FontSource& font, std::uint16_t code, ShownRecords& shown) {
    CharData data;
    data.code = code;
    data.glyphEntry = font.HasGlyphEntry(code);
    data.sizeEntry = font.HasSizeEntry(code);
    // A record inside another is named, never shown, so no later code may say
    // it was shown above.
    if (data.glyphEntry) {
        data.glyphInsideCode = InsideCode(shown.glyphsInside, font.GlyphEntry(code));
        if (!data.glyphInsideCode)
            data.glyphAsCode = EarlierCode(shown.glyphs, font.GlyphEntry(code), code);
    }
    if (data.sizeEntry) {
        data.sizeInsideCode = InsideCode(shown.sizesInside, font.SizeEntry(code));
        if (!data.sizeInsideCode)
            data.sizeAsCode = EarlierCode(shown.sizes, font.SizeEntry(code), code);
    }
    // Reached without an entry too; an empty result is then told apart from damage by glyphEntry.
    if (!data.glyphAsCode && !data.glyphInsideCode) data.glyph = font.Glyph(code);
    // The kerning pairs are skipped along with the size when the size record is only referred to,
    // so a record shared by many codes has its pairs read and listed once.
    if (!data.sizeAsCode && !data.sizeInsideCode) {
        data.size = font.Size(code);
        data.pairs = font.Pairs(code);
    }
    return data;
}

std::string SameRecordText(std::uint16_t code) {
    return "the record of code " + NameOfCode(code) + ", shown above";
}

// Only exactly one takes the singular: 0 gives "0 curves", 1 gives "1 curve".
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// This function hides the type of the same name, which is why the type is always written
// zsf::Point here. Callers can pass a braced pair such as {minX, minY}, from which the temporary
// point is built.
std::string Point(const zsf::Point& p) {
    return "(" + FormatFloat(p.x) + ", " + FormatFloat(p.y) + ")";
}

// Writes the glyph part and the size part independently, so damage to one record does not keep the
// other from being shown.
void WriteCharText(const CharData& c, std::ostream& out) {
    out << "\ncode " << NameOfCode(c.code) << "\n";
    if (c.glyphAsCode) {
        out << "  glyph: " << SameRecordText(*c.glyphAsCode) << "\n";
    } else if (c.glyphInsideCode) {
        out << "  glyph: begins inside the curve record of code " << NameOfCode(*c.glyphInsideCode)
            << " (see zsf check)\n";
    } else if (c.glyph) {
        GlyphExtent extent;
        out << "  glyph: " << Count(c.glyph->curves.size(), "curve", "curves");
        // When ExtentOf returns false there is no extent to print, and the line ends after the
        // number of curves.
        if (ExtentOf(*c.glyph, extent))
            out << ", extent " << Point({extent.minX, extent.minY}) << " to "
                << Point({extent.maxX, extent.maxY});
        out << "\n";
        for (std::size_t i = 0; i < c.glyph->curves.size(); ++i) {
            const zsf::Curve& curve = c.glyph->curves[i];
            // The plus promotes the head to int. A byte would otherwise be streamed as a
            // character, so that a head of 65 would appear as A.
            out << "    curve " << i << " (head " << +curve.head << ", "
                << Count(curve.points.size(), "point", "points") << "):";
            for (const zsf::Point& p : curve.points) out << " " << Point(p);
            out << "\n";
        }
    } else {
        out << "  glyph: " << (c.glyphEntry ? "damaged, cannot be read" : "none") << "\n";
    }
    if (c.sizeAsCode) {
        out << "  size record: " << SameRecordText(*c.sizeAsCode) << "\n";
    } else if (c.sizeInsideCode) {
        out << "  size record: begins inside the size record of code "
            << NameOfCode(*c.sizeInsideCode) << " (see zsf check)\n";
    } else if (c.size) {
        out << "  bearings: left " << FormatFloat(c.size->fLeftSide) << ", right "
            << FormatFloat(c.size->fRightSide) << "\n";
        out << "  size record: extent " << Point({c.size->fMinX, c.size->fMinY}) << " to "
            << Point({c.size->fMaxX, c.size->fMaxY}) << ", advance "
            << FormatFloat(c.size->fAdvance) << "\n";
        // The code being shown is the second of the pair; nPrevChar is the one before it. Pairs
        // appear only under a size record that could be read.
        for (const KerningChar& pair : c.pairs)
            out << "  kerning after code " << NameOfCode(pair.nPrevChar) << ": "
                << FormatFloat(pair.fKerning) << "\n";
    } else {
        out << "  size record: " << (c.sizeEntry ? "damaged, cannot be read" : "none") << "\n";
    }
}

// Follows the same cases as WriteCharText, but both a missing and a damaged record become null.
// The extra keys glyphDamaged and sizeDamaged tell them apart: a damaged glyph gives null and
// "glyphDamaged": true, a code without a glyph gives null alone. The keys are left out rather than
// written as false.
void WriteCharJson(const CharData& c, JsonWriter& json) {
    json.BeginObject();
    json.Key("code").Integer(c.code);
    json.Key("glyph");
    if (c.glyphAsCode) {
        json.BeginObject(true).Key("sameAs").Integer(*c.glyphAsCode).EndObject();
    } else if (c.glyphInsideCode) {
        json.BeginObject(true).Key("beginsInside").Integer(*c.glyphInsideCode).EndObject();
    } else if (c.glyph) {
        json.BeginObject().Key("curves").BeginArray();
        for (const zsf::Curve& curve : c.glyph->curves) {
            json.BeginObject(true).Key("head").Integer(curve.head).Key("points").BeginArray();
            for (const zsf::Point& p : curve.points)
                json.BeginArray().Float(p.x).Float(p.y).EndArray();
            json.EndArray().EndObject();
        }
        json.EndArray().EndObject();
    } else {
        json.Null();
    }
    // Repeats the conditions that led to null above, since a reference to another code also leaves
    // glyph empty and is no damage.
    if (c.glyphEntry && !c.glyphAsCode && !c.glyphInsideCode && !c.glyph)
        json.Key("glyphDamaged").Bool(true);
    json.Key("size");
    if (c.sizeAsCode) {
        json.BeginObject(true).Key("sameAs").Integer(*c.sizeAsCode).EndObject();
    } else if (c.sizeInsideCode) {
        json.BeginObject(true).Key("beginsInside").Integer(*c.sizeInsideCode).EndObject();
    } else if (c.size) {
        const CharSizeData& s = *c.size;
        json.BeginObject();
        json.Key("leftSide").Float(s.fLeftSide).Key("rightSide").Float(s.fRightSide);
        json.Key("minX").Float(s.fMinX).Key("minY").Float(s.fMinY);
        json.Key("maxX").Float(s.fMaxX).Key("maxY").Float(s.fMaxY);
        json.Key("advance").Float(s.fAdvance);
        // Written even when there are no pairs, so a reader of the JSON finds an array in each
        // size that is shown in full.
        json.Key("kerning").BeginArray();
        for (const KerningChar& pair : c.pairs)
            json.BeginObject(true)
                .Key("prevChar")
                .Integer(pair.nPrevChar)
                .Key("kerning")
                .Float(pair.fKerning)
                .EndObject();
        json.EndArray().EndObject();
    } else {
        json.Null();
    }
    if (c.sizeEntry && !c.sizeAsCode && !c.sizeInsideCode && !c.size)
        json.Key("sizeDamaged").Bool(true);
    json.EndObject();
}

// A read that failed on the file system may have shown a record as missing:
// the output is then not the font's, and the command fails.
int ReadFailureStatus(const FontSource& font, const std::string& path, std::ostream& err) {
    if (!font.ReadFailed()) return kExitOk;
    return ReportError(err, "dump", path + ": " + font.ReadFailure(), kExitCannotAccess);
}

}  // namespace

int RunDump(CommandArgs args, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto parsed = ParseArgs(args, kOptions, error);
    if (!parsed) return ReportUsage(err, "dump", error);
    // Help comes before the count of arguments is checked, so it can be asked for without naming a
    // font.
    if (parsed->help) {
        out << kHelp;
        return kExitOk;
    }
    if (parsed->positional.size() != 1) return ReportUsage(err, "dump", "expects one FONT");
    if (parsed->Has("--code") && parsed->Has("--char"))
        return ReportUsage(err, "dump", "--code and --char exclude each other");
    // Stays empty when neither option is given, which means all codes with entries.
    std::optional<std::uint16_t> only;
    if (const std::string* text = parsed->Value("--code")) {
        only = ParseCharCode(*text);
        if (!only)
            return ReportUsage(err, "dump", "--code " + *text + " is no code from 0 to 65535");
    }
    if (const std::string* text = parsed->Value("--char")) {
        only = CodeOfOneChar(*text, error);
        if (!only) return ReportUsage(err, "dump", "--char: " + error);
    }
    const std::string& path = parsed->positional[0];
    FontSource font;
    if (const OpenResult opened = font.Open(path, error); opened != OpenResult::Opened)
        return ReportError(err, "dump", path + ": " + error, ExitStatusOf(opened));

    // The codes shown; each one's records are read as it is written, so that
    // memory holds one glyph, however many codes name the same large record.
    std::vector<std::uint16_t> codes;
    // One of the two records is enough to show the code. This is settled before anything goes to
    // out, so a code without entries leaves no partial output.
    if (only) {
        if (!font.HasGlyphEntry(*only) && !font.HasSizeEntry(*only))
            return ReportError(
                err, "dump",
                path + ": code " + NameOfCode(*only) + " has neither a glyph nor a size record",
                kExitFailed);
        codes.push_back(*only);
    } else {
        codes = font.CodesWithEntries();
    }

    // With --code or --char the list holds a single code and shown starts empty, so no record can
    // come out as "shown above".
    ShownRecords shown;
    // Both must be filled before the first Collect, which consults them to decide whether a record
    // may be shown at all.
    shown.glyphsInside = GlyphRecordsInsideOthers(font, codes);
    shown.sizesInside = SizeRecordsInsideOthers(font, codes);
    if (parsed->Has("--json")) {
        JsonWriter json(out);
        json.BeginObject();
        json.Key("file").String(path);
        json.Key("header");
        WriteHeaderJson(font, json);
        json.Key("chars").BeginArray();
        for (std::uint16_t code : codes) WriteCharJson(Collect(font, code, shown), json);
        json.EndArray().EndObject();
        // The array and the object are closed first, so the JSON is well formed even when the
        // command ends with a failure status.
        return ReadFailureStatus(font, path, err);
    }
    out << "file: " << path << "\n";
    WriteHeaderText(font, out);
    out << "codes: " << codes.size()
        << (font.IsVersion1() ? " (version 1.0 content is not read)" : "") << "\n";
    for (std::uint16_t code : codes) WriteCharText(Collect(font, code, shown), out);
    return ReadFailureStatus(font, path, err);
}
