#pragma once
// SVG drawings (read with QtSvg): every shape, through its transforms,
// flattened to polylines in the drawing's user units, one shape per element;
// text becomes its outlines. The y axis is turned upwards within the view box:
// y becomes top + bottom - y, so the view box keeps its place and a drawing's
// bottom edge is its lowest y. Needs a QGuiApplication (text needs fonts).
#include <string>

#include "tarvo3/import/shape.h"

// bytes: the file's content; name: how messages call the file.
ImportResult ImportSvg(const std::string& bytes, const std::string& name,
                       const ImportOptions& options);
