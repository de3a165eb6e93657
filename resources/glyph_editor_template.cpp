/*
 * Lays out the glyph editor as constant data: file and character fields at the top left, a large
 * preview frame below them, and a column of buttons and number fields on the right. The control
 * array is bound into one template record, which the accessor returns by reference. The order of
 * the array matters beyond tabbing, because a spin control attaches itself to the control created
 * just before it.
 */
#include "resources/dialog_templates.h"
#include "resources/glyph_editor_ids.h"
#include "resources/template_styles.h"

using namespace zyr_templates;
using K = AfxControlKind;

namespace {

// Template order is the tab order.
constexpr AfxControlTemplate kControls[] = {
    {GlyphEditorIds::kFileName, K::Edit, 7, 25, 236, 13, kEdit, u""},
    {GlyphEditorIds::kBrowseFontFile, K::PushButton, 244, 23, 17, 15, kButton | BS_CENTER, u"..."},
    {GlyphEditorIds::kScaleX, K::Edit, 269, 133, 76, 12, kEdit, u""},
    {GlyphEditorIds::kScaleXSpin, K::Spin, 327, 132, 11, 14, kSpin, u""},
    {GlyphEditorIds::kScaleY, K::Edit, 269, 157, 76, 12, kEdit, u""},
    {GlyphEditorIds::kScaleYSpin, K::Spin, 323, 154, 11, 14, kSpin, u""},
    {GlyphEditorIds::kOffsetY, K::Edit, 269, 181, 76, 12, kEdit, u""},
    {GlyphEditorIds::kOffsetYSpin, K::Spin, 320, 183, 11, 14, kSpin, u""},
    {GlyphEditorIds::kChar, K::Edit, 7, 59, 45, 13, kEdit, u""},
    {GlyphEditorIds::kLoadChar, K::PushButton, 94, 59, 79, 14, kButton, u"Load Char"},
    {GlyphEditorIds::kSaveChar, K::PushButton, 180, 59, 79, 14, kButton, u"Save Char"},
    {GlyphEditorIds::kLeftSide, K::Edit, 269, 206, 76, 12, kEdit, u""},
    {GlyphEditorIds::kLeftSideSpin, K::Spin, 325, 208, 11, 14, kSpin, u""},
    {GlyphEditorIds::kRightSide, K::Edit, 269, 231, 76, 12, kEdit, u""},
    {GlyphEditorIds::kRightSideSpin, K::Spin, 328, 232, 11, 14, kSpin, u""},
    {IDOK, K::DefPushButton, 269, 5, 76, 15, kDefButton, u"OK"},
    {IDCANCEL, K::PushButton, 269, 22, 76, 15, kButton, u"Cancel"},
    {GlyphEditorIds::kFileNameLabel, K::Label, 9, 10, 93, 8, kLabel, u"Please Select ZSF File:"},
    {GlyphEditorIds::kCharLabel, K::Label, 7, 46, 81, 8, kLabel, u"Input the Character:"},
    {GlyphEditorIds::kPreview, K::Frame, 7, 76, 258, 169, kPreviewFrame, u""},
    {GlyphEditorIds::kOffsetYLabel, K::Label, 269, 172, 76, 8, kLabel, u"Offset Y"},
    {GlyphEditorIds::kScaleXLabel, K::Label, 269, 124, 76, 8, kLabel, u"Scale X"},
    {GlyphEditorIds::kScaleYLabel, K::Label, 269, 148, 76, 8, kLabel, u"Scale Y"},
    {GlyphEditorIds::kUpdateFont, K::PushButton, 269, 56, 76, 15, kButton, u"Update Font"},
    {GlyphEditorIds::kLeftSideLabel, K::Label, 269, 197, 76, 8, kLabel, u"Left side bearing"},
    {GlyphEditorIds::kRightSideLabel, K::Label, 269, 222, 76, 8, kLabel, u"Right side bearing"},
    {GlyphEditorIds::kHelp, K::PushButton, 269, 39, 76, 15, kButton, u"Help"},
    {GlyphEditorIds::kAdjustKerning, K::PushButton, 269, 73, 76, 15, kButton, u"Adjust kerning"},
};

// Each of the five spins directly follows its edit in the array; a control put between them would
// become the spin's buddy instead. The size leaves a small margin: the right column ends at 269 +
// 76 = 345 of 348, and the preview at 76 + 169 = 245 of 252.
constexpr AfxDialogTemplate kTemplate = {
    IDD_GLYPH_EDITOR, kDialog, 348, 252, u"Add Zsf Font", kFont, kFontPoints, 0, kControls};

}  // namespace

// The reference stays valid for the whole run, so a module state may be filled from it at any
// time.
const AfxDialogTemplate& GlyphEditorTemplate() {
    return kTemplate;
}
