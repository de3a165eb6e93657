#pragma once
// A progress line for long imports and exports: shown only when the error
// stream is the terminal (rewritten in place with '\r'), and only for fonts of
// more than a few hundred glyphs, so that scripts and tests see none of it.
#include <cstddef>
#include <ostream>
#include <string>

namespace formats {

class ProgressLine {
  public:
    ProgressLine(std::ostream& err, std::string what, std::size_t total);
    ~ProgressLine();
    void Update(std::size_t done);
    // A step whose share of the work is not counted ("reading kst32b.lff").
    void Step(const std::string& step);
    // Takes the line away, before other output.
    void Clear();

  private:
    std::ostream* m_err = nullptr;  // null when nothing is shown
    std::string m_what;
    std::size_t m_total = 0;
    std::size_t m_shownPercent = 101;
};

inline constexpr std::size_t kProgressFromGlyphs = 300;

}  // namespace formats
