#pragma once
// DXF drawings (read with dxflib): LINE, LWPOLYLINE and POLYLINE (with bulges),
// ARC, CIRCLE, ELLIPSE and SPLINE of the model space become one shape each,
// flattened to polylines in the drawing's units. Entities inside block
// definitions are drawn only where a block is inserted, which the host does not
// do: they and every other kind of entity are counted as skipped.
#include <string>

#include "tarvo3/import/shape.h"

// bytes: the file's content; name: how messages call the file.
ImportResult ImportDxf(const std::string& bytes, const std::string& name,
                       const ImportOptions& options);
