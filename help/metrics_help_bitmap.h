#pragma once
// Bitmap IDB_METRICS_HELP, the picture of the metrics help dialog, as a resource of a module.
#include "framework/modulestate.h"

// Adds the picture to state's bitmaps, where the help dialog's picture control
// finds it. The bytes are static data, so they outlive every module state.
void RegisterMetricsHelpBitmap(AFX_MODULE_STATE& state);
