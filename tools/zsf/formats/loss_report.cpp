/*
 * Collects what an export loses as finished text lines and prints them at the end. Losses and
 * notes are kept apart, since LostAnything and the closing "nothing lost" look at the losses
 * alone.
 */
#include "tools/zsf/formats/loss_report.h"

namespace formats {

void LossReport::Lose(std::size_t count, const std::string& things, const std::string& why,
                      std::vector<std::string> examples) {
    if (count == 0) return;
    // things is plural ("glyphs", "kerning pairs"); one of them is said as one.
    const std::string named =
        count == 1 && things.ends_with('s') ? things.substr(0, things.size() - 1) : things;
    std::string line = "lost: " + std::to_string(count) + " " + named + ": " + why;
    // Ten examples print eight, parted by commas, then ", and 2 more"; they share one entry of
    // m_lines with their loss.
    if (!examples.empty()) {
        line += "\n  ";
        for (std::size_t i = 0; i < examples.size() && i < kExamplesShown; ++i)
            line += (i ? ", " : "") + examples[i];
        if (examples.size() > kExamplesShown)
            line += ", and " + std::to_string(examples.size() - kExamplesShown) + " more";
    }
    m_lines.push_back(line);
}

void LossReport::LosePrecision(const std::string& what) {
    // Counts as a loss, so LostAnything turns true, which a note does not do.
    m_lines.push_back("lost: precision: " + what);
}

void LossReport::Note(const std::string& what) {
    m_notes.push_back(what);
}

void LossReport::Write(std::ostream& out) const {
    for (const std::string& line : m_lines) out << line << "\n";
    for (const std::string& note : m_notes) out << "note: " << note << "\n";
    if (m_lines.empty()) out << "nothing lost\n";
}

}  // namespace formats
