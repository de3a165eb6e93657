#include "resources/dialog_templates.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

constexpr AfxControlTemplate kControls[] = {
    {1, K::DefPushButton, 43, 99, 50, 14, kDefButton, u"OK"},
    {2, K::PushButton, 159, 99, 50, 14, kButton, u"Cancel"},
    {7005, K::Label, 13, 16, 37, 8, kLabel, u"Font Name"},
    {7006, K::Edit, 65, 13, 188, 14, kEdit, u""},
    {7007, K::Label, 13, 41, 41, 8, kLabel, u"Font Width"},
    {7008, K::Label, 14, 58, 45, 8, kLabel, u"Font Height"},
    {7009, K::Label, 132, 40, 65, 8, kLabel, u"Ascii Font Width"},
    {7010, K::Label, 132, 57, 69, 8, kLabel, u"Ascii Font Height"},
    {7011, K::Edit, 65, 38, 46, 13, kEdit, u""},
    {7012, K::Edit, 65, 56, 46, 13, kEdit, u""},
    {7013, K::Edit, 207, 37, 46, 13, kEdit, u""},
    {7014, K::Edit, 207, 55, 46, 13, kEdit, u""},
    {7037, K::Label, 14, 76, 45, 8, kLabel, u"Descent"},
    {7036, K::Edit, 65, 74, 46, 13, kEdit, u""},
    {IDC_STATIC, K::Label, 114, 77, 8, 8, kLabel, u"%"},
    {7050, K::CheckBox, 132, 74, 68, 10, WS_TABSTOP | BS_AUTOCHECKBOX, u"Can Hatch"},
};

constexpr AfxDialogTemplate kTemplate = {
    IDD_FONT_PROPERTIES, kDialog, 260,      130, u"Input Font Properties", kFont,
    kFontPoints,         0,       kControls};

}  // namespace

const AfxDialogTemplate& FontPropertiesTemplate() {
    return kTemplate;
}
