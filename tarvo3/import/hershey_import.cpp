#include "tarvo3/import/hershey_import.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

extern "C" {
#include <hersheyfont.h>
}

namespace {

constexpr int kGlyphsPerRow = 16;
constexpr int kGap = 4;  // font units between neighbouring glyphs

// The library explains a failure only on stderr: while it reads, stderr goes
// to a temporary file, whose text becomes the reason of the import's message.
class CaptureStderr {
  public:
    CaptureStderr() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = m_file ? dup(STDERR_FILENO) : -1;
        if (m_saved >= 0) dup2(fileno(m_file), STDERR_FILENO);
    }
    ~CaptureStderr() { Restore(); }
    CaptureStderr(const CaptureStderr&) = delete;
    CaptureStderr& operator=(const CaptureStderr&) = delete;

    // What was written, ended; the first line that says something.
    std::string Finish() {
        Restore();
        std::string text;
        if (m_file) {
            std::rewind(m_file);
            char buffer[512];
            while (std::fgets(buffer, sizeof buffer, m_file) && text.size() < 4096) text += buffer;
            std::fclose(m_file);
            m_file = nullptr;
        }
        return text;
    }

  private:
    void Restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

// "hershey_jhf_load_glyph: expected 0 (not 23) coord bytes for nverts=0\n
//  f: Numerical result out of range\nf: ... at line number 1" ->
// "expected 0 (not 23) coord bytes for nverts=0, at line number 1".
std::string ReasonOf(const std::string& captured) {
    std::string reason, where;
    std::size_t start = 0;
    while (start < captured.size()) {
        std::size_t end = captured.find('\n', start);
        if (end == std::string::npos) end = captured.size();
        std::string line = captured.substr(start, end - start);
        start = end + 1;
        if (const auto at = line.find("at line number"); at != std::string::npos) {
            where = line.substr(at);
        } else if (reason.empty()) {
            if (const auto colon = line.find(": "); colon != std::string::npos)
                line = line.substr(colon + 2);
            reason = line;
        }
    }
    if (reason.empty()) reason = "it is not a Hershey font";
    return where.empty() ? reason : reason + ", " + where;
}

}  // namespace

ImportResult ImportHershey(const std::string& path, const std::string& name) {
    hershey_font* font = nullptr;
    std::string captured;
    {
        CaptureStderr capture;
        font = hershey_jhf_font_load(path.c_str());
        captured = capture.Finish();
    }
    if (!font)
        return ImportResult::Failure(name + ": not a readable Hershey font: " + ReasonOf(captured));

    // The library fills its slots in file order from the first printable code;
    // the glyphs are the slots from the first filled one to the last.
    auto filled = [](const hershey_glyph& g) { return g.width > 0 || g.npaths > 0; };
    const auto* begin = std::find_if(std::begin(font->glyphs), std::end(font->glyphs), filled);
    const auto last = std::find_if(std::rbegin(font->glyphs), std::rend(font->glyphs), filled);
    std::vector<const hershey_glyph*> glyphs;
    if (begin != std::end(font->glyphs))
        for (const hershey_glyph* g = begin; g <= &*last; ++g) glyphs.push_back(g);

    int pitchX = 1, top = 0, bottom = 0;
    for (const hershey_glyph* g : glyphs) {
        pitchX = std::max(pitchX, static_cast<int>(g->width));
        for (const hershey_path* p = g->paths; p; p = p->next)
            for (unsigned short i = 0; i < p->nverts; ++i) {
                top = std::max(top, static_cast<int>(p->verts[i].y));
                bottom = std::min(bottom, static_cast<int>(p->verts[i].y));
            }
    }
    pitchX += kGap;
    const int pitchY = top - bottom + kGap;

    ImportResult result;
    for (std::size_t n = 0; n < glyphs.size(); ++n) {
        const double x0 = static_cast<double>(static_cast<int>(n) % kGlyphsPerRow * pitchX);
        const double y0 = -static_cast<double>(static_cast<int>(n) / kGlyphsPerRow * pitchY);
        Shape shape;
        for (const hershey_path* p = glyphs[n]->paths; p; p = p->next) {
            T3Curve curve;
            for (unsigned short i = 0; i < p->nverts; ++i)
                curve.points.push_back({x0 + p->verts[i].x, y0 + p->verts[i].y});
            if (!curve.points.empty()) shape.push_back(std::move(curve));
        }
        result.drawing.shapes.push_back(std::move(shape));
    }
    hershey_font_free(font);
    return result;
}
