// Writes the sample font of many glyphs (see sample_font.h), for pictures of
// the font window:  make_sample_font OUT.zsf
#include <QGuiApplication>
#include <cstdio>

#include "sample_font.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_sample_font OUT.zsf\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::string error;
    if (!MakeSampleFont(argv[1], &error)) {
        std::fprintf(stderr, "make_sample_font: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", argv[1]);
    return 0;
}
