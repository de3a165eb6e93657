#pragma once
// The host's command line. Options take their value as the next argument or
// after '=' (--select=all).
#include <optional>
#include <string>
#include <vector>

#include "tarvo3/selection.h"

struct CommandLine {
    std::optional<std::string> drawing;  // --drawing FILE
    SelectionRequest selection;          // --select; all by default
    std::optional<std::string> script;   // --script FILE
    std::optional<std::string> plugin;   // --plugin NAME
    double tolerance = 0.01;             // --tolerance T

    // Overrides of the settings, for this run (and stored by --save-settings).
    std::optional<std::string> language;      // --language
    std::optional<std::string> fontFolder;    // --font-folder
    std::optional<int> codePage;              // --code-page
    std::optional<std::string> pluginFolder;  // --plugin-folder
    std::optional<std::string> settingsFile;  // --settings FILE: instead of the user's
    bool saveSettings = false;                // --save-settings

    bool gui = false;                        // --gui: windows
    bool demo = false;                       // --demo: the demo session, no windows
    std::optional<std::string> screenshots;  // --screenshot DIR (implies windows)

    // The host's own work on fonts and drawings.
    std::optional<std::string> font;  // --font FILE: the font window, or the font of --text
    std::optional<std::string> text;  // --text TEXT: set with --font into the drawing
    double textHeight = 10;           // --height H: the cell (ascent + descent), drawing units
    double letterSpacing = 0;         // --letter-spacing S, drawing units
    std::optional<std::string> exportPath;  // --export OUT: .svg, .dxf or .gcode/.nc
    double laserPower = 1000;               // --power P: S of M4 in G-code
    double feed = 1000;                     // --feed F: units per minute of G1 moves
    bool inches = false;                    // --units mm|inch of G-code

    bool help = false;  // --help
};

// args without the program's name; false with the reason in *error.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine* line, std::string* error);

std::string UsageText();

// Whether a display is there to show windows on: DISPLAY or WAYLAND_DISPLAY is
// set, and Qt is not told to draw off-screen.
bool DisplayAvailable();
// Whether the run shows windows: asked for, or by default on a display when
// no script, demo or other work is given.
bool UsesWindows(const CommandLine& line, bool displayAvailable);
