#pragma once
// One language table of the host's texts: a UTF-8 file of KEY=text lines.
// Blank lines and lines starting with '#' are skipped; in a text, "\n" is a
// line feed and "\\" a backslash. A key with an empty text has no text.
#include <map>
#include <string>
#include <string_view>

class TextTable {
  public:
    // Replaces the table by the file's entries; false (table left empty, why
    // in *error) when the file cannot be read or a line is not KEY=text.
    bool Load(const std::string& path, std::string* error = nullptr);
    bool Parse(std::string_view content, std::string* error = nullptr);

    // The text of key, or null when the table has none.
    const std::u16string* Find(std::string_view key) const;
    std::size_t Size() const { return m_texts.size(); }

  private:
    std::map<std::string, std::u16string, std::less<>> m_texts;
};
