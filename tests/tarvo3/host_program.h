#pragma once
// The built host program, run as a user runs it, in a home folder of its own:
// its settings (XDG_CONFIG_HOME), default font folder (XDG_DATA_HOME) and
// temporary folders (TMPDIR) all lie inside, and it starts there.
#include <string>
#include <vector>

#include "tests/framework/temp_folder.h"

struct ProgramRun {
    int status = -1;  // the exit status; 128 + the signal when one ended it
    std::string out;
    std::string err;
};

class HostProgram {
  public:
    HostProgram();

    ProgramRun Run(const std::vector<std::string>& args) const;

    const TempFolder& Home() const { return m_home; }
    std::string File(const std::string& name) const { return m_home.File(name); }
    void Write(const std::string& name, const std::string& text) const { m_home.Write(name, text); }

  private:
    TempFolder m_home;
};

// A fixture file of the host's tests.
std::string HostFixture(const std::string& name);

// The lines of text that begin with prefix.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix);
