#pragma once
// A DXF file as bytes. dxflib writes only to a named file, so the body is
// written to a private temporary file, read back whole and removed; callers
// then store the bytes as every other file is stored (crash-safely, keeping
// the target's attributes).
#include <dxflib/dl_codes.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DL_Dxf;
class DL_WriterA;

namespace interchange {

// write writes every section, up to (not
// including) the end of file, which is added here. On failure the reason is
// in error.
std::optional<std::vector<std::uint8_t>> DxfFileBytes(
    DL_Codes::version version, const std::function<void(DL_Dxf&, DL_WriterA&)>& write,
    std::string& error);

}  // namespace interchange
