#pragma once
// A Hershey font read in a limited child process (child_process.h): the zsf
// tool's import runs its parsing so, as the host runs every drawing import.
#include <string>
#include <string_view>

#include "interchange/child_process.h"
#include "interchange/jhf_font.h"

namespace interchange {

// The limits for reading one font file of another format: 512 MB of memory,
// 10 s of processor time, 64 MB of result, 30 s in all.
ChildLimits FontImportLimits();

enum class ChildRead {
    Read,           // font holds the file's glyphs
    Refused,        // the reader refused the file: error says why, as ReadJhf does
    ReaderStopped,  // the child crashed or hit a limit: error is CouldNotReadMessage
};

ChildRead ReadJhfInChild(std::string_view bytes, JhfFont& font, std::string& error);

}  // namespace interchange
