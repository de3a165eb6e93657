#pragma once
// The language table that gf_Str reads: loaded for the host's language on
// first use, replaced when the language changes.
#include <string>

#include "kernel/text_table.h"

namespace texts {

// Loads the table of language; false (current table kept) on failure.
bool Load(const std::string& language, std::string* error);
const std::string& CurrentLanguage();
const TextTable& Current();

}  // namespace texts
