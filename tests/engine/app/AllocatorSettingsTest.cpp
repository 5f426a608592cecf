#include "engine/app/AllocatorSettings.h"

#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/app/MemoryReport.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vb::test {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {
size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

// Makes a block, touches it and tells how much of it the allocator mapped on its own.
size_t MappedWhileHeld(size_t bytes) {
    size_t before = MappedBytes();
    void* block = std::malloc(bytes);
    if (!block) return 0;
    std::memset(block, 1, bytes);
    size_t mapped = MappedBytes() - before;
    std::free(block);
    return mapped;
}

// Runs `check` in a fresh run of this test program, where nothing else has run. What other
// tests leave behind decides the outcome otherwise: a free chunk in an arena serves a picture
// before any new mapping is made, arenas made before the settings stay, and threads still at
// work map and unmap meanwhile. `check` writes what went wrong to stderr.
void InFreshProcess(bool (*check)()) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(AllocatorSettings::Apply() && check() ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

bool Says(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "%s\n", what);
    return ok;
}
}  // namespace

// Left to itself the allocator would serve a picture after a larger one was freed from an
// arena, where its pages stay resident once it is gone.
TEST(AllocatorSettingsTest, PicturesStayInTheirOwnMappingsAfterLargerOnesAreFreed) {
    InFreshProcess([] {
        constexpr size_t PICTURE = 16 * AllocatorSettings::OWN_MAPPING_BYTES;
        bool ok = Says(MappedWhileHeld(4 * PICTURE) >= 4 * PICTURE, "the large picture");
        ok = Says(MappedWhileHeld(PICTURE) >= PICTURE, "the picture after it") && ok;
        size_t mappedAfter = MappedBytes();
        void* gone = std::malloc(PICTURE);
        std::free(gone);
        return Says(MappedBytes() == mappedAfter, "a freed picture's mapping is handed back") && ok;
    });
}

TEST(AllocatorSettingsTest, SmallBlocksStayInTheArenas) {
    InFreshProcess([] {
        return Says(MappedWhileHeld(AllocatorSettings::OWN_MAPPING_BYTES / 4) == 0,
                    "a small block was mapped on its own");
    });
}

// Left to itself the allocator gives each new thread that finds no free arena one of its own.
TEST(AllocatorSettingsTest, ManyThreadsShareABoundedNumberOfArenas) {
    InFreshProcess([] {
        constexpr int THREADS = 3 * AllocatorSettings::MAX_ARENAS;
        // All alive at once, each holding a block, so none can hand its arena to the next.
        std::barrier allAllocated(THREADS + 1);
        std::vector<void*> blocks(THREADS, nullptr);
        std::vector<std::thread> threads;
        for (int i = 0; i < THREADS; ++i) {
            threads.emplace_back([&, i] {
                blocks[i] = std::malloc(1000);
                allAllocated.arrive_and_wait();
            });
        }
        allAllocated.arrive_and_wait();
        for (std::thread& thread : threads) thread.join();
        int arenas = MemoryReport::ArenaCount();
        for (void* block : blocks) std::free(block);
        return Says(arenas >= 1 && arenas <= AllocatorSettings::MAX_ARENAS,
                    "more arenas than the bound");
    });
}

#endif

}  // namespace vb::test
