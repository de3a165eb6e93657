/*
 * Builds a font file from stroke glyphs read from a Hershey file and hanzi outlines traced from an
 * installed CJK font. MakeSampleFont settles both sources first, as either one missing ends it
 * with a reason in *error. It then fills one map keyed by character code and hands it to
 * WriteFontFile in a single call. Glyphs of both kinds are scaled to a cell 32 units high, with
 * the descent below y = 0.
 */
#include "sample_font.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>

#include "font_writer.h"
#include "tools/zsf/hershey_font.h"
#include "typeset/char_code_of_unit.h"
#include "typeset/character_sets.h"

namespace {

constexpr char kHershey[] = "/usr/share/hershey-fonts/futural.jhf";
constexpr float kCellHeight = 32;

// The list is in order of preference: the first family installed wins, so the sample's hanzi can
// differ between machines.
std::optional<QString> SongFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"AR PL SungtiL GB", "AR PL UMing CN", "Noto Serif CJK SC",
                               "WenQuanYi Zen Hei", "Noto Sans CJK SC"})
        if (installed.contains(QString::fromLatin1(family))) return QString::fromLatin1(family);
    return std::nullopt;
}

// The outlines of ch, y up: the font's line (its ascent and descent) fills
// the cell from its descent line to its ascent line.
std::vector<T3Curve> Traced(const QFont& font, char16_t ch, float descent) {
    // Text added at (0, 0) has its baseline at y = 0 with y growing downwards, hence the flip of
    // p.y below. With ascent 180, descent 70 and a cell descent of 8, scale is 0.128: the line's
    // bottom (p.y = 70) lands at -8 and its top (p.y = -180) at 24.
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(ch)));
    const QFontMetricsF metrics(font);
    const double scale = kCellHeight / (metrics.ascent() + metrics.descent());
    std::vector<T3Curve> curves;
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        T3Curve& curve = curves.emplace_back();
        for (const QPointF& p : polygon)
            curve.points.push_back({p.x() * scale, (metrics.descent() - p.y()) * scale - descent});
    }
    return curves;
}

}  // namespace

// error must not be null: it is dereferenced at once, also when the font is written.
bool MakeSampleFont(const std::string& path, std::string* error) {
    const auto hershey = ReadHersheyFont(kHershey, "Workbench", *error);
    if (!hershey) return false;
    const auto family = SongFamily();
    if (!family) {
        *error = "no Song-style CJK font is installed (fonts-arphic-gbsn00lp)";
        return false;
    }
    FontProperties properties = hershey->properties;
    properties.ansiName = "Workbench";
    // The Hershey cell scaled to the sample's height, the hanzi cell square.
    const float scale = kCellHeight / properties.fSingleHeight;
    // scale comes from the source's height, so it has to be taken before fSingleHeight is
    // replaced. A source height of 16 gives 2, and a width of 10 becomes 20.
    properties.fSingleWidth *= scale;
    properties.fSingleHeight = kCellHeight;
    properties.fDoubleWidth = kCellHeight;
    properties.fDoubleHeight = kCellHeight;
    // The ratio is a percentage of the height: 25 gives a descent of 8.
    const float descent = kCellHeight * properties.fDescentRatio / 100;

    std::map<std::uint16_t, WrittenChar> chars;
    for (const HersheyGlyph& glyph : hershey->glyphs) {
        // A code that occurs twice keeps the later glyph, since its curves and both sides are
        // assigned anew.
        WrittenChar& c = chars[glyph.code];
        c.curves = glyph.curves;
        for (T3Curve& curve : c.curves)
            for (Pt2d& p : curve.points) p = {p.x * scale, p.y * scale};
        c.left = glyph.left * scale;
        c.right = glyph.right * scale;
    }
    // Pairs that a Latin font kerns, so that the kerning shows.
    for (const auto& [previous, ch, kerning] : std::vector<std::tuple<char, char, float>>{
             {'A', 'V', -2.5f}, {'V', 'A', -2.5f}, {'T', 'o', -2}, {'L', 'T', -2}})
        if (chars.count(static_cast<std::uint16_t>(ch)))
            chars[static_cast<std::uint16_t>(ch)].pairs.push_back(
                {static_cast<std::uint16_t>(previous), kerning});

    // The pixel size cancels out of the cell scaling, because Traced divides by this font's own
    // line height.
    QFont song(*family);
    song.setPixelSize(200);
    std::vector<char16_t> hanzi = CharactersOf(CharacterSet::Gb2312Level1);
    const std::vector<char16_t> level2 = CharactersOf(CharacterSet::Gb2312Level2);
    // The min keeps the range inside level2 should it hold fewer characters than the part asked
    // for.
    hanzi.insert(
        hanzi.end(), level2.begin(),
        level2.begin() + static_cast<std::ptrdiff_t>(std::min(kSampleLevel2Part, level2.size())));
    for (char16_t ch : hanzi) {
        const auto code = CodeOfUnit(ch);
        if (!code) continue;
        WrittenChar& c = chars[*code];
        c.curves = Traced(song, ch, descent);
        c.left = 1;
        c.right = 1;
    }
    if (!WriteFontFile(path, properties, chars)) {
        *error = path + " cannot be written";
        return false;
    }
    return true;
}
