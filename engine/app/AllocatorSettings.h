#pragma once

#include <cstddef>

namespace vb {

// How the C allocator is tuned for a game that makes and frees whole pictures: pixel buffers,
// decoded files and the driver's textures come and go by the megabyte, from the main thread,
// the picture threads and the driver's threads alike.
class AllocatorSettings {
public:
    // Blocks this large or larger are mapped on their own and unmapped when freed. Left to
    // itself the allocator raises this bound to the largest block freed so far, after which
    // every picture lands in an arena and its pages stay there, free but resident, until a
    // trim (about 40 MB of them through a doll's care and dress-up). Tiles, small pictures,
    // the driver's small textures and decoded files are mostly 64 KiB to 1 MiB: kept in the
    // arenas they left 25 to 30 MB free but resident at the peak of a drawn doll 0.
    static constexpr size_t OWN_MAPPING_BYTES = size_t{64} << 10;

    // At most this many arenas. Left to itself the allocator gives each new thread that finds
    // no free arena one of its own, up to eight per core: the driver's draw threads, the picture
    // threads and each screenshot's encoder made 40 to 60 of them, each keeping its own freed
    // blocks (up to 33 MB at the peak of a drawn doll 0). Four keep the picture threads apart at no
    // cost in speed.
    static constexpr int MAX_ARENAS = 4;

    // Applies the settings; call once, before the renderer and the picture threads start (an
    // arena made before stays). True when the allocator took them (always false where it has no
    // such settings).
    static bool Apply();
};

}  // namespace vb
