#include "tools/zsf/hershey_font.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/qglobal.h"

extern "C" {
#include <hersheyfont.h>
}

namespace {

// libhersheyfont reports parse errors on stderr, several lines each; the tool
// owes one line per error, so they are caught and passed on in the message.
class StderrCapture {
  public:
    StderrCapture() {
        std::fflush(stderr);
        m_file = std::tmpfile();
        m_saved = dup(STDERR_FILENO);
        if (m_file && m_saved >= 0) dup2(fileno(m_file), STDERR_FILENO);
    }
    ~StderrCapture() { Restore(); }
    std::string Restore() {
        std::string text;
        if (m_saved >= 0) {
            std::fflush(stderr);
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
            m_saved = -1;
        }
        if (m_file) {
            std::rewind(m_file);
            char chunk[256];
            std::size_t n;
            while ((n = std::fread(chunk, 1, sizeof chunk, m_file)) > 0 && text.size() < 4096)
                text.append(chunk, n);
            std::fclose(m_file);
            m_file = nullptr;
        }
        std::replace(text.begin(), text.end(), '\n', ' ');
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

  private:
    std::FILE* m_file = nullptr;
    int m_saved = -1;
};

struct FontDeleter {
    void operator()(hershey_font* font) const { hershey_font_free(font); }
};

bool IsPresent(const hershey_glyph& glyph) {
    return glyph.glyphnum != 0 || glyph.width != 0 || glyph.npaths != 0;
}

std::string AnsiName(const std::string& utf8) {
    std::unique_ptr<char[]> ansi(QGlobal::gf_StrToCharDelBuf(CString::FromUtf8(utf8)));
    return ansi.get();
}

}  // namespace

std::optional<HersheyFont> ReadHersheyFont(const std::string& jhfPath, const std::string& name,
                                           std::string& error) {
    struct stat st {};
    if (stat(jhfPath.c_str(), &st) != 0) {
        error = std::string("cannot open the file: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "the path names no regular file";
        return std::nullopt;
    }
    StderrCapture capture;
    std::unique_ptr<hershey_font, FontDeleter> source(hershey_jhf_font_load(jhfPath.c_str()));
    const std::string messages = capture.Restore();
    if (!source) {
        error = "not a Hershey font" + (messages.empty() ? "" : " (" + messages + ")");
        return std::nullopt;
    }

    HersheyFont font;
    int minX = 0, minY = 0, maxY = 0, maxWidth = 0;
    double leftSum = 0, rightSum = 0;
    int stroked = 0;
    for (int c = 0; c < 256; ++c) {
        const hershey_glyph& in = source->glyphs[c];
        if (!IsPresent(in)) continue;
        HersheyGlyph& glyph = font.glyphs.emplace_back();
        glyph.code = static_cast<std::uint16_t>(c);
        int lo = 0, hi = 0;
        bool inked = false;
        for (const hershey_path* path = in.paths; path; path = path->next) {
            if (path->nverts == 0) continue;
            T3Curve& curve = glyph.curves.emplace_back();
            for (unsigned short v = 0; v < path->nverts; ++v) {
                const hershey_vertex& p = path->verts[v];
                curve.points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
                lo = inked ? std::min<int>(lo, p.x) : p.x;
                hi = inked ? std::max<int>(hi, p.x) : p.x;
                inked = true;
                minX = std::min<int>(minX, p.x);
                minY = std::min<int>(minY, p.y);
                maxY = std::max<int>(maxY, p.y);
            }
            maxWidth = std::max<int>(maxWidth, hi);
        }
        maxWidth = std::max<int>(maxWidth, in.width);
        if (inked) {
            glyph.left = static_cast<float>(lo);
            glyph.right = static_cast<float>(in.width - hi);
            leftSum += glyph.left;
            rightSum += glyph.right;
            ++stroked;
        } else {
            glyph.left = glyph.right = in.width / 2.0f;
        }
    }
    if (stroked == 0) {
        error = "the Hershey font holds no glyph with strokes";
        return std::nullopt;
    }

    FontProperties& p = font.properties;
    p.ansiName = AnsiName(name);
    const int width = maxWidth - minX;
    const int height = maxY - minY;  // minY <= 0 <= maxY: the base line lies inside
    p.fSingleWidth = static_cast<float>(width);
    p.fSingleHeight = static_cast<float>(height);
    p.fDoubleWidth = 2.0f * p.fSingleWidth;
    p.fDoubleHeight = p.fSingleHeight;
    p.fDescentRatio = height > 0 ? static_cast<float>(100.0 * -minY / height) : 0.0f;
    // Proposals for new glyphs: tenths are precise enough.
    p.fDefLeftSide = static_cast<float>(std::round(leftSum / stroked * 10) / 10);
    p.fDefRightSide = static_cast<float>(std::round(rightSum / stroked * 10) / 10);
    return font;
}
