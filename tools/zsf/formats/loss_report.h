#pragma once
// What an export could not carry into its target format, with counts: each
// loss one line "lost: N things: why", followed by up to a few examples, and
// notes on what was changed but kept (a scale, a rounding within a bound).
#include <ostream>
#include <string>
#include <vector>

namespace formats {

class LossReport {
  public:
    // count things of one kind are lost for the reason; examples name some.
    // things in the plural; one of them is written in the singular.
    void Lose(std::size_t count, const std::string& things, const std::string& why,
              std::vector<std::string> examples = {});
    // A change that loses precision beyond the format's own.
    void LosePrecision(const std::string& what);
    void Note(const std::string& what);

    bool LostAnything() const { return !m_lines.empty(); }
    void Write(std::ostream& out) const;

  private:
    std::vector<std::string> m_lines;  // each loss, with its examples below it
    std::vector<std::string> m_notes;
};

inline constexpr std::size_t kExamplesShown = 8;

}  // namespace formats
