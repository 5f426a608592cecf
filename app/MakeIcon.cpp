// Rasterises the game's icon drawing to a square PNG, for the desktop's icon theme and the
// window:   vb_make_icon DRAWING.svg SIZE OUT.png
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/ImageCodec.h"
#include "engine/render/SvgRaster.h"
#include "engine/storage/AtomicFile.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vb_make_icon DRAWING.svg SIZE OUT.png\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(in), {}};
    const int size = std::stoi(argv[2]);
    std::optional<vb::RgbaImage> image = vb::SvgRaster::Rasterize(svg, size, size, argv[1]);
    if (!image) return 1;
    const std::vector<uint8_t> png = vb::ImageCodec::EncodePng(*image);
    if (png.empty()) return 1;
    return vb::AtomicFile::Write(argv[3], std::string(png.begin(), png.end())) ? 0 : 1;
}
