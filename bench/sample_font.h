#pragma once
// A sample font of many glyphs for the font window's benchmarks and pictures:
// printable ASCII from Debian's Hershey "futural" (single strokes), and the
// hanzi of GB2312 level 1 and the first part of level 2 traced from the
// outlines of an installed Song-style font (a stroke per outline), with a few
// kerning pairs. The font's coverage is thus complete for ASCII and level 1
// and partial for level 2.
#include <string>

constexpr std::size_t kSampleLevel2Part = 1500;

// Writes the font to path; false with the reason in *error (no Hershey font,
// no CJK font installed, or the file cannot be written). Needs a
// QGuiApplication for the outlines.
bool MakeSampleFont(const std::string& path, std::string* error);
