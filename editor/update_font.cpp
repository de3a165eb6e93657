// Update Font (7021): the font's properties are rewritten in its header.
#include "editor/add_zs_font.h"

// FIXME: editing the font's header is still missing; the button does nothing yet.
void CAddZSFont::OnUpdateFont() {}
