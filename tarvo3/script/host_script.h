#pragma once
// Host scripts: a text file of user actions, one a line, that drive the
// dialogs of a plug-in's menu item (the language is documented in
// docs/host-script.md). Parsing checks every line before anything runs.
#include <string>
#include <vector>

#include "framework/cstring.h"
#include "framework/scripted/script_action.h"

struct HostScriptStep {
    enum class Expect { Nothing, Message, Dialog, Text };

    int line = 0;        // 1-based line of the file
    std::string source;  // the line as written, without surrounding blanks
    // The user's action; for an expectation, a checkpoint whose check the
    // session supplies.
    ScriptAction action;
    Expect expect = Expect::Nothing;
    int expectId = 0;    // Dialog: template id; Text: control id
    CString expectText;  // Message, Text
};

struct HostScript {
    std::string name;  // how messages call the script: its path
    std::vector<HostScriptStep> steps;
};

// False with "NAME:LINE: why" in *error at the first line that is not an action.
bool ParseHostScript(const std::string& text, const std::string& name, HostScript* script,
                     std::string* error);
// Reads and parses the file at path.
bool ReadHostScript(const std::string& path, HostScript* script, std::string* error);
