/*
 * Builds a dialog's font from the families Qt reports as installed. The wanted name leads the list
 * if present and the installed fallbacks follow in their fixed order, so Qt looks for a glyph
 * missing in one family in the next.
 */
#include "framework/qt/dialog_font.h"

#include <QFontDatabase>
#include <QStringList>

#include "framework/dlgtemplate.h"

namespace {

// Song-style fonts that Debian ships, best first.
const QStringList& SongFallbacks() {
    static const QStringList fallbacks = {QStringLiteral("SimSun"),
                                          QStringLiteral("AR PL SungtiL GB"),
                                          QStringLiteral("AR PL UMing CN"),
                                          QStringLiteral("Noto Serif CJK SC"),
                                          QStringLiteral("WenQuanYi Zen Hei"),
                                          QStringLiteral("Noto Sans CJK SC")};
    return fallbacks;
}

}  // namespace

QFont DialogFont(const char16_t* fontName, int pointSize, int weight) {
    const QString wanted = fontName ? QString::fromUtf16(fontName) : QString();
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    if (!wanted.isEmpty() && installed.contains(wanted)) families << wanted;
    for (const QString& family : SongFallbacks())
        if (installed.contains(family)) families << family;
    QFont font;
    // With no family found the default one stays; size and weight are set all the same.
    if (!families.isEmpty()) font.setFamilies(families);
    // The character height of the model's base units is the font's pixel size.
    font.setPixelSize(AfxGetDialogBaseUnits(fontName, pointSize).y);
    // Bold starts at 600: 500 leaves the weight alone, 700 sets it.
    if (weight >= 600) font.setBold(true);
    return font;
}
