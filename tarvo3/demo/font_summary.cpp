/*
 * Builds the text that describes a font file: one heading line with name, version, size and
 * character count, then a line for each code from 1 to 65535 that has a size record. The head is
 * read straight from its bytes, while sizes, glyphs and kerning come through the font reader. The
 * character lines are gathered first, because the heading needs their count.
 */
#include "tarvo3/demo/font_summary.h"

#include <cstdint>
#include <cstdio>

#include "framework/byte_reader.h"
#include "host/qglobal.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"
#include "kernel/entity.h"
#include "kernel/zsf/zsf_layout.h"

namespace {

// The name fills bytes 50 to 149 of the head; that range must stay inside kHeadSize, because the
// result of Bytes is dereferenced directly.
constexpr std::uint64_t kNameAt = 50;
constexpr std::uint64_t kNameSize = 100;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The character typed for a code: codes below 256 are their own character,
// others the ANSI form of their two bytes.
CString CharacterOf(std::uint16_t code) {
    if (code < 256) return CString(static_cast<char16_t>(code));
    // The high byte goes first: code 0xB0A1 becomes the bytes B0 A1.
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return QGlobal::gf_AnsiToStr(bytes, 2);
}

std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string DescribeFont(const std::string& path) {
    CZsfFont font;
    if (!font.ReadZsfFile(CString::FromUtf8(path)))
        return path + ": " + font.GetLastErrorText().ToUtf8();

    const ByteReader head({font.m_pFontHead, zsf::kHeadSize});
    const auto nameBytes = head.Bytes(kNameAt, kNameSize);
    // The string holds the whole field, and c_str() below ends at the first NUL; a name filling
    // all 100 bytes still ends, since the string adds its own.
    const std::string name(nameBytes->begin(), nameBytes->end());  // read up to its NUL
    const std::uint32_t version = *head.U32(zsf::kVersionAt);

    std::string lines;
    std::size_t characters = 0;
    // The counter is wider than a code, so it can pass 0xFFFF and end the loop.
    for (std::uint32_t code = 1; code <= 0xFFFF; ++code) {
        CharSizeData size{};
        if (!font.GetCharSizeData(static_cast<std::uint16_t>(code), size)) continue;
        ++characters;
        const CString ch = CharacterOf(static_cast<std::uint16_t>(code));
        std::size_t curves = 0, points = 0;
        // A character that does not load keeps its line, with 0 curves and 0 points.
        if (void* glyph = font.LoadChar(ch.IsEmpty() ? 0 : static_cast<std::uint16_t>(ch[0]))) {
            for (const T3Curve& curve : T3Entity::FromHandle(glyph)->Curves()) {
                ++curves;
                points += curve.points.size();
            }
            // The loaded glyph belongs to this loop, so it is destroyed once its curves are
            // counted.
            T3_SafeDestroyEnt(glyph);
        }
        lines += "  " + ch.ToUtf8() + "  code " + std::to_string(code) + ": " +
                 Plural(curves, "curve", "curves") + ", " + Plural(points, "point", "points") +
                 ", left side " + Number(size.fLeftSide) + ", right side " +
                 Number(size.fRightSide) + ", advance " + Number(size.fAdvance);
        // Each pair as typed, the character before this one first; a pair the
        // reader could not use reads as code 0 and is left out.
        for (int k = 0; k < size.nKernCount; ++k) {
            const KerningChar pair = font.GetKerningChar(static_cast<std::uint16_t>(code), k);
            if (pair.nPrevChar == 0) continue;
            lines += ", kerning " + CharacterOf(pair.nPrevChar).ToUtf8() + ch.ToUtf8() + " " +
                     Number(pair.fKerning);
        }
        lines += "\n";
    }
    const std::string versionText = version == zsf::kVersion2   ? "2.0"
                                    : version == zsf::kVersion1 ? "1.0"
                                                                : "word " + std::to_string(version);
    return path + ": font \"" + QGlobal::gf_AnsiToStr(name.c_str()).ToUtf8() + "\", version " +
           versionText + ", " + std::to_string(font.m_nFileSize) + " bytes, " +
           Plural(characters, "character", "characters") + "\n" + lines;
}
