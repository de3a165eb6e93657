#pragma once
// The drawing as a DXF file (R12, written by dxflib): each curve one POLYLINE
// of its points in drawing units, in drawing order, on layer 0. DXF has no
// grouping that readers take for one entity, so each curve reads back as a
// polyline of its own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EntityManager;

// The file's bytes; nullopt with the reason in error when dxflib cannot make them.
std::optional<std::vector<std::uint8_t>> DrawingToDxf(const EntityManager& drawing,
                                                      std::string& error);
