// Adjust kerning (7048): the kerning dialog for the chosen font file.
#include "editor/add_zs_font.h"

// FIXME: the kerning dialog is still missing; the button does nothing yet.
void CAddZSFont::OnAdjustKerning() {}
