#pragma once
// The subcommands of zsf. Each takes the arguments after its name, writes its
// output to out and its errors (one line each) to err, and returns the exit
// status.
#include <ostream>
#include <span>
#include <string>

using CommandArgs = std::span<const std::string>;

int RunInfo(CommandArgs args, std::ostream& out, std::ostream& err);
int RunCheck(CommandArgs args, std::ostream& out, std::ostream& err);
int RunDump(CommandArgs args, std::ostream& out, std::ostream& err);
int RunRender(CommandArgs args, std::ostream& out, std::ostream& err);
int RunExport(CommandArgs args, std::ostream& out, std::ostream& err);
int RunImportHershey(CommandArgs args, std::ostream& out, std::ostream& err);

// The whole program: argv without the program name.
int RunZsfTool(CommandArgs args, std::ostream& out, std::ostream& err);
