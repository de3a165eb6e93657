/*
 * Passes each accessor's static template to the given module state, one call per dialog.
 */
#include "resources/dialog_templates.h"

void RegisterDialogTemplates(AFX_MODULE_STATE& state) {
    state.AddDialogTemplate(GlyphEditorTemplate());
    state.AddDialogTemplate(FontPropertiesTemplate());
    state.AddDialogTemplate(KerningTemplate());
    state.AddDialogTemplate(MetricsHelpTemplate());
}
