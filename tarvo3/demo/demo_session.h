#pragma once
// The host's demo, run until it has windows: the font editor, driven by a
// built-in script, makes a font of the sample drawing's letters in a fresh
// folder, each letter saved with its bearings, and stores the kerning of one
// pair; then the host prints where the font is and what it holds.
#include <string>

class Plugin;
class EntityManager;

struct DemoOutcome {
    bool ok = false;
    std::string fontPath;  // when ok
    std::string message;   // the font's summary, or why the demo failed
};

// The drawing must be the sample drawing, its entities the letters of
// kSampleLetters; the selection is changed letter by letter.
DemoOutcome RunDemoSession(const Plugin& plugin, EntityManager& drawing);

// The script that stores letter as the drawing's selection: the first time
// (createFont) it creates the font file through the properties dialog.
std::string DemoScript(char letter, bool createFont, const std::string& fontFile);

// The script that stores the kerning of the demo's pair in the font file.
std::string DemoKerningScript(const std::string& fontFile);
