// Help: the metrics help dialog, modal over the editor.
#include "editor/add_zs_font.h"
#include "help/dlg_help.h"

void CAddZSFont::OnShowHelp() {
    CDlgHelp help(this);
    help.DoModal();
}
