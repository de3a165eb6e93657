#include "resources/dialog_templates.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

constexpr DWORD kRightMiddle = SS_RIGHT | SS_CENTERIMAGE;
constexpr DWORD kLeftMiddle = SS_LEFT | SS_CENTERIMAGE;

constexpr AfxControlTemplate kControls[] = {
    {1, K::DefPushButton, 212, 18, 50, 14, kDefButton, u"OK"},
    {7042, K::Label, 177, 116, 58, 8, SS_LEFT, u"<-Base line"},
    {7043, K::Label, 177, 73, 58, 8, SS_LEFT, u"<-Ascent height"},
    {7037, K::Label, 177, 127, 58, 8, SS_LEFT, u"<-Descent height"},
    {7038, K::Label, 35, 160, 67, 8, kRightMiddle, u"Left side bearing"},
    {7039, K::Label, 115, 160, 77, 8, kLeftMiddle, u"Right side bearing"},
    {7041, K::Label, 74, 7, 61, 8, SS_CENTER, u"Font width"},
    {7040, K::Label, 177, 87, 46, 8, SS_LEFT, u"<-Font height"},
    {7044, K::Label, 12, 174, 259, 88, SS_LEFT | SS_SUNKEN, u"Static"},
    {IDC_STATIC, K::Picture, 39, 19, 136, 136, SS_BITMAP, u"", IDB_METRICS_HELP},
};

constexpr AfxDialogTemplate kTemplate = {IDD_METRICS_HELP, kDialog, 285,      269, u"Dialog", kFont,
                                         kFontPoints,      400,     kControls};

}  // namespace

const AfxDialogTemplate& MetricsHelpTemplate() {
    return kTemplate;
}
