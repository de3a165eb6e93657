// Load Char (7030): a stored character becomes the glyph under edit.
#include "editor/add_zs_font.h"

// FIXME: reading the character from the font file is still missing; the button
// does nothing yet.
void CAddZSFont::OnLoadChar() {}
