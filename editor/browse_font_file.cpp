// "..." (7001): choosing, creating and upgrading the font file.
#include "editor/add_zs_font.h"

// FIXME: the file dialog, the new font file and the upgrade are still missing;
// the button does nothing yet.
void CAddZSFont::OnBrowseFontFile() {}

// FIXME: asking for the new font's properties and writing its header are still
// missing; nothing is written yet.
bool CAddZSFont::CreateFontFile() {
    return false;
}
