#include "resources/dialog_templates.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

// Template order is the tab order.
constexpr AfxControlTemplate kControls[] = {
    {7000, K::Edit, 7, 25, 236, 13, kEdit, u""},
    {7001, K::PushButton, 244, 23, 17, 15, kButton | BS_CENTER, u"..."},
    {7015, K::Edit, 269, 133, 76, 12, kEdit, u""},
    {7019, K::Spin, 327, 132, 11, 14, kSpin, u""},
    {7016, K::Edit, 269, 157, 76, 12, kEdit, u""},
    {7020, K::Spin, 323, 154, 11, 14, kSpin, u""},
    {7014, K::Edit, 269, 181, 76, 12, kEdit, u""},
    {7018, K::Spin, 320, 183, 11, 14, kSpin, u""},
    {7002, K::Edit, 7, 59, 45, 13, kEdit, u""},
    {7030, K::PushButton, 94, 59, 79, 14, kButton, u"Load Char"},
    {7031, K::PushButton, 180, 59, 79, 14, kButton, u"Save Char"},
    {7032, K::Edit, 269, 206, 76, 12, kEdit, u""},
    {7035, K::Spin, 325, 208, 11, 14, kSpin, u""},
    {7033, K::Edit, 269, 231, 76, 12, kEdit, u""},
    {7034, K::Spin, 328, 232, 11, 14, kSpin, u""},
    {1, K::DefPushButton, 269, 5, 76, 15, kDefButton, u"OK"},
    {2, K::PushButton, 269, 22, 76, 15, kButton, u"Cancel"},
    {7003, K::Label, 9, 10, 93, 8, kLabel, u"Please Select ZSF File:"},
    {7004, K::Label, 7, 46, 81, 8, kLabel, u"Input the Character:"},
    {7012, K::Frame, 7, 76, 258, 169, kPreviewFrame, u""},
    {7023, K::Label, 269, 172, 76, 8, kLabel, u"Offset Y"},
    {7024, K::Label, 269, 124, 76, 8, kLabel, u"Scale X"},
    {7025, K::Label, 269, 148, 76, 8, kLabel, u"Scale Y"},
    {7021, K::PushButton, 269, 56, 76, 15, kButton, u"Update Font"},
    {7038, K::Label, 269, 197, 76, 8, kLabel, u"Left side bearing"},
    {7039, K::Label, 269, 222, 76, 8, kLabel, u"Right side bearing"},
    {7045, K::PushButton, 269, 39, 76, 15, kButton, u"Help"},
    {7048, K::PushButton, 269, 73, 76, 15, kButton, u"Adjust kerning"},
};

constexpr AfxDialogTemplate kTemplate = {
    IDD_GLYPH_EDITOR, kDialog, 348, 252, u"Add Zsf Font", kFont, kFontPoints, 0, kControls};

}  // namespace

const AfxDialogTemplate& GlyphEditorTemplate() {
    return kTemplate;
}
