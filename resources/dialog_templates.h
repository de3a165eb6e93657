#pragma once
// The plug-in's dialog templates. They are static data: registering them with a
// module state makes DoModal find them while that state is current.
#include "framework/dlgtemplate.h"
#include "framework/modulestate.h"
#include "resources/resource.h"

const AfxDialogTemplate& GlyphEditorTemplate();     // 7005
const AfxDialogTemplate& FontPropertiesTemplate();  // 7001
const AfxDialogTemplate& KerningTemplate();         // 7000
const AfxDialogTemplate& MetricsHelpTemplate();     // 7003

// Adds all four templates to state's resources.
void RegisterDialogTemplates(AFX_MODULE_STATE& state);
