// The font window's catalogue of a font: every stored character in code
// order, and a damaged file read as far as it is sound, never a crash.
#include "tarvo3/fontview/font_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"
#include "tests/tarvo3/workbench_font.h"

namespace {

// Reads the file byte for byte; binary mode keeps line ends as stored. A file that does not open
// gives an empty vector.
std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FontCatalogue, ListsTheStoredCharactersWithTheirCharacters) {
    TempDir dir;
    ASSERT_TRUE(WriteWorkbenchFont(dir.Path("w.zsf")));
    FontCatalogue catalogue;
    std::string error;
    ASSERT_TRUE(catalogue.Open(dir.Path("w.zsf"), &error)) << error;
    std::vector<std::uint16_t> codes;
    for (const CatalogueEntry& entry : catalogue.Entries()) codes.push_back(entry.code);
    // Single-byte codes come first, then the double-byte ones by value, so 0xB9FA (国) stands
    // before 0xD6D0 (中).
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{' ', ',', 'H', 'e', 'l', 'o', 0xB9FA, 0xD6D0}));
    const CatalogueEntry& zhong = catalogue.Entries()[*catalogue.IndexOf(0xD6D0)];
    EXPECT_EQ(zhong.unit, u'中');
    EXPECT_FLOAT_EQ(zhong.size.fLeftSide, 2);
    // A kerning pair is found under its second character: 中国 is listed for 国 and names 中 as the
    // one before.
    ASSERT_EQ(catalogue.Pairs(0xB9FA).size(), 1u);
    EXPECT_EQ(catalogue.Pairs(0xB9FA)[0].nPrevChar, 0xD6D0);
    // The space is listed among the entries but has no strokes, so it gives no glyph.
    EXPECT_FALSE(catalogue.Glyph(' '));
    EXPECT_EQ(catalogue.Glyph('H')->size(), 2u);
}

TEST(FontCatalogue, DamagedFontsAreReadAsFarAsSoundOrRefused) {
    TempDir dir;
    ASSERT_TRUE(WriteWorkbenchFont(dir.Path("w.zsf")));
    const std::vector<char> whole = Bytes(dir.Path("w.zsf"));
    // From an empty file to one short of its last three bytes. The subtractions need a font of at
    // least 60 bytes.
    for (const std::size_t keep : {std::size_t{0}, std::size_t{100}, std::size_t{282},
                                   std::size_t{300000}, whole.size() - 60, whole.size() - 3}) {
        SCOPED_TRACE(keep);
        const std::string path = dir.Path("cut.zsf");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Open reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(whole.data(), static_cast<std::streamsize>(keep));
        FontCatalogue catalogue;
        std::string error;
        if (!catalogue.Open(path, &error)) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        // Whatever is listed can be asked for.
        for (const CatalogueEntry& entry : catalogue.Entries()) {
            catalogue.Glyph(entry.code);
            catalogue.Pairs(entry.code);
        }
        // The whole font holds six ASCII characters (space, comma, H, e, l, o), so a cut one must
        // not count more.
        EXPECT_LE(catalogue.CoverageOf(CharacterSet::Ascii).present, 6u);
    }
}

}  // namespace
