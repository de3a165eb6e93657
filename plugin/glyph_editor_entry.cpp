#include "plugin/glyph_editor_entry.h"

#include "framework/dialog.h"
#include "resources/resource.h"

void RunGlyphEditor() {
    // FIXME: the glyph editor dialog class replaces this plain dialog on its
    // template once it exists.
    CDialog editor(IDD_GLYPH_EDITOR, nullptr);
    editor.DoModal();
}
