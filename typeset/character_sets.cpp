/*
 * Lists the characters of a set, ASCII by counting and GB2312 by converting each cell of its rows
 * with iconv. The rows are walked in order, which gives the result the standard's own order.
 */
#include "typeset/character_sets.h"

#include <iconv.h>

namespace {

// GB2312 rows (the first byte less 0xA0) and the cells of the last row that
// are used: level 1 is rows 16 to 55 (row 55 ends at cell 89), level 2 rows 56
// to 87.
struct Rows {
    int first, last, lastRowCells;
};

Rows RowsOf(CharacterSet set) {
    // Level 1 gives 39 * 94 + 89 = 3755 cells, level 2 gives 32 * 94 = 3008. Any set but level 1
    // gets the level 2 rows, so CharactersOf deals with Ascii first.
    return set == CharacterSet::Gb2312Level1 ? Rows{16, 55, 89} : Rows{56, 87, 94};
}

std::vector<char16_t> Gb2312Characters(const Rows& rows) {
    std::vector<char16_t> characters;
    const iconv_t convert = iconv_open("UTF-16LE", "GB2312");
    if (convert == reinterpret_cast<iconv_t>(-1)) return characters;
    for (int row = rows.first; row <= rows.last; ++row) {
        const int cells = row == rows.last ? rows.lastRowCells : 94;
        for (int cell = 1; cell <= cells; ++cell) {
            // Row 16, cell 1 becomes the bytes 0xB0 0xA1.
            char in[2] = {static_cast<char>(0xA0 + row), static_cast<char>(0xA0 + cell)};
            unsigned char out[4] = {};
            char* from = in;
            char* to = reinterpret_cast<char*>(out);
            std::size_t inLeft = 2, outLeft = sizeof out;
            // Returns the converter to its initial state, so that a failed cell cannot affect the
            // next.
            iconv(convert, nullptr, nullptr, nullptr, nullptr);
            if (iconv(convert, &from, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) ||
                sizeof out - outLeft != 2)
                continue;
            // The low byte comes first in UTF-16LE: 0x4A, 0x55 gives 0x554A.
            characters.push_back(static_cast<char16_t>(out[0] | (out[1] << 8)));
        }
    }
    iconv_close(convert);
    return characters;
}

}  // namespace

std::vector<char16_t> CharactersOf(CharacterSet set) {
    if (set == CharacterSet::Ascii) {
        std::vector<char16_t> printable;
        for (char16_t ch = 0x20; ch <= 0x7E; ++ch) printable.push_back(ch);
        return printable;
    }
    return Gb2312Characters(RowsOf(set));
}

const char* NameOf(CharacterSet set) {
    switch (set) {
        case CharacterSet::Ascii:
            return "ASCII";
        case CharacterSet::Gb2312Level1:
            return "GB2312 level 1";
        case CharacterSet::Gb2312Level2:
            return "GB2312 level 2";
    }
    return "";
}
