#pragma once
// The baselines the file-writing goals are measured against.
#include <string>
#include <vector>

#include "large_font.h"

// The least a durable replace of the large font costs: read it, write the copy
// to a new file in the same folder, fsync it, rename it over the old file, fsync
// the folder. The buffer is made once, so that only the file work is timed.
class DurableReplace {
  public:
    explicit DurableReplace(const LargeFont& font);
    ~DurableReplace();
    void Run();

  private:
    std::string m_folder, m_copy, m_target;
    std::vector<char> m_bytes;
};
