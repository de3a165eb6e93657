#pragma once
// The host application's run: settings, plug-ins, the drawing and its
// selection, then a scripted session (--script) or the demo. Returns the exit
// status: 0 when all went well, 1 when a session, an import or the demo
// failed, 2 when the command line or a script cannot be used.
#include <ostream>
#include <string>
#include <vector>

int RunHost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
