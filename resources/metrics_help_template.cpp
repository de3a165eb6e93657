/*
 * Lays out the help dialog that explains the font metrics: a bitmap with captions around it and a
 * text area below. Positions tie the captions to the picture, so the two must be changed together.
 */
#include "resources/dialog_templates.h"
#include "resources/metrics_help_ids.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

// SS_CENTERIMAGE centres the text vertically in its label. The two captions under the picture face
// each other: the right-aligned one ends at 35 + 67 = 102, the left-aligned one starts at 115.
constexpr DWORD kRightMiddle = SS_RIGHT | SS_CENTERIMAGE;
constexpr DWORD kLeftMiddle = SS_LEFT | SS_CENTERIMAGE;

// The picture spans x 39 to 175 and y 19 to 155, so the arrow captions start at x = 177 and the
// bearing captions at y = 160. Only the picture fills the last field, the bitmap's id.
constexpr AfxControlTemplate kControls[] = {
    {IDOK, K::DefPushButton, 212, 18, 50, 14, kDefButton, u"OK"},
    {MetricsHelpIds::kBaseLineLabel, K::Label, 177, 116, 58, 8, SS_LEFT, u"<-Base line"},
    {MetricsHelpIds::kAscentLabel, K::Label, 177, 73, 58, 8, SS_LEFT, u"<-Ascent height"},
    {MetricsHelpIds::kDescentLabel, K::Label, 177, 127, 58, 8, SS_LEFT, u"<-Descent height"},
    {MetricsHelpIds::kLeftSideLabel, K::Label, 35, 160, 67, 8, kRightMiddle, u"Left side bearing"},
    {MetricsHelpIds::kRightSideLabel, K::Label, 115, 160, 77, 8, kLeftMiddle,
     u"Right side bearing"},
    {MetricsHelpIds::kCharWidthLabel, K::Label, 74, 7, 61, 8, SS_CENTER, u"Font width"},
    {MetricsHelpIds::kCharHeightLabel, K::Label, 177, 87, 46, 8, SS_LEFT, u"<-Font height"},
    {MetricsHelpIds::kHelpText, K::Label, 12, 174, 259, 88, SS_LEFT | SS_SUNKEN, u"Static"},
    {IDC_STATIC, K::Picture, 39, 19, 136, 136, SS_BITMAP, u"", IDB_METRICS_HELP},
};

constexpr AfxDialogTemplate kTemplate = {IDD_METRICS_HELP, kDialog, 285,      269, u"Dialog", kFont,
                                         kFontPoints,      400,     kControls};

}  // namespace

const AfxDialogTemplate& MetricsHelpTemplate() {
    return kTemplate;
}
