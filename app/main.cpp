#include "engine/core/Log.h"

int main() {
    vb::Log::Line("Velvet Bloom");
    return 0;
}
