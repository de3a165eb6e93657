// Help (7045): the metrics help dialog.
#include "editor/add_zs_font.h"

// FIXME: the metrics help dialog is still missing; the button does nothing yet.
void CAddZSFont::OnShowHelp() {}
