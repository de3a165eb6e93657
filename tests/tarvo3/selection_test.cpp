// --select: all, none, or entity indices and ranges.
#include "tarvo3/selection.h"

#include <gtest/gtest.h>

#include "kernel/document.h"

namespace {

TEST(Selection, TheFormsSelectWhatTheyName) {
    struct Case {
        const char* text;
        std::vector<bool> selected;  // of a drawing of 6 entities
    };
    // Commas and blanks both separate, and a range includes both its ends: 1-3 selects 1, 2 and 3.
    // Naming an entity twice does not toggle it, so 2,2,2-3 selects just 2 and 3.
    const Case cases[] = {
        {"all", {1, 1, 1, 1, 1, 1}},     {"none", {0, 0, 0, 0, 0, 0}},
        {"0", {1, 0, 0, 0, 0, 0}},       {"0,2", {1, 0, 1, 0, 0, 0}},
        {"1-3", {0, 1, 1, 1, 0, 0}},     {"5 0", {1, 0, 0, 0, 0, 1}},
        {"2,2,2-3", {0, 0, 1, 1, 0, 0}}, {" 4 , 5 ", {0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EntityManager drawing;
        for (int i = 0; i < 6; ++i) drawing.Add({T3Curve{0, {{0, 0}, {1, 1}}}});
        drawing.SetSelected(4, true);  // an earlier selection does not stay
        SelectionRequest request;
        std::string error;
        ASSERT_TRUE(ParseSelection(c.text, &request, &error)) << error;
        ASSERT_TRUE(ApplySelection(request, drawing, &error)) << error;
        for (std::size_t i = 0; i < c.selected.size(); ++i)
            EXPECT_EQ(drawing.IsSelected(i), c.selected[i]) << "entity " << i;
    }
}

TEST(Selection, TextsThatAreNoSelectionAreRefused) {
    // The keywords are case-sensitive, an empty text does not mean none, and a range must not run
    // backwards. The upper end 99999999999 does not fit in 32 bits and has to be refused, not
    // wrapped round to a small index.
    for (const char* text : {"", "All", "-1", "1-", "3-1", "x", "1;2", "0-99999999999", ","}) {
        SCOPED_TRACE(text);
        SelectionRequest request;
        std::string error;
        EXPECT_FALSE(ParseSelection(text, &request, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Selection, AnIndexBeyondTheDrawingIsAnErrorAndChangesNothing) {
    EntityManager drawing;
    for (int i = 0; i < 3; ++i) drawing.Add({T3Curve{0, {{0, 0}}}});
    drawing.SetSelected(1, true);
    SelectionRequest request;
    std::string error;
    // Parsing succeeds because the parser does not know how many entities there are. Applying must
    // check all indices before it changes anything: 0 is valid and comes first, yet it stays
    // unselected.
    ASSERT_TRUE(ParseSelection("0,3", &request, &error));
    EXPECT_FALSE(ApplySelection(request, drawing, &error));
    EXPECT_EQ(error, "entity 3 does not exist (the drawing has 3 entities, 0 to 2)");
    EXPECT_FALSE(drawing.IsSelected(0));
    EXPECT_TRUE(drawing.IsSelected(1));
}

}  // namespace
