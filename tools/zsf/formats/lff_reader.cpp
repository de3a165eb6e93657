/*
 * Parses the font text in one pass, then resolves the references between glyphs. ReadLffFont and
 * ReadGlyphLines draw lines from one LineCursor and gather the settings and a list of definitions,
 * duplicates and faulty ones included. References picks the last sound definition of each
 * character and joins in the strokes it refers to, choosing again whenever a definition proves
 * faulty. Glyphs are built last, since their spacing needs settings that may follow them in the
 * text. One point budget runs through both stages: exhausting it refuses the font, while a glyph's
 * fault costs that definition alone.
 */
#include "tools/zsf/formats/lff_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <unordered_map>

#include "interchange/point_budget.h"
#include "tools/zsf/formats/lff_stroke_line.h"
#include "tools/zsf/formats/unicode_text.h"

namespace formats {
namespace {

constexpr std::size_t kMaxCurvePoints = 65535;
constexpr std::size_t kMaxGlyphPoints = 1'000'000;
// Bounds the recursion of Resolve, whose depth the content of the font decides.
constexpr int kMaxReferenceDepth = 64;

// A polyline of the glyph, or a reference to another character's strokes.
struct Piece {
    // Filled for a polyline; reference has a meaning only when isReference is set.
    Polyline line;
    char32_t reference = 0;
    bool isReference = false;
    std::size_t lineNumber = 0;
};

struct Definition {
    // Stays 0 when the header line holds no number; the fault set along with it keeps such a
    // definition from being chosen.
    char32_t character = 0;
    std::size_t lineNumber = 0;
    std::vector<Piece> pieces;
    std::string fault;  // "line N: ..."; a definition with a fault is left out
};

std::string At(std::size_t lineNumber) {
    return "line " + std::to_string(lineNumber);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The first run of hex digits (at most 5, as LibreCAD takes them) in text.
std::optional<char32_t> FirstHexNumber(std::string_view text) {
    // The digits need not come first, and a sixth one is ignored: "[#0041" gives 41 and "[10FFFF"
    // gives 10FFF.
    const std::size_t start = text.find_first_of("0123456789abcdefABCDEF");
    if (start == std::string_view::npos) return std::nullopt;
    std::uint32_t value = 0;
    const std::size_t length = std::min<std::size_t>(5, text.size() - start);
    std::from_chars(text.data() + start, text.data() + start + length, value, 16);
    return value;
}

// A reference line: "C" and the code point in hex, nothing else.
std::optional<char32_t> ReferenceOf(std::string_view text) {
    // The line must not be empty; the caller has already seen its 'C'. In "C00B4 x" the number
    // ends before the text does, so there is no reference, and a number too large for 32 bits
    // gives none either.
    text = Trimmed(text.substr(1));
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Hands out views into the text, which must outlive them. Number() is the line last returned,
// counted from 1, and 0 before the first. A last line without a newline is still returned, while a
// newline at the very end adds no empty line.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text) : m_rest(text) {}
    bool Next(std::string_view& line) {
        if (m_rest.empty()) return false;
        const std::size_t end = m_rest.find('\n');
        line = m_rest.substr(0, end);
        m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
        // Trimmed cuts only spaces and tabs, so without this a blank line in a file with CRLF line
        // ends would not count as blank and would not end a glyph.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++m_number;
        return true;
    }
    std::size_t Number() const { return m_number; }

  private:
    std::string_view m_rest;
    std::size_t m_number = 0;
};

// What the comment lines have given so far: fatal keeps the first unreadable number, and named
// keeps a later name from replacing the first.
struct Settings {
    StrokeFont& font;
    std::string fatal;
    bool named = false;
};

void ReadSetting(std::string_view line, std::size_t lineNumber, Settings& settings) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    // The line starts with '#', so the colon lies at 1 or later and the key is what stands between
    // them: "# LetterSpacing: 3" gives "letterspacing".
    std::string key(Trimmed(line.substr(1, colon - 1)));
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view value = Trimmed(line.substr(colon + 1));
    double* number = key == "letterspacing"       ? &settings.font.letterSpacing
                     : key == "wordspacing"       ? &settings.font.wordSpacing
                     : key == "linespacingfactor" ? &settings.font.lineSpacingFactor
                                                  : nullptr;
    // A repeated number replaces the earlier one, unlike a repeated name. A bad or empty value is
    // only remembered here; ReadLffFont refuses the font once the lines are read.
    if (number) {
        const auto parsed = ParseLffNumber(value);
        if (!parsed && settings.fatal.empty())
            settings.fatal = At(lineNumber) + ": the " +
                             std::string(Trimmed(line.substr(1, colon - 1))) + " \"" +
                             std::string(value.substr(0, 40)) + "\" is no number";
        if (parsed) *number = *parsed;
    } else if (key == "name" && !settings.named && !value.empty()) {
        settings.font.name = ValidUtf8(value);
        settings.named = true;
    }
}

// The lines of one glyph, up to the blank line that ends it.
void ReadGlyphLines(LineCursor& cursor, Definition& definition, double tolerance,
                    interchange::PointBudget& budget) {
    std::string_view line;
    while (cursor.Next(line)) {
        // Tested first because line.front() below needs a character. Nothing but a blank line ends
        // the block: a line starting with '[' inside it is parsed as a stroke.
        if (Trimmed(line).empty()) return;
        // After a fault the rest of the block is read over, so the first fault is the one
        // reported. Comment lines in a block are not taken as settings.
        if (!definition.fault.empty() || line.front() == '#') continue;
        Piece piece;
        piece.lineNumber = cursor.Number();
        if (line.front() == 'C') {
            const auto reference = ReferenceOf(line);
            if (!reference) {
                definition.fault = At(cursor.Number()) + ": " +
                                   DescribeCharacter(definition.character) + ": the reference \"" +
                                   std::string(line.substr(0, 40)) + "\" names no code point";
                continue;
            }
            piece.isReference = true;
            piece.reference = *reference;
        } else {
            StrokeLineResult stroke = ParseStrokeLine(line, tolerance, kMaxCurvePoints);
            if (!stroke.fault.empty()) {
                definition.fault = At(cursor.Number()) + ": " +
                                   DescribeCharacter(definition.character) + ": " + stroke.fault;
                continue;
            }
            if (stroke.line.empty()) continue;
            // Stopping in the middle of the block is enough, as the caller checks the budget next
            // and gives up the font.
            if (!budget.Take(stroke.line.size())) return;
            piece.line = std::move(stroke.line);
        }
        definition.pieces.push_back(std::move(piece));
    }
}

// Resolves the references of the definitions that stand for their characters.
class References {
  public:
    // The indices used throughout are positions in definitions, so that list must neither grow nor
    // be reordered while this object is in use.
    References(std::vector<Definition>& definitions, interchange::PointBudget& budget)
        : m_definitions(definitions), m_budget(budget) {}

    // The current definition of every character, the last one without a fault.
    void ChooseDefinitions() {
        // Each round starts afresh, because a changed choice can alter the strokes that a
        // reference brings in.
        m_current.clear();
        for (std::size_t i = 0; i < m_definitions.size(); ++i)
            if (m_definitions[i].fault.empty()) m_current[m_definitions[i].character] = i;
        m_state.assign(m_definitions.size(), State::Unvisited);
        m_strokes.assign(m_definitions.size(), {});
        m_points.assign(m_definitions.size(), 0);
    }

    // Resolves every current definition; false when one was given a fault
    // (which may change the choice, so the caller chooses again).
    bool ResolveAll() {
        // Goes on after a failure, so one round can find the faults of several definitions.
        bool allSound = true;
        for (const std::size_t index : CurrentInFileOrder())
            if (!Resolve(index, 0)) allSound = false;
        return allSound;
    }

    // Positions in the list follow the file, so sorting them restores an order that the unordered
    // map does not keep.
    std::vector<std::size_t> CurrentInFileOrder() const {
        std::vector<std::size_t> order;
        for (const auto& [character, index] : m_current) order.push_back(index);
        std::sort(order.begin(), order.end());
        return order;
    }
    std::vector<Polyline>& Strokes(std::size_t index) { return m_strokes[index]; }

  private:
    // Visiting marks a definition that is on m_stack, so meeting it again means a cycle. Failed
    // means it was given a fault in this round.
    enum class State { Unvisited, Visiting, Done, Failed };

    // Keeps the first fault of a definition, and returns false so that a caller can pass the
    // failure on in one statement.
    bool Fail(std::size_t index, std::string fault) {
        if (m_definitions[index].fault.empty()) m_definitions[index].fault = std::move(fault);
        m_state[index] = State::Failed;
        return false;
    }

    // Gives every definition on the cycle that ends at index its fault.
    bool FailCycle(std::size_t index) {
        // The index is Visiting and therefore on the stack. If A refers to B, B to C and C back to
        // B, the stack is A, B, C: B and C get the fault with the cycle B → C → B, while A, which
        // merely leads into it, gets none here.
        const auto start = std::find(m_stack.begin(), m_stack.end(), index);
        std::string cycle;
        for (auto it = start; it != m_stack.end(); ++it)
            cycle += "U+" + Hex(m_definitions[*it].character) + " → ";
        cycle += "U+" + Hex(m_definitions[index].character);
        for (auto it = start; it != m_stack.end(); ++it)
            Fail(*it, At(m_definitions[*it].lineNumber) + ": " +
                          DescribeCharacter(m_definitions[*it].character) +
                          ": its references form a cycle: " + cycle);
        return false;
    }

    std::string Missing(char32_t character) const {
        // Called when the character has no current definition, so one found here has a fault.
        for (const Definition& definition : m_definitions)
            if (definition.character == character)
                return "names " + DescribeCharacter(character) + ", which is left out (" +
                       At(definition.lineNumber) + ")";
        return "names a glyph the font lacks";
    }

    // Works depth first: the definitions referred to are finished before their strokes are joined
    // into this one. A definition already Done returns ahead of the depth check, so the limit
    // applies to the recursion, not to the length of a chain whose end is already resolved.
    bool Resolve(std::size_t index, int depth) {
        if (m_state[index] == State::Done) return true;
        if (m_state[index] == State::Failed) return false;
        if (m_state[index] == State::Visiting) return FailCycle(index);
        Definition& definition = m_definitions[index];
        const std::string name = DescribeCharacter(definition.character);
        if (depth > kMaxReferenceDepth)
            return Fail(index, At(definition.lineNumber) + ": " + name +
                                   ": references nest deeper than " +
                                   std::to_string(kMaxReferenceDepth));
        m_state[index] = State::Visiting;
        // Pushed and popped around the whole call, whether it succeeds or not, so the stack always
        // matches the definitions marked Visiting further out.
        m_stack.push_back(index);
        const bool resolved = ResolvePieces(index, depth);
        m_stack.pop_back();
        return resolved;
    }

    bool ResolvePieces(std::size_t index, int depth) {
        Definition& definition = m_definitions[index];
        const std::string name = DescribeCharacter(definition.character);
        std::size_t points = 0, referenced = 0;
        for (const Piece& piece : definition.pieces) {
            if (!piece.isReference) {
                points += piece.line.size();
                continue;
            }
            const auto found = m_current.find(piece.reference);
            if (found == m_current.end())
                return Fail(index, At(piece.lineNumber) + ": " + name + ": the reference C" +
                                       Hex(piece.reference) + " " + Missing(piece.reference));
            // Without this test the reference would reach FailCycle as a cycle of one.
            if (found->second == index)
                return Fail(index, At(piece.lineNumber) + ": " + name + ": C" +
                                       Hex(piece.reference) + " refers to the glyph itself");
            if (!Resolve(found->second, depth + 1)) {
                if (m_state[index] == State::Failed) return false;  // part of the same cycle
                // In the next round the failed target is gone: either an earlier definition of
                // that character serves instead, or the lookup above fails and this definition
                // gets its own fault.
                m_state[index] = State::Unvisited;  // sound itself: resolved in the next round
                return false;
            }
            points += m_points[found->second];
            // With 10 points of its own and two references to a glyph of 200, points is 410 and
            // referenced is 400.
            referenced += m_points[found->second];
            // Tested before anything is copied. References that double a glyph grow fast: 1000
            // points doubled ten times would be 1,024,000.
            if (points > kMaxGlyphPoints)
                return Fail(index, At(definition.lineNumber) + ": " + name +
                                       ": with its references it needs more than " +
                                       std::to_string(kMaxGlyphPoints) + " points");
        }
        // The glyph's own points were counted as they were read.
        if (!m_budget.Take(referenced))
            return Fail(index, At(definition.lineNumber) + ": " + name +
                                   ": the font needs more than " +
                                   std::to_string(m_budget.Total()) + " points");
        // A second pass, now that each reference is known to be Done, joins the strokes in the
        // order of the lines. They are copied because other glyphs may refer to the same
        // definition. m_strokes keeps its size meanwhile, so the references into it stay valid.
        std::vector<Polyline>& strokes = m_strokes[index];
        for (const Piece& piece : definition.pieces) {
            if (!piece.isReference) {
                strokes.push_back(piece.line);
                continue;
            }
            const auto& placed = m_strokes[m_current.at(piece.reference)];
            strokes.insert(strokes.end(), placed.begin(), placed.end());
        }
        m_points[index] = points;
        m_state[index] = State::Done;
        return true;
    }

    std::vector<Definition>& m_definitions;
    interchange::PointBudget& m_budget;
    std::unordered_map<char32_t, std::size_t> m_current;
    std::vector<State> m_state;
    std::vector<std::vector<Polyline>> m_strokes;
    // Set once a definition is Done, with the points of its references included.
    std::vector<std::size_t> m_points;
    std::vector<std::size_t> m_stack;  // the definitions being resolved, outermost first
};

FontGlyph MakeGlyph(const Definition& definition, std::vector<Polyline> strokes,
                    const StrokeFont& font) {
    FontGlyph glyph;
    glyph.text = std::u32string(1, definition.character);
    glyph.where = At(definition.lineNumber);
    glyph.strokes = std::move(strokes);
    bool inked = false;
    double minX = 0;
    for (const Polyline& line : glyph.strokes)
        for (const Vertex& v : line) {
            minX = inked ? std::min(minX, v.x) : v.x;
            inked = true;
        }
    if (inked) {
        // The left bearing is the ink's own start, so the glyph keeps its place relative to the
        // pen. Ink from 1 to 7 with a letter spacing of 3 gives left 1 and right 3: 1 + 6 + 3 is
        // an advance of 10, the right edge plus the spacing.
        glyph.left = minX;
        glyph.right = font.letterSpacing;
    } else {
        // Without ink the two bearings alone make up the advance: a word spacing of 6.75 gives
        // 3.375 on each side.
        glyph.left = glyph.right = font.wordSpacing / 2;
    }
    return glyph;
}

}  // namespace

ReadResult ReadLffFont(std::string_view text, const LffReadOptions& options) {
    ReadResult result;
    StrokeFont& font = result.font;
    font.letterSpacing = 3;  // LibreCAD's defaults for a font that names none
    font.wordSpacing = 6.75;
    font.lineSpacingFactor = 1;
    Settings settings{font, {}, false};
    interchange::PointBudget budget(interchange::kDefaultPointBudget);
    std::vector<Definition> definitions;

    LineCursor cursor(text);
    std::string_view line;
    while (cursor.Next(line)) {
        if (line.empty()) continue;
        if (line.front() == '#') {
            ReadSetting(line, cursor.Number(), settings);
            continue;
        }
        if (line.front() != '[') continue;
        // Valid for this turn of the loop; the next emplace_back may move the list's elements.
        Definition& definition = definitions.emplace_back();
        definition.lineNumber = cursor.Number();
        const auto character = FirstHexNumber(line.substr(0, line.find(']')));
        definition.character = character.value_or(0);
        if (!character || !IsUnicodeScalar(*character))
            definition.fault = At(cursor.Number()) + ": \"" + std::string(line.substr(0, 20)) +
                               "\" names no Unicode character";
        ReadGlyphLines(cursor, definition, options.tolerance, budget);
        if (budget.Spent()) {
            result.fatal = At(cursor.Number()) + ": the font needs more than " +
                           std::to_string(budget.Total()) + " points";
            return result;
        }
    }
    if (!settings.fatal.empty()) {
        result.fatal = settings.fatal;
        return result;
    }
    if (definitions.empty()) {
        result.fatal = "holds no glyph (no line \"[XXXX]\"): not a LibreCAD font";
        return result;
    }

    References references(definitions, budget);
    // Each failed round gives at least one chosen definition a fault, and faults are never taken
    // back, so the loop ends.
    do references.ChooseDefinitions();
    while (!references.ResolveAll());
    // Tested before the faults are collected: a budget that ran out while resolving refuses the
    // font as a whole instead of listing the definitions it stopped at.
    if (budget.Spent()) {
        result.fatal = "the font needs more than " + std::to_string(budget.Total()) + " points";
        return result;
    }

    std::unordered_map<char32_t, std::size_t> firstAt;
    for (const Definition& definition : definitions) {
        // A faulty definition does not enter firstAt, so a sound one after it draws no note about
        // being defined again.
        if (!definition.fault.empty()) {
            result.badGlyphs.push_back({At(definition.lineNumber), definition.fault});
            continue;
        }
        const auto [it, first] = firstAt.emplace(definition.character, definition.lineNumber);
        if (!first)
            result.notes.push_back(
                At(definition.lineNumber) + ": " + DescribeCharacter(definition.character) +
                " is defined again; this definition replaces the one at " + At(it->second));
    }
    // Moves the strokes out of references, so this must follow the last round and take each index
    // once.
    for (const std::size_t index : references.CurrentInFileOrder())
        font.glyphs.push_back(
            MakeGlyph(definitions[index], std::move(references.Strokes(index)), font));
    return result;
}

}  // namespace formats
