#pragma once
// The framework's string: UTF-16 code units, as the host and the dialogs
// exchange them. (wchar_t is 4 bytes on Linux, so it is never used here.)
#include <compare>
#include <string>
#include <string_view>

class CString {
  public:
    CString() = default;
    CString(const char16_t* text) : m_s(text ? text : u"") {}
    CString(const char16_t* text, int length) : m_s(text, static_cast<size_t>(length)) {}
    CString(std::u16string text) : m_s(std::move(text)) {}
    CString(std::u16string_view text) : m_s(text) {}
    CString(char16_t ch, int repeat = 1) : m_s(static_cast<size_t>(repeat), ch) {}

    // Conversions at the UTF-8 boundary (file paths, console, script files).
    // Invalid UTF-8 bytes become U+FFFD.
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    const char16_t* GetString() const { return m_s.c_str(); }
    operator const char16_t*() const { return m_s.c_str(); }
    char16_t GetAt(int i) const { return m_s.at(static_cast<size_t>(i)); }
    char16_t operator[](int i) const { return GetAt(i); }

    CString Left(int count) const;
    CString Mid(int first, int count = -1) const;
    int Find(char16_t ch, int start = 0) const;

    CString& operator+=(const CString& rhs) {
        m_s += rhs.m_s;
        return *this;
    }
    CString& operator+=(char16_t ch) {
        m_s += ch;
        return *this;
    }
    friend CString operator+(CString lhs, const CString& rhs) { return lhs += rhs; }
    friend CString operator+(CString lhs, const char16_t* rhs) { return lhs += CString(rhs); }
    friend CString operator+(const char16_t* lhs, const CString& rhs) {
        return CString(lhs) += rhs;
    }

    bool operator==(const CString& rhs) const { return m_s == rhs.m_s; }
    bool operator==(const char16_t* rhs) const { return m_s == (rhs ? rhs : u""); }
    auto operator<=>(const CString& rhs) const { return m_s <=> rhs.m_s; }

    const std::u16string& str() const { return m_s; }

  private:
    std::u16string m_s;
};
