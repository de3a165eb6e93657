#pragma once
// The subcommands of zsf. Each takes the arguments after its name, writes its
// output to out and its errors (one line each) to err, and returns the exit
// status.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

using CommandArgs = std::span<const std::string>;

int RunInfo(CommandArgs args, std::ostream& out, std::ostream& err);
int RunCheck(CommandArgs args, std::ostream& out, std::ostream& err);
int RunDump(CommandArgs args, std::ostream& out, std::ostream& err);
int RunRender(CommandArgs args, std::ostream& out, std::ostream& err);
int RunExport(CommandArgs args, std::ostream& out, std::ostream& err);
int RunImportHershey(CommandArgs args, std::ostream& out, std::ostream& err);
int RunTravel(CommandArgs args, std::ostream& out, std::ostream& err);
int RunOptimize(CommandArgs args, std::ostream& out, std::ostream& err);
int RunCoverage(CommandArgs args, std::ostream& out, std::ostream& err);
int RunImportLff(CommandArgs args, std::ostream& out, std::ostream& err);
int RunImportSvgFont(CommandArgs args, std::ostream& out, std::ostream& err);

// One subcommand: dispatch and the tool's help are both made from the table.
struct ToolCommand {
    std::string_view name;
    // The arguments after the name, as the help lists them.
    std::string_view arguments;
    // What the command does; a '\n' continues it on the next line of the help.
    std::string_view summary;
    int (*run)(CommandArgs args, std::ostream& out, std::ostream& err);
};

// Every subcommand, in the order the help lists them.
std::span<const ToolCommand> ToolCommands();

// The whole program: argv without the program name.
int RunZsfTool(CommandArgs args, std::ostream& out, std::ostream& err);
