#pragma once
// A headless session: the host opens a plug-in's menu item while a scripted
// user follows a host script's actions through the item's dialogs.
#include <string>

#include "tarvo3/script/host_script.h"

class Plugin;

struct SessionOutcome {
    bool ok = false;
    // Why the session failed, naming the script's line, its dialog and its
    // control: "session.txt:6: click 7099: on dialog 7005 "Zsf font": control
    // 7099 does not exist". Empty when it succeeded.
    std::string message;
};

// Runs item of plugin with the script's actions. It succeeds when every action
// ran and the item's dialogs all closed.
SessionOutcome RunScriptSession(const HostScript& script, const Plugin& plugin, int item);
