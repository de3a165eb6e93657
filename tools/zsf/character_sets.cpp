/*
 * Builds the characters of a named set as labelled rows. Single-byte sets are counted out
 * directly, up to sixteen values a row. Double-byte sets are found by trying lead and trail byte
 * pairs through one iconv handle and keeping the pairs that give a single UTF-16 unit. An unknown
 * name and a converter that cannot be opened end alike, as an empty result.
 */
#include "tools/zsf/character_sets.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>

namespace {

CharacterRow SingleByteRow(unsigned first, unsigned last) {
    CharacterRow row;
    char label[32];
    std::snprintf(label, sizeof label, "0x%02X-0x%02X", first, last);
    row.label = label;
    for (unsigned c = first; c <= last; ++c) row.characters.push_back(static_cast<char16_t>(c));
    return row;
}

std::vector<CharacterRow> SingleByteRows(unsigned first, unsigned last) {
    std::vector<CharacterRow> rows;
    // start | 0xF is the last value of the sixteen that start lies in: 0x20 to 0x7E gives
    // 0x20-0x2F and so on to 0x70-0x7E, where min cuts the last row short.
    for (unsigned start = first; start <= last; start = (start | 0xF) + 1)
        rows.push_back(SingleByteRow(start, std::min(last, start | 0xF)));
    return rows;
}

// The one UTF-16 unit that the two bytes decode to in the code page, if any.
class DoubleByteDecoder {
  public:
    explicit DoubleByteDecoder(const char* codePage) : m_iconv(iconv_open("UTF-16LE", codePage)) {}
    ~DoubleByteDecoder() {
        if (Works()) iconv_close(m_iconv);
    }
    // The handle has one owner, since a copy would close it a second time.
    DoubleByteDecoder(const DoubleByteDecoder&) = delete;
    DoubleByteDecoder& operator=(const DoubleByteDecoder&) = delete;

    // iconv_open reports failure as -1, not as null, and such a handle must reach neither iconv
    // nor iconv_close.
    bool Works() const { return m_iconv != reinterpret_cast<iconv_t>(-1); }
    std::optional<char16_t> Decode(unsigned lead, unsigned trail) {
        char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        unsigned char out[8] = {};
        char* inPtr = in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 2, outLeft = sizeof out;
        iconv(m_iconv, nullptr, nullptr, nullptr, nullptr);  // a fresh state
        // Both input bytes must be used up and exactly two output bytes written; four would be a
        // surrogate pair, which one char16_t cannot hold.
        if (iconv(m_iconv, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0 || sizeof out - outLeft != 2)
            return std::nullopt;
        // The low byte comes first in UTF-16LE, so 0x2D 0x4E is U+4E2D.
        return static_cast<char16_t>(out[0] | (out[1] << 8));
    }

  private:
    iconv_t m_iconv;
};

// Rows of a double-byte set: one per lead byte, each over the trail bytes.
std::optional<std::vector<CharacterRow>> DoubleByteRows(const char* codePage, unsigned firstLead,
                                                        unsigned lastLead, unsigned rowBase,
                                                        bool gbkTrails) {
    DoubleByteDecoder decoder(codePage);
    if (!decoder.Works()) return std::nullopt;
    std::vector<CharacterRow> rows;
    for (unsigned lead = firstLead; lead <= lastLead; ++lead) {
        CharacterRow row;
        char label[40];
        if (gbkTrails)
            std::snprintf(label, sizeof label, "lead byte 0x%02X", lead);
        else
            std::snprintf(label, sizeof label, "row %u (0x%02X)", lead - rowBase, lead);
        row.label = label;
        for (unsigned trail = gbkTrails ? 0x40 : 0xA1; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) continue;
            if (const auto unit = decoder.Decode(lead, trail)) row.characters.push_back(*unit);
        }
        // A lead byte under which nothing decodes leaves no row, so row numbers can have gaps.
        if (!row.characters.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::size_t CharacterRows::Size() const {
    std::size_t n = 0;
    for (const CharacterRow& row : rows) n += row.characters.size();
    return n;
}

std::optional<CharacterRows> CharacterSetNamed(std::string_view name) {
    CharacterRows set;
    set.name = std::string(name);
    std::optional<std::vector<CharacterRow>> rows;
    if (name == "ascii") {
        rows = SingleByteRows(0x20, 0x7E);
    } else if (name == "latin1") {
        rows = SingleByteRows(0x20, 0x7E);
        for (CharacterRow& row : SingleByteRows(0xA0, 0xFF)) rows->push_back(std::move(row));
    } else if (name == "gb2312-1") {  // rows 16 to 55: lead bytes 0xB0 to 0xD7
        rows = DoubleByteRows("GB2312", 0xB0, 0xD7, 0xA0, false);
    } else if (name == "gb2312-2") {  // rows 56 to 87: lead bytes 0xD8 to 0xF7
        rows = DoubleByteRows("GB2312", 0xD8, 0xF7, 0xA0, false);
    } else if (name == "gb2312") {
        rows = DoubleByteRows("GB2312", 0xA1, 0xFE, 0xA0, false);
    } else if (name == "gbk") {
        rows = DoubleByteRows("GBK", 0x81, 0xFE, 0, true);
    }
    if (!rows) return std::nullopt;
    set.rows = std::move(*rows);
    return set;
}
