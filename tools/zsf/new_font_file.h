#pragma once
// Creating a new font file from its complete content, as the imports do. The
// bytes are written once into a temporary file beside the target (hidden,
// named ".<name>.zsfimport-XXXXXX", never taken for a font), flushed, and
// given the target's name by one rename that never replaces a file, not even
// one that appeared meanwhile; then the folder is flushed. Temporary files
// that a killed import of the same name left behind (and those of the glyph
// stores an older import made into its temporary file) are removed first.
#include <cstdint>
#include <span>
#include <string>

#include "framework/safe_file.h"

enum class CreateResult {
    Created,
    Exists,       // the path exists (or appeared meanwhile): left alone
    CannotWrite,  // the folder or the disk refused: nothing was created
};

// On failure the reason (one line) is in error. Created is returned only once
// the font and its folder were flushed.
CreateResult CreateFontFile(std::span<const std::uint8_t> content, const std::string& fontPath,
                            std::string& error);

// True for names of temporary files that an import of fontName makes.
bool IsImportTempName(const std::string& fileName, const std::string& fontName);

// Test-only kill points, as SafeReplaceFile has them: the hook is called right
// before the write, the flush and the rename of CreateFontFile, numbered from 1.
void SetNewFontHookForTests(SafeFileHook hook);
