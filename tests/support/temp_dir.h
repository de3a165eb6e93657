#pragma once
// A fresh folder under /tmp for one test, removed with all it holds afterwards
// (even where a test took away its permissions).
#include <filesystem>
#include <string>

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    const std::filesystem::path& Dir() const { return m_dir; }

  private:
    std::filesystem::path m_dir;
};
