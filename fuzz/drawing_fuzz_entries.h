#pragma once
// The host's drawing readers, as the import child runs them, over arbitrary
// bytes (the fuzz targets dxf_import_fuzz, svg_import_fuzz, jhf_import_fuzz,
// host_script_fuzz and the replay of their fixtures). Each checks what the
// reader promises: finite points, no more than the point budget, one line of
// message, and a result that survives the way back from the child.
#include <cstddef>
#include <cstdint>

void DxfImportFuzzOneInput(const std::uint8_t* data, std::size_t size);
void SvgImportFuzzOneInput(const std::uint8_t* data, std::size_t size);  // needs a QGuiApplication
void JhfImportFuzzOneInput(const std::uint8_t* data, std::size_t size);
void HostScriptFuzzOneInput(const std::uint8_t* data, std::size_t size);
