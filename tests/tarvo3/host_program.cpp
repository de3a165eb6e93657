/*
 * Runs the built program in a child process and brings back its exit status and both outputs. The
 * constructor lays out the home's folders, and Run points the child's environment at them. The
 * outputs go through files in that home, read only after the child has ended, so a long output
 * cannot block on a full pipe.
 */
#include "tests/tarvo3/host_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

HostProgram::HostProgram() {
    // "fonts" is where the sessions of the tests keep their fonts.
    for (const char* folder : {"config", "data", "tmp", "fonts"})
        std::filesystem::create_directory(m_home.File(folder));
}

ProgramRun HostProgram::Run(const std::vector<std::string>& args) const {
    const std::string program = std::string(ZYR_TEST_BIN_DIR) + "/tarvo3";
    const std::string out = m_home.File(".stdout"), err = m_home.File(".stderr");
    // On failure, _exit ends the child without running the test process's exit handlers or
    // flushing its copied buffers: 126 for a failed set-up, 127 for a failed exec.
    const pid_t child = fork();
    if (child == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (outFd < 0 || errFd < 0 || chdir(m_home.Path().c_str()) != 0) _exit(126);
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        setenv("HOME", m_home.Path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", m_home.File("config").c_str(), 1);
        setenv("XDG_DATA_HOME", m_home.File("data").c_str(), 1);
        setenv("TMPDIR", m_home.File("tmp").c_str(), 1);
        // The pointers borrow from program and args; execv needs the closing null.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProgramRun run;
    int status = 0;
    // A failed fork or wait leaves -1; SIGABRT (6) gives 134.
    if (child > 0 && waitpid(child, &status, 0) == child)
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = m_home.Read(".stdout");
    run.err = m_home.Read(".stderr");
    return run;
}

std::string HostFixture(const std::string& name) {
    return std::string(ZYR_SOURCE_DIR) + "/tests/tarvo3/fixtures/" + name;
}

std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    return lines;
}
