/*
 * Runs the editor from a local object, so each call starts afresh.
 */
#include "plugin/glyph_editor_entry.h"

#include "editor/add_zs_font.h"

void RunGlyphEditor() {
    CAddZSFont editor(nullptr);
    editor.DoModal();
}
