#pragma once
// The names the safe file layer gives what it puts beside a file: temporary
// files ".<name>.zyrsave-XXXXXX" and the journal ".<name>.zyrjournal" of an
// in-place write (hidden, never ending in the file's extension, so never taken
// for a font), and the clean-up of what a killed write left.
#include <string>
#include <string_view>

namespace safe_file {

constexpr std::string_view kTempMarker = ".zyrsave-";
constexpr std::string_view kJournalMarker = ".zyrjournal";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// ".<name>" + marker; a name too long for that gets a shortened, hashed form
// that is the same on every write of the same file, so clean-up finds it.
std::string PrefixFor(const std::string& name, std::string_view marker);

// The journal beside target.
std::string JournalPathFor(const std::string& target);

// Removes the temporary files "<prefix>XXXXXX" in folder that no live process
// holds: a writer keeps an flock on its temporary file while it writes it.
void RemoveStaleTemps(const std::string& folder, const std::string& prefix);

}  // namespace safe_file
