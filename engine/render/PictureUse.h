#pragma once

#include <cstdint>
#include <string>

namespace vb {

// One picture held on the GPU, for the memory figures: a drawing's whole texture, or the
// tiles of it that are there (then `tiles` of `tileCount` at the grid's size).
struct PictureUse {
    std::string what;
    int width = 0;  // picture pixels (the whole grid's for tiles)
    int height = 0;
    float density = 0;  // texture pixels per world unit
    int tiles = 0;      // 0 for a whole texture
    int tileCount = 0;
    int64_t bytes = 0;
};

}  // namespace vb
