// Draws the metrics help picture and writes it as a bitmap file:
//   zyr_help_bitmap_generator OUTPUT.bmp
#include <cstdio>
#include <fstream>

#include "help/bitmap/dib_file.h"
#include "help/bitmap/metrics_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    const auto bytes = EncodeFourBitDib(DrawMetricsPicture(ComputeMetricsPictureLayout()));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
