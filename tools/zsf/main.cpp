/*
 * Runs the tool on the arguments after the program name and returns its status, unless standard
 * output failed.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/zsf/commands.h"
#include "tools/zsf/tool_output.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = RunZsfTool(args, std::cout, std::cerr);
    // Buffered output may fail only when flushed, so this comes before the test.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "zsf: cannot write the output\n";
        return kExitCannotAccess;
    }
    return status;
}
