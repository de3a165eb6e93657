/*
 * Gives the same raw bytes to the writers in memory and then to the font reader through a scratch
 * file. The writers get them without validation and may refuse them, but whatever they produce has
 * to validate. The reader has no expected answers here: its lookups are run for codes at and
 * beyond the edges of the table.
 */
#include "fuzz/zsf_fuzz_entry.h"

#include <span>
#include <string>
#include <vector>

#include "format/zsf_font_image.h"
#include "format/zsf_rebuild.h"
#include "format/zsf_upgrade.h"
#include "framework/cstring.h"
#include "fuzz/fuzz_support.h"
#include "host/t3_entity.h"
#include "host/zsf_font.h"

namespace {

// Every file a writer builds must read back as a sound image.
void CheckWriters(std::span<const std::uint8_t> bytes) {
    zsf::Glyph glyph;
    glyph.curves.push_back({1, {{0.0f, 0.0f}, {1.5f, -2.0f}}});
    const std::uint16_t code = bytes.size() > 300 ? bytes[299] : 7;
    zsf::RebuiltFile stored;
    if (zsf::StoreGlyph(bytes, code, glyph, 1.0f, 2.0f, stored)) {
        const std::vector<std::uint8_t> out = stored.Bytes();
        zsf::FontImage image;
        Require(out.size() == stored.size, "stored size wrong");
        Require(zsf::ValidateFont(out, image).ok(), "stored file unsound");
    }
    std::vector<std::uint8_t> out;
    if (zsf::BuildVersion2FromVersion1(bytes, out)) {
        zsf::FontImage image;
        Require(zsf::ValidateFont(out, image).ok(), "upgraded file unsound");
    }
}

void CheckReader(std::span<const std::uint8_t> bytes) {
    // The reader takes a path, so the bytes are put in a file that lasts until this function ends.
    const ScratchFontFile file(bytes, "reader");
    CZsfFont font;
    if (font.ReadZsfFile(CString::FromUtf8(file.Path()))) {
        const std::uint32_t count = font.m_nCharCount;
        // A count of 256 gives 0, 1, 65, 255, 256 and 65535: the last code, the first one past it
        // and the highest possible. A count of 0 uses 0 in place of count - 1.
        const std::uint16_t codes[] = {0,
                                       1,
                                       65,
                                       static_cast<std::uint16_t>(count ? count - 1 : 0),
                                       static_cast<std::uint16_t>(count),
                                       0xFFFF};
        for (std::uint16_t code : codes) {
            T3_SafeDestroyEnt(font.LoadChar(code));
            CharSizeData data{};
            if (font.GetCharSizeData(code, data)) {
                // The index runs up to nKernCount itself, so a count of 3 asks for 0 to 3. The
                // limit of 64 keeps a huge count from the file from stretching the run.
                for (int i = 0; i <= data.nKernCount && i < 64; ++i) font.GetKerningChar(code, i);
            }
        }
    }
    font.Destroy();
}

}  // namespace

void ZsfFuzzOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckWriters(bytes);
    CheckReader(bytes);
}
