/*
 * Turns a language file into a map from key to UTF-16 text. Load reads the file whole and hands it
 * to Parse, which takes it line by line, checks the key, unescapes the text and then converts it
 * from UTF-8. A bad line discards the entries before it too, so a failed load never leaves half a
 * table.
 */
#include "kernel/text_table.h"

#include <fstream>
#include <sstream>

#include "framework/cstring.h"

namespace {

bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Any other backslash, even a final one, is kept as it is. Both characters are consumed
        // together, so two backslashes followed by n give one backslash and an n, not a line feed.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool TextTable::Load(const std::string& path, std::string* error) {
    m_texts.clear();
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    if (file) content << file.rdbuf();
    if (!file || file.bad()) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    if (!Parse(content.str(), error)) {
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

bool TextTable::Parse(std::string_view content, std::string* error) {
    m_texts.clear();
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
    int lineNumber = 0;
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line, so A=b=c gives key A the text b=c.
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? line : line.substr(0, equals);
        if (equals == std::string_view::npos || !IsKey(key)) {
            if (error) *error = "line " + std::to_string(lineNumber) + " is not KEY=text";
            m_texts.clear();
            return false;
        }
        const std::string text = Unescape(line.substr(equals + 1));
        // Skipping does not erase: A=x followed by A= keeps x, whereas a later A=y replaces it.
        if (text.empty()) continue;
        m_texts[std::string(key)] = CString::FromUtf8(text).str();
    }
    return true;
}

const std::u16string* TextTable::Find(std::string_view key) const {
    const auto it = m_texts.find(key);
    return it == m_texts.end() ? nullptr : &it->second;
}
