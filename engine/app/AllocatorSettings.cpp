#include "engine/app/AllocatorSettings.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vb {

bool AllocatorSettings::Apply() {
#ifdef __GLIBC__
    // The free top of an arena is handed back once it passes the same bound, so a block that
    // large never fits in it either: it is mapped on its own. Set outright, since a mapped block
    // freed before now may have raised it.
    const int bound = static_cast<int>(OWN_MAPPING_BYTES);
    bool ok = mallopt(M_MMAP_THRESHOLD, bound) == 1;
    ok = mallopt(M_TRIM_THRESHOLD, bound) == 1 && ok;
    return mallopt(M_ARENA_MAX, MAX_ARENAS) == 1 && ok;
#else
    return false;
#endif
}

}  // namespace vb
