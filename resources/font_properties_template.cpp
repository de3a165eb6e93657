/*
 * Describes the dialog that asks for a font's name, sizes and descent as constant data. The
 * control array feeds the template record, and the accessor hands out that record by reference, so
 * callers share one object that lives as long as the program.
 */
#include "resources/dialog_templates.h"
#include "resources/font_properties_ids.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

// OK and Cancel lead the tab order although they sit at the bottom. The name edit ends at 65 + 188
// = 253 and the right-hand edits at 207 + 46 = 253, inside the dialog's width of 260. The check
// box spells out its styles because kButton carries the push-button type.
constexpr AfxControlTemplate kControls[] = {
    {IDOK, K::DefPushButton, 43, 99, 50, 14, kDefButton, u"OK"},
    {IDCANCEL, K::PushButton, 159, 99, 50, 14, kButton, u"Cancel"},
    {FontPropertiesIds::kFontNameLabel, K::Label, 13, 16, 37, 8, kLabel, u"Font Name"},
    {FontPropertiesIds::kFontName, K::Edit, 65, 13, 188, 14, kEdit, u""},
    {FontPropertiesIds::kDoubleWidthLabel, K::Label, 13, 41, 41, 8, kLabel, u"Font Width"},
    {FontPropertiesIds::kDoubleHeightLabel, K::Label, 14, 58, 45, 8, kLabel, u"Font Height"},
    {FontPropertiesIds::kSingleWidthLabel, K::Label, 132, 40, 65, 8, kLabel, u"Ascii Font Width"},
    {FontPropertiesIds::kSingleHeightLabel, K::Label, 132, 57, 69, 8, kLabel, u"Ascii Font Height"},
    {FontPropertiesIds::kDoubleWidth, K::Edit, 65, 38, 46, 13, kEdit, u""},
    {FontPropertiesIds::kDoubleHeight, K::Edit, 65, 56, 46, 13, kEdit, u""},
    {FontPropertiesIds::kSingleWidth, K::Edit, 207, 37, 46, 13, kEdit, u""},
    {FontPropertiesIds::kSingleHeight, K::Edit, 207, 55, 46, 13, kEdit, u""},
    {FontPropertiesIds::kDescentRatioLabel, K::Label, 14, 76, 45, 8, kLabel, u"Descent"},
    {FontPropertiesIds::kDescentRatio, K::Edit, 65, 74, 46, 13, kEdit, u""},
    {IDC_STATIC, K::Label, 114, 77, 8, 8, kLabel, u"%"},
    {FontPropertiesIds::kCanHatch, K::CheckBox, 132, 74, 68, 10, WS_TABSTOP | BS_AUTOCHECKBOX,
     u"Can Hatch"},
};

constexpr AfxDialogTemplate kTemplate = {
    IDD_FONT_PROPERTIES, kDialog, 260,      130, u"Input Font Properties", kFont,
    kFontPoints,         0,       kControls};

}  // namespace

const AfxDialogTemplate& FontPropertiesTemplate() {
    return kTemplate;
}
