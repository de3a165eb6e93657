#pragma once
// An import's result as the import child sends it back to the host, and read
// back from those bytes with every count checked (the child is not trusted).
#include <optional>
#include <string>
#include <string_view>

#include "tarvo3/import/shape.h"

std::string EncodeImportResult(const ImportResult& result);
std::optional<ImportResult> DecodeImportResult(std::string_view bytes);
