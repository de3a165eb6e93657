#pragma once
// What the user is told after "Save Kerning to file". The ordinary ways in
// which the save stores nothing (one character typed, a file that cannot be
// opened for writing, a character without a table entry or size record) stay
// silent, as the dialog always was; a save that was refused or failed part-way
// says so, since the user would otherwise take the pair for stored.
#include <optional>

#include "framework/cstring.h"
#include "kerning/kerning_file.h"

// The message for result, or nothing when none is due.
std::optional<CString> KerningSaveMessage(const KerningSaveResult& result);
