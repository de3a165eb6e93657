#include "resources/dialog_templates.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

constexpr AfxControlTemplate kControls[] = {
    {7002, K::Edit, 93, 8, 45, 13, kEdit, u""},
    {1, K::DefPushButton, 263, 6, 59, 15, kDefButton, u"OK"},
    {2, K::PushButton, 263, 23, 59, 15, kButton, u"Cancel"},
    {7004, K::Label, 9, 10, 81, 8, kLabel, u"Input two Character:"},
    {7012, K::Frame, 6, 43, 246, 121, kPreviewFrame, u""},
    {7049, K::Label, 10, 27, 81, 8, kLabel, u"char Kerning"},
    {7046, K::Edit, 93, 25, 45, 13, kEdit, u""},
    {7017, K::Spin, 135, 24, 11, 14, kSpin, u""},
    {7047, K::PushButton, 156, 23, 87, 15, kButton, u"Save Kerning to file"},
};

constexpr AfxDialogTemplate kTemplate = {IDD_KERNING, kDialog,     327, 171,      u"Adjust kerning",
                                         kFont,       kFontPoints, 0,   kControls};

}  // namespace

const AfxDialogTemplate& KerningTemplate() {
    return kTemplate;
}
