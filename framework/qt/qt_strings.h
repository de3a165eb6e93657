/*
 * Converts between the two UTF-16 string types by explicit length, without passing through another
 * encoding or searching for a terminator.
 */
#pragma once
// CString (UTF-16) to QString and back.
#include <QString>

#include "framework/cstring.h"

inline QString ToQString(const CString& text) {
    return QString::fromUtf16(text.GetString(), text.GetLength());
}

inline CString FromQString(const QString& text) {
    return CString(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size())));
}
