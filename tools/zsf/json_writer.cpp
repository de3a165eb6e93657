/*
 * Writes JSON straight to the stream, keeping only a stack of the open containers and a flag for a
 * key that waits for its value. Keys and values alike pass through BeforeValue, which places the
 * comma, line break and indentation from the innermost level. Callers must pair each Begin with
 * its End and put a Key before each value of an object, as nothing here checks it.
 */
#include "tools/zsf/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "tools/zsf/tool_output.h"

void JsonWriter::NewLine() {
    m_out << '\n';
    for (std::size_t i = 0; i < m_levels.size(); ++i) m_out << "  ";
}

// A value after a key stays on the key's line, since the key already placed the separator.
// Otherwise the first entry of a container gets no comma, and later ones get a comma first.
void JsonWriter::BeforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty()) return;
    Level& level = m_levels.back();
    if (!level.empty) m_out << (level.inlined ? ", " : ",");
    if (!level.inlined) NewLine();
    level.empty = false;
}

void JsonWriter::Begin(char bracket, bool inlined) {
    BeforeValue();
    // A container inside an inlined one is inlined whatever its own argument says, or it would
    // break the outer line.
    const bool outerInlined = !m_levels.empty() && m_levels.back().inlined;
    m_out << bracket;
    m_levels.push_back({inlined || outerInlined, true});
}

// Needs an open level. Popping before NewLine indents the closing bracket like the line that
// opened it, and an empty container closes at once, as in {}. Closing the outermost one ends the
// text with a newline.
void JsonWriter::End(char bracket) {
    const Level level = m_levels.back();
    m_levels.pop_back();
    if (!level.inlined && !level.empty) NewLine();
    m_out << bracket;
    if (m_levels.empty()) m_out << '\n';
}

JsonWriter& JsonWriter::BeginObject(bool inlined) {
    Begin('{', inlined);
    return *this;
}
JsonWriter& JsonWriter::EndObject() {
    End('}');
    return *this;
}
JsonWriter& JsonWriter::BeginArray(bool inlined) {
    Begin('[', inlined);
    return *this;
}
JsonWriter& JsonWriter::EndArray() {
    End(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    WriteString(key);
    m_out << ": ";
    m_afterKey = true;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    WriteString(utf8);
    return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
    BeforeValue();
    m_out << value;
    return *this;
}

JsonWriter& JsonWriter::Float(float value) {
    BeforeValue();
    m_out << (std::isfinite(value) ? FormatFloat(value) : "null");
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        m_out << "null";
        return *this;
    }
    // The longest shortest form of a double takes 24 characters, so the conversion cannot run out
    // of room. to_chars adds no terminator, hence the view up to result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    m_out << std::string_view(text, result.ptr);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    m_out << (value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    m_out << "null";
    return *this;
}

void JsonWriter::WriteString(std::string_view utf8) {
    m_out << '"';
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_out << '\\' << c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            m_out << escaped;
        } else {
            m_out << c;
        }
    }
    m_out << '"';
}
