#include "engine/app/AllocatorSettings.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vb {

bool AllocatorSettings::Apply() {
#ifdef __GLIBC__
    // A fixed bound also keeps the trim threshold at its default, so the top of each arena is
    // handed back as soon as it is free.
    bool bounded = mallopt(M_MMAP_THRESHOLD, static_cast<int>(OWN_MAPPING_BYTES)) == 1;
    return mallopt(M_ARENA_MAX, MAX_ARENAS) == 1 && bounded;
#else
    return false;
#endif
}

}  // namespace vb
