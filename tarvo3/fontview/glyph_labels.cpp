/*
 * Builds the caption of a stored character: its hexadecimal code, with the character itself in
 * front when it has a visible one.
 */
#include "tarvo3/fontview/glyph_labels.h"

#include "tarvo3/fontview/font_catalogue.h"

// Upper-casing the digits also changes the prefix, so that is put back: 0xd6d0 becomes 0XD6D0,
// then 0xD6D0.
QString CodeText(unsigned code) {
    return QStringLiteral("0x%1")
        .arg(code, 4, 16, QLatin1Char('0'))
        .toUpper()
        .replace(QStringLiteral("0X"), QStringLiteral("0x"));
}

QString CellCaption(const CatalogueEntry& entry) {
    const QString code = CodeText(entry.code);
    if (!entry.unit) return code;
    const char16_t unit = *entry.unit;
    // Control characters and blanks have nothing to show.
    const QString shown = unit < 0x21 || (unit >= 0x7F && unit < 0xA1)
                              ? QString()
                              : QString(QChar(static_cast<char16_t>(unit)));
    return shown.isEmpty() ? code : shown + QStringLiteral("  ") + code;
}
