#pragma once
// The drawing as a DXF file (R12, written by dxflib): each curve one POLYLINE
// of its points in drawing units, in drawing order, on layer 0. DXF has no
// grouping that readers take for one entity, so each curve reads back as a
// polyline of its own.
#include <string>

class EntityManager;

// False with the reason in *error when the file cannot be written.
bool WriteDrawingDxf(const EntityManager& drawing, const std::string& path, std::string* error);
