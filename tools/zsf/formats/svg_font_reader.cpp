/*
 * Reads an SVG font from XML text into a StrokeFont. Run pulls the XML tokens, and StartElement
 * passes the elements inside the first <font> on to FontFace, Glyph and KernPair. Glyph outlines
 * become polylines at once, drawing on one point budget for the whole font, while kerning waits in
 * m_hkerns until the glyphs are known. A fault in one glyph goes through Bad and leaves that glyph
 * out; Fatal ends the read and empties the font.
 */
#include "tools/zsf/formats/svg_font_reader.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <charconv>
#include <cmath>
#include <optional>

#include "interchange/point_budget.h"
#include "interchange/svg_path_data.h"
#include "tools/zsf/formats/lff_stroke_line.h"
#include "tools/zsf/formats/svg_font_kerning.h"
#include "tools/zsf/formats/unicode_text.h"

namespace formats {
namespace {

// Passing one of the first three limits is fatal for the file; too many points in one curve costs
// only its glyph.
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxGlyphs = 200'000;
constexpr std::size_t kMaxPairs = 1'000'000;
constexpr std::size_t kMaxCurvePoints = 65535;

// The first number of path data beyond what a font holds (or that no double
// holds), looked for before the renderer sees it: it turns such numbers into
// infinities and drops what they draw, silently.
std::optional<std::string> HugeNumberIn(std::string_view data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        // A minus sign starts nothing here, so "-20000000" is read from its first digit and its
        // size alone is compared.
        const bool starts = (c >= '0' && c <= '9') || c == '.';
        if (!starts) continue;
        double value = 0;
        const auto [end, error] =
            std::from_chars(data.data() + i, data.data() + data.size(), value);
        const std::size_t length = static_cast<std::size_t>(end - (data.data() + i));
        if (error == std::errc::result_out_of_range || std::abs(value) > kLargestCoordinate)
            return std::string(data.substr(i, std::max<std::size_t>(length, 1)).substr(0, 40));
        // Goes to the last character of the number just read. Otherwise the tail of "0.20000000"
        // would be read again as 20000000 and refused.
        i += length > 0 ? length - 1 : 0;
    }
    return std::nullopt;
}

std::string At(const QXmlStreamReader& xml) {
    return "line " + std::to_string(xml.lineNumber());
}

// Goes from UTF-16 to whole code points, so a character stored as a surrogate pair counts as one.
// The tests for text of size 1 rely on this.
std::u32string TextOf(QStringView value) {
    const QList<uint> ucs4 = value.toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

// An absent or empty attribute gives nullopt just like a malformed one; callers that must tell
// them apart ask hasAttribute first.
std::optional<double> NumberOf(QStringView value) {
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::abs(number) > kLargestCoordinate) return std::nullopt;
    return number;
}

// An <hkern> as written, with its lists not yet resolved, since it may name glyphs that come later
// in the file.
struct Hkern {
    std::u32string u1, u2;
    std::string g1, g2;
    double k = 0;
    std::string where;
};

class SvgFontParser {
  public:
    // QByteArray copies the text, so the caller's buffer need not outlive the parser.
    SvgFontParser(std::string_view text, const SvgFontReadOptions& options)
        : m_xml(QByteArray(text.data(), static_cast<qsizetype>(text.size()))),
          m_options(options),
          m_budget(interchange::kDefaultPointBudget) {}

    // Moves the result out at the end, so a parser serves for one run.
    ReadResult Run() {
        while (!m_xml.atEnd() && m_result.fatal.empty()) {
            switch (m_xml.readNext()) {
                case QXmlStreamReader::DTD:
                    // A plain DOCTYPE passes; entities are refused because a few nested ones can
                    // expand to an enormous text.
                    if (!m_xml.entityDeclarations().isEmpty())
                        Fatal(At(m_xml) +
                              ": the document declares entities, which an SVG font has no use for; "
                              "it is not read");
                    break;
                // Reported for names the XML reader cannot resolve; predefined ones such as &amp;
                // arrive as plain text.
                case QXmlStreamReader::EntityReference:
                    Fatal(At(m_xml) + ": the entity &" + m_xml.name().toString().toStdString() +
                          "; is not defined");
                    break;
                case QXmlStreamReader::StartElement:
                    StartElement();
                    break;
                case QXmlStreamReader::EndElement:
                    // Compared before the depth goes down, because m_fontDepth was taken after it
                    // had gone up for <font>.
                    if (m_inFont && m_depth == m_fontDepth) m_inFont = false;
                    --m_depth;
                    break;
                default:
                    break;
            }
        }
        // A syntax error also makes atEnd true, so the loop ends quietly and the error has to be
        // asked for here.
        if (m_result.fatal.empty() && m_xml.hasError())
            Fatal("line " + std::to_string(m_xml.lineNumber()) + ": the XML is not well-formed (" +
                  m_xml.errorString().toStdString() + ")");
        if (m_result.fatal.empty() && !m_sawFont) Fatal("holds no <font> element: not an SVG font");
        // Needs the complete glyph list, and may itself be fatal, which is why fatal is tested
        // once more below.
        if (m_result.fatal.empty()) ExpandKerning();
        if (!m_result.fatal.empty()) m_result.font = {};
        return std::move(m_result);
    }

  private:
    void Fatal(std::string message) {
        // Keeps the first message; later ones would only follow from it.
        if (m_result.fatal.empty()) m_result.fatal = std::move(message);
    }
    void Bad(const std::string& where, const std::string& what) {
        m_result.badGlyphs.push_back({where, where + ": " + what});
    }

    void StartElement() {
        // Counts unknown elements and those outside the font too, matching the decrement at each
        // end element.
        if (++m_depth > kMaxDepth) {
            Fatal(At(m_xml) + ": elements nest deeper than " + std::to_string(kMaxDepth));
            return;
        }
        const QStringView name = m_xml.name();
        if (name == u"font") {
            if (m_sawFont) {
                // Once the first font has closed, m_inFont stays false, so the glyphs of a later
                // one are passed over below.
                m_result.notes.push_back(At(m_xml) + ": a further <font> is not read");
                return;
            }
            m_sawFont = m_inFont = true;
            m_fontDepth = m_depth;
            // The advance for glyphs that give none; 0 if the font's own is absent or no number.
            m_fontAdvance = NumberOf(m_xml.attributes().value("horiz-adv-x")).value_or(0);
            m_result.font.name = m_xml.attributes().value("id").toString().toStdString();
            return;
        }
        if (!m_inFont) return;
        if (name == u"font-face") {
            FontFace();
        } else if (name == u"glyph") {
            Glyph();
        } else if (name == u"missing-glyph") {
            m_result.notes.push_back(At(m_xml) +
                                     ": the <missing-glyph> is not stored: a font file has no "
                                     "glyph for characters it lacks");
        } else if (name == u"hkern") {
            KernPair();
        }
    }

    void FontFace() {
        const auto attributes = m_xml.attributes();
        const std::string family = attributes.value("font-family").toString().toStdString();
        // Replaces the id taken from <font>, which remains the name when no family is given.
        if (!family.empty()) m_result.font.name = family;
        const auto ascent = NumberOf(attributes.value("ascent"));
        const auto descent = NumberOf(attributes.value("descent"));
        const auto unitsPerEm = NumberOf(attributes.value("units-per-em"));
        // Fonts write the descent with either sign, so its size is used: ascent 800 and descent
        // -200 give a cell of 1000 with 200 below the base line. Without a usable pair the em size
        // serves as the height, and without that the metrics stay 0.
        if (ascent && descent && *ascent + std::abs(*descent) > 0) {
            m_result.font.cellHeight = *ascent + std::abs(*descent);
            m_result.font.descent = std::abs(*descent);
        } else if (unitsPerEm && *unitsPerEm > 0) {
            m_result.font.cellHeight = *unitsPerEm;
            m_result.font.descent = descent ? std::abs(*descent) : 0;
        }
    }

    void Glyph() {
        // Glyphs left out count as well, so a file of faulty glyphs cannot grow the report without
        // bound.
        if (m_result.font.glyphs.size() + m_result.badGlyphs.size() >= kMaxGlyphs) {
            Fatal(At(m_xml) + ": the font holds more than " + std::to_string(kMaxGlyphs) +
                  " glyphs");
            return;
        }
        const auto attributes = m_xml.attributes();
        const std::string where = At(m_xml);
        FontGlyph glyph;
        glyph.text = TextOf(attributes.value("unicode"));
        glyph.name = attributes.value("glyph-name").toString().toStdString();
        glyph.where = where;
        const std::string label = "<glyph> " + DescribeText(glyph.text);
        double advance = m_fontAdvance;
        // An absent advance falls back to the font's, but one that cannot be read costs the glyph.
        if (attributes.hasAttribute("horiz-adv-x")) {
            const auto value = NumberOf(attributes.value("horiz-adv-x"));
            if (!value) {
                Bad(where, label + ": horiz-adv-x \"" +
                               attributes.value("horiz-adv-x").left(40).toString().toStdString() +
                               "\" is no number");
                return;
            }
            advance = *value;
        }
        // A glyph without path data is kept without strokes, as a space is. Outline has already
        // reported the reason when it returns false.
        if (attributes.hasAttribute("d") && !Outline(attributes.value("d"), glyph, where, label))
            return;
        Place(glyph, advance);
        m_result.font.glyphs.push_back(std::move(glyph));
    }

    // Fills the glyph's strokes from its path data. On false the glyph must be dropped, as some
    // strokes may already have been added.
    bool Outline(QStringView d, FontGlyph& glyph, const std::string& where,
                 const std::string& label) {
        const std::string data = d.toString().toStdString();
        if (const auto huge = HugeNumberIn(data)) {
            Bad(where, label + ": the path data holds the number " + *huge + ", beyond ±10000000");
            return false;
        }
        interchange::PathDataResult path =
            interchange::PathDataToPolylines(data, m_options.tolerance, m_budget);
        // Asked before path.error, since a spent budget ends the whole file and a path error only
        // this glyph.
        if (m_budget.Spent()) {
            Fatal(where + ": the font needs more than " + std::to_string(m_budget.Total()) +
                  " points");
            return false;
        }
        if (!path.error.empty()) {
            Bad(where, label + ": " + path.error);
            return false;
        }
        for (interchange::Polyline& line : path.polylines) {
            // A lone point draws no line, and Decode in read_in_child.cpp accepts no stroke of
            // fewer than two points.
            if (line.size() < 2) continue;
            if (line.size() > kMaxCurvePoints) {
                Bad(where, label + ": a subpath needs more than " +
                               std::to_string(kMaxCurvePoints) +
                               " points, more than a font curve holds");
                return false;
            }
            Polyline& stroke = glyph.strokes.emplace_back();
            stroke.reserve(line.size());
            for (const Pt2d& p : line) {
                // Relative commands add up: two steps of 9000000 each pass HugeNumberIn but end at
                // 18000000.
                if (!std::isfinite(p.x) || !std::isfinite(p.y) ||
                    std::abs(p.x) > kLargestCoordinate || std::abs(p.y) > kLargestCoordinate) {
                    Bad(where, label + ": the path reaches beyond ±10000000 units");
                    return false;
                }
                stroke.push_back({p.x, p.y});
            }
        }
        if (glyph.strokes.empty()) {
            Bad(where, label + ": the path data \"" + data.substr(0, 40) + "\" draws nothing");
            return false;
        }
        return true;
    }

    // Sets the bearings so that left + width + right is the advance. Strokes from 50 to 450 with
    // advance 600 give left 50 and right 150: 50 + 400 + 150 = 600. The right bearing is negative
    // when strokes reach past the advance. Without strokes the advance is halved, 300 and 300.
    static void Place(FontGlyph& glyph, double advance) {
        bool inked = false;
        double minX = 0, maxX = 0;
        for (const Polyline& line : glyph.strokes)
            for (const Vertex& v : line) {
                // The first point sets both bounds; starting from 0 would pull the left edge of a
                // glyph at 50 back to 0.
                minX = inked ? std::min(minX, v.x) : v.x;
                maxX = inked ? std::max(maxX, v.x) : v.x;
                inked = true;
            }
        glyph.left = inked ? minX : advance / 2;
        glyph.right = inked ? advance - maxX : advance / 2;
    }

    void KernPair() {
        const auto attributes = m_xml.attributes();
        Hkern& pair = m_hkerns.emplace_back();
        pair.u1 = TextOf(attributes.value("u1"));
        pair.u2 = TextOf(attributes.value("u2"));
        pair.g1 = attributes.value("g1").toString().toStdString();
        pair.g2 = attributes.value("g2").toString().toStdString();
        pair.where = At(m_xml);
        const auto k = NumberOf(attributes.value("k"));
        // Unlike a bad advance this ends the read, and a missing k counts as no number too.
        if (!k) {
            Fatal(pair.where + ": <hkern> k \"" +
                  attributes.value("k").left(40).toString().toStdString() + "\" is no number");
            return;
        }
        pair.k = *k;
    }

    // Turns the stored <hkern> classes into pairs of characters. Glyphs that were left out are not
    // in the index, so kerning that names them simply finds nothing.
    void ExpandKerning() {
        KerningIndex index;
        const auto& glyphs = m_result.font.glyphs;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // emplace keeps the first entry, so of two glyphs for the same character the earlier
            // one is found. The same holds for texts and names.
            if (glyphs[i].text.size() == 1) index.byCharacter.emplace(glyphs[i].text[0], i);
            if (!glyphs[i].text.empty()) index.byText.emplace(glyphs[i].text, i);
            if (!glyphs[i].name.empty()) index.byName.emplace(glyphs[i].name, i);
        }
        for (const Hkern& pair : m_hkerns) {
            std::string error;
            const auto first = KerningClass(pair.u1, pair.g1, index, error);
            // The second side is skipped after a failure of the first, so error still tells of the
            // entry that failed.
            const auto second = first ? KerningClass(pair.u2, pair.g2, index, error) : std::nullopt;
            if (!first || !second) {
                Fatal(pair.where + ": <hkern>: " + error);
                return;
            }
            // Checked before anything is added, so the stored pairs stay within the limit and the
            // subtraction cannot wrap. Classes of 1000 by 1000 just fit an empty list. Pairs
            // skipped below are counted here too.
            if (first->size() * second->size() > kMaxPairs - m_result.font.kerning.size()) {
                Fatal(pair.where + ": the kerning names more than " + std::to_string(kMaxPairs) +
                      " pairs");
                return;
            }
            for (const std::size_t a : *first)
                for (const std::size_t b : *second) {
                    // A FontKerning holds one character a side, so ligatures and glyphs without
                    // text are passed over.
                    if (glyphs[a].text.size() != 1 || glyphs[b].text.size() != 1) continue;
                    // In SVG a positive k draws the glyphs together, while FontKerning adds to the
                    // space: k 40 is stored as -40.
                    m_result.font.kerning.push_back(
                        {glyphs[a].text[0], glyphs[b].text[0], -pair.k});
                }
        }
    }

    QXmlStreamReader m_xml;
    SvgFontReadOptions m_options;
    // Lives as long as the parser, so the glyphs together share one allowance.
    interchange::PointBudget m_budget;
    ReadResult m_result;
    std::vector<Hkern> m_hkerns;
    double m_fontAdvance = 0;
    // m_fontDepth has a meaning only while m_inFont is true.
    int m_depth = 0, m_fontDepth = 0;
    bool m_sawFont = false, m_inFont = false;
};

}  // namespace

ReadResult ReadSvgFont(std::string_view text, const SvgFontReadOptions& options) {
    return SvgFontParser(text, options).Run();
}

}  // namespace formats
