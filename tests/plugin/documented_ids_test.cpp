// Script writers name controls by number, as docs/host-script.md lists them
// for each dialog: that list must name exactly the controls a user can act on
// in the dialog's template, so the numbers in the code and in the document
// cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "resources/dialog_templates.h"

namespace {

// Template id -> the control ids its row of the document names.
std::map<UINT, std::set<int>> DocumentedControls() {
    std::ifstream in(std::string(ZYR_SOURCE_DIR) + "/docs/host-script.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    const std::size_t section = doc.find("## The font editor's dialogs");
    EXPECT_NE(section, std::string::npos);
    std::map<UINT, std::set<int>> documented;
    const std::regex row(R"(\n\| (\d{4}) [^|]*\| ([^|\n]*) \|)");
    const std::regex control(R"(\b(\d{4})\b|`(ok|cancel)`)");
    const std::string rest = doc.substr(section);
    for (std::sregex_iterator r(rest.begin(), rest.end(), row), end; r != end; ++r) {
        std::set<int>& ids = documented[static_cast<UINT>(std::stoi((*r)[1]))];
        const std::string cell = (*r)[2];
        for (std::sregex_iterator c(cell.begin(), cell.end(), control); c != end; ++c)
            ids.insert((*c)[1].matched ? std::stoi((*c)[1]) : (*c)[2] == "ok" ? IDOK : IDCANCEL);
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
