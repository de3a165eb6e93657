#pragma once
// The drawing as an SVG document in real units: one user unit is one drawing
// unit, a millimetre, and the document is as wide and tall as the drawing in
// mm. Each entity is one stroked <path> with a subpath per curve, in drawing
// order; y is mirrored within the drawing's extent, so that the host's own
// import gives the same entities back.
#include <string>

class EntityManager;

std::string DrawingToSvg(const EntityManager& drawing);
