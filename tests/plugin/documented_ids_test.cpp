// Script writers name controls by number, as docs/host-script.md lists them
// for each dialog: that list must name exactly the controls a user can act on
// in the dialog's template, so the numbers in the code and in the document
// cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "resources/dialog_templates.h"

namespace {

// The control ids a cell of the document names: four-digit numbers, and
// `ok` and `cancel`.
std::set<int> ControlsNamedIn(const std::string& cell) {
    std::set<int> ids;
    for (std::size_t i = 0; i < cell.size();) {
        const std::size_t end = std::min(cell.find_first_not_of("0123456789", i), cell.size());
        const std::size_t digits = end - i;
        if (digits == 4 && (i == 0 || !std::isalnum(static_cast<unsigned char>(cell[i - 1]))))
            ids.insert(std::stoi(cell.substr(i, 4)));
        i += digits ? digits : 1;
    }
    if (cell.find("`ok`") != std::string::npos) ids.insert(IDOK);
    if (cell.find("`cancel`") != std::string::npos) ids.insert(IDCANCEL);
    return ids;
}

// Template id -> the control ids its row of the document's dialog table names.
std::map<UINT, std::set<int>> DocumentedControls() {
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/docs/host-script.md");
    std::string line;
    while (std::getline(in, line) && line != "## The font editor's dialogs") {
    }
    std::map<UINT, std::set<int>> documented;
    while (std::getline(in, line) && !line.starts_with("## ")) {
        // A row: "| TEMPLATE-ID name | CONTROL-ID name, ... |".
        if (line.size() < 7 || !line.starts_with("| ") ||
            line.find_first_not_of("0123456789", 2) != 6)
            continue;
        const std::size_t cellStart = line.find('|', 2) + 1;
        const std::size_t cellEnd = line.find('|', cellStart);
        documented[static_cast<UINT>(std::stoi(line.substr(2, 4)))] =
            ControlsNamedIn(line.substr(cellStart, cellEnd - cellStart));
    }
    return documented;
}

bool UserCanActOn(AfxControlKind kind) {
    return kind != AfxControlKind::Label && kind != AfxControlKind::Frame &&
           kind != AfxControlKind::Picture;
}

TEST(DocumentedIds, EachDialogRowNamesExactlyTheControlsOfItsTemplate) {
    const std::map<UINT, std::set<int>> documented = DocumentedControls();
    EXPECT_EQ(documented.size(), 4u);
    for (const AfxDialogTemplate* t : {&GlyphEditorTemplate(), &FontPropertiesTemplate(),
                                       &KerningTemplate(), &MetricsHelpTemplate()}) {
        SCOPED_TRACE(t->id);
        std::set<int> actable;
        for (const AfxControlTemplate& c : t->controls)
            if (UserCanActOn(c.kind)) actable.insert(c.id);
        const auto row = documented.find(t->id);
        ASSERT_NE(row, documented.end());
        EXPECT_EQ(row->second, actable);
    }
}

}  // namespace
