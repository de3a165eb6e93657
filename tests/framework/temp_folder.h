#pragma once
// A scratch folder whose files are read and written as text, with the wide
// paths that the framework's file calls take.
#include <fstream>
#include <string>

#include "framework/cstring.h"
#include "tests/support/temp_dir.h"

class TempFolder {
  public:
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_dir.Path(name); }
    CString WideFile(const std::string& name) const { return CString::FromUtf8(File(name)); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    TempDir m_dir;
    std::string m_path = m_dir.Dir().string();
};
