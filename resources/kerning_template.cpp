/*
 * Lays out the kerning dialog as constant data: a field for two characters, the kerning value with
 * its spin, and a preview frame. The accessor returns the one template record built on the control
 * array.
 */
#include "resources/dialog_templates.h"
#include "resources/kerning_ids.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

// The spin must stay right after the kerning edit, which it takes as its buddy. Ids such as 7002
// and 7012 also occur in the glyph editor, which works because an id is looked up within its own
// dialog.
constexpr AfxControlTemplate kControls[] = {
    {KerningIds::kTwoChars, K::Edit, 93, 8, 45, 13, kEdit, u""},
    {IDOK, K::DefPushButton, 263, 6, 59, 15, kDefButton, u"OK"},
    {IDCANCEL, K::PushButton, 263, 23, 59, 15, kButton, u"Cancel"},
    {KerningIds::kTwoCharsLabel, K::Label, 9, 10, 81, 8, kLabel, u"Input two Character:"},
    {KerningIds::kPreview, K::Frame, 6, 43, 246, 121, kPreviewFrame, u""},
    {KerningIds::kKerningLabel, K::Label, 10, 27, 81, 8, kLabel, u"char Kerning"},
    {KerningIds::kKerning, K::Edit, 93, 25, 45, 13, kEdit, u""},
    {KerningIds::kKerningSpin, K::Spin, 135, 24, 11, 14, kSpin, u""},
    {KerningIds::kSaveKerning, K::PushButton, 156, 23, 87, 15, kButton, u"Save Kerning to file"},
};

constexpr AfxDialogTemplate kTemplate = {IDD_KERNING, kDialog,     327, 171,      u"Adjust kerning",
                                         kFont,       kFontPoints, 0,   kControls};

}  // namespace

const AfxDialogTemplate& KerningTemplate() {
    return kTemplate;
}
