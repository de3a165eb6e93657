/*
 * Hands the picture's static bytes to a module state, by pointer and size, under IDB_METRICS_HELP.
 */
#include "help/metrics_help_bitmap.h"

#include "help/bitmap/metrics_bitmap_data.h"
#include "resources/resource.h"

void RegisterMetricsHelpBitmap(AFX_MODULE_STATE& state) {
    const auto bytes = MetricsHelpBitmapFile();
    state.AddBitmap(IDB_METRICS_HELP, AfxBitmapResource{bytes.data(), bytes.size()});
}
