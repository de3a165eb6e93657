#pragma once
// The plug-in's dialog templates. They are static data: registering them with a
// module state makes DoModal find them while that state is current.
#include "framework/dlgtemplate.h"
#include "framework/modulestate.h"
#include "resources/resource.h"

const AfxDialogTemplate& GlyphEditorTemplate();
const AfxDialogTemplate& FontPropertiesTemplate();
const AfxDialogTemplate& KerningTemplate();
const AfxDialogTemplate& MetricsHelpTemplate();

// Adds all four templates to state's resources.
void RegisterDialogTemplates(AFX_MODULE_STATE& state);
