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
    // trim (about 40 MB of them through a doll's care and dress-up).
    static constexpr size_t OWN_MAPPING_BYTES = size_t{1} << 20;

    // Applies the settings; call once, before the renderer and the picture threads start.
    // True when the allocator took them (always false where it has no such settings).
    static bool Apply();
};

}  // namespace vb
