/*
 * Rewrites one terminal line in place while a long job runs. The constructor decides once whether
 * anything is shown; otherwise m_err stays null and the other methods write nothing.
 */
#include "tools/zsf/formats/progress_line.h"

#include <unistd.h>

#include <iostream>

namespace formats {

ProgressLine::ProgressLine(std::ostream& err, std::string what, std::size_t total)
    : m_what(std::move(what)), m_total(total) {
    if (&err == &std::cerr && total > kProgressFromGlyphs && isatty(STDERR_FILENO)) m_err = &err;
}

ProgressLine::~ProgressLine() {
    Clear();
}

void ProgressLine::Clear() {
    // 101 means the line is empty, so a second Clear, or the destructor after one, writes nothing.
    if (m_err && m_shownPercent <= 100) *m_err << "\r\033[K" << std::flush;
    m_shownPercent = 101;
}

void ProgressLine::Step(const std::string& step) {
    if (!m_err) return;
    m_shownPercent = 0;
    *m_err << "\r\033[K" << m_what << ": " << step << std::flush;
}

void ProgressLine::Update(std::size_t done) {
    if (!m_err || m_total == 0) return;
    // Rounded down: 150 of 400 gives 37, and further calls at 37 write nothing.
    const std::size_t percent = done * 100 / m_total;
    if (percent == m_shownPercent) return;
    m_shownPercent = percent;
    *m_err << "\r" << m_what << ": " << done << " of " << m_total << " glyphs (" << percent << " %)"
           << std::flush;
}

}  // namespace formats
