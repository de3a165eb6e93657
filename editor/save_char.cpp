// Save Char (7031): the glyph under edit is stored in the font file.
#include "editor/add_zs_font.h"

// FIXME: storing the character is still missing; the button does nothing yet.
void CAddZSFont::OnSaveChar() {}

// FIXME: still missing; nothing is stored yet.
bool CAddZSFont::SaveChar() {
    return false;
}

// FIXME: the stored form of the glyph is still missing.
void* CAddZSFont::MakeStoredGlyph() {
    return nullptr;
}
