#pragma once
// Storing a kerning pair in a font file on disk: the file is opened for reading
// and writing with reading denied to others, read whole, rebuilt
// (kerning_rebuild.h) and replaced crash-safely (framework/safe_file.h), so the
// path holds either the old font or the new one at every instant. Whenever the
// outcome is neither Stored nor NotFlushed, the file keeps its old bytes.
#include <cstdint>

#include "format/zsf_outcome.h"
#include "framework/cstring.h"
#include "framework/safe_file.h"

enum class KerningSaveOutcome {
    Stored,        // the new file is in place and flushed
    NotOpened,     // missing, write-protected, or held open by someone who denies it
    EmptyFile,     // nothing to rebuild
    NoTableEntry,  // the right-hand code is not below nCharCount
    ReadFailed,    // fewer bytes read than the file's length
    NotFontFile,   // no font header, or a version 1.0 file
    Damaged,       // tables, counts or records reach beyond the bytes, or overlap
    TooLarge,      // the new file would need offsets beyond 32 bits
    PairsFull,     // the right-hand character already holds 65535 pairs
    WriteFailed,   // the replacement failed (full disk, read-only folder ...)
    NotFlushed,    // the new file is in place, but its folder could not be flushed,
                   // so it may not survive a power loss
};

struct KerningSaveResult {
    KerningSaveOutcome outcome = KerningSaveOutcome::NotOpened;
    // Stored: false when the right-hand character has no size record, so the
    // file was rebuilt without a pair.
    bool pairStored = false;
    FileResult write;  // WriteFailed, NotFlushed: the step that failed and its errno
    // The outcome with its details (the offset at fault, the code, the errno),
    // from which the user's text is made; Ok when Stored.
    zsf::Outcome detail;
};

// first and second are character codes as the font file keys them.
KerningSaveResult SaveKerningToFile(const CString& path, std::uint16_t first, std::uint16_t second,
                                    float kerning);
