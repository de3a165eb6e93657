/*
 * Builds a small font in memory and writes it to disk from the same two tables that tests can
 * consult, so the file and the expected positions cannot drift apart. The writer walks the
 * characters, asks for the kerning against each possible predecessor, and adds curves and a size
 * record for each.
 */
#include "tests/tarvo3/workbench_font.h"

#include <fstream>

#include "tests/zsf/zsf_test_support.h"

const std::map<char16_t, WorkbenchChar>& WorkbenchChars() {
    static const std::map<char16_t, WorkbenchChar> chars = {
        {u'H', {'H', 6, 1, 1}},       {u'e', {'e', 5, 0.5f, 0.75f}},     {u'l', {'l', 1, 1, 1}},
        {u'o', {'o', 5, 0.5f, 0.5f}}, {u',', {',', 1, 0.25f, 2}},        {u' ', {' ', 0, 2, 2}},
        {u'中', {0xD6D0, 16, 2, 2}},  {u'国', {0xB9FA, 15, 2.5f, 2.5f}},
    };
    return chars;
}

float WorkbenchKerning(char16_t previous, char16_t ch) {
    if (previous == u'l' && ch == u'o') return -1.5f;
    if (previous == u'中' && ch == u'国') return -2;
    return 0;
}

bool WriteWorkbenchFont(const std::string& path) {
    FontBytes font(65536);
    for (const auto& [unit, c] : WorkbenchChars()) {
        std::vector<std::pair<std::uint16_t, float>> pairs;
        // For 'o' this finds one pair, 'l' with -1.5; most characters get an empty list.
        for (const auto& [previous, p] : WorkbenchChars())
            if (const float k = WorkbenchKerning(previous, unit); k != 0)
                pairs.push_back({p.code, k});
        if (c.width > 0) {
            // A stroke up the left edge, then one across to the right edge:
            // their order and direction are part of the glyph.
            font.AddCurves(c.code,
                           {{0, {{0, 0}, {0, 10}}}, {0, {{0, 5}, {c.width, 5}, {c.width, 0}}}});
        }
        font.AddSize(c.code, c.left, c.right, pairs);
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(font.bytes.data()),
              static_cast<std::streamsize>(font.bytes.size()));
    // Flushing first brings out errors of writes still buffered.
    return static_cast<bool>(out.flush());
}
