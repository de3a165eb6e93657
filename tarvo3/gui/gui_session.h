#pragma once
// The host with windows: the main window over the drawing and the plug-in
// menus, the plug-ins' dialogs as real windows (the Qt backend). With a
// script, its actions are sent to those windows as input events and the run
// ends when the plug-in's item is done; with a screenshot folder, each window
// is saved as a PNG just before an action works on it.
#include <optional>
#include <ostream>
#include <string>

#include "tarvo3/script/host_script.h"

class Plugin;
class PluginSet;

struct GuiOptions {
    const HostScript* script = nullptr;      // run this session at the windows
    const Plugin* plugin = nullptr;          // the plug-in the script opens (one with an item)
    std::optional<std::string> screenshots;  // folder for the pictures
    double tolerance = 0.01;                 // for drawings opened from the menu
    std::optional<std::string> font;         // open the font window on it
};

// Runs until the main window closes (or the scripted session ends); returns
// the exit status.
int RunGui(const PluginSet& plugins, const GuiOptions& options, std::ostream& out,
           std::ostream& err);
