#include "engine/app/AllocatorSettings.h"

#include <gtest/gtest.h>

#include <barrier>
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
    EXPECT_NE(block, nullptr);
    std::memset(block, 1, bytes);
    size_t mapped = MappedBytes() - before;
    std::free(block);
    return mapped;
}
}  // namespace

// Left to itself the allocator would serve a picture after a larger one was freed from an
// arena, where its pages stay resident once it is gone. (A block near the bound may still reuse
// a free chunk the arena has: that memory is resident already.)
TEST(AllocatorSettingsTest, PicturesStayInTheirOwnMappingsAfterLargerOnesAreFreed) {
    ASSERT_TRUE(AllocatorSettings::Apply());
    constexpr size_t PICTURE = 16 * AllocatorSettings::OWN_MAPPING_BYTES;
    EXPECT_GE(MappedWhileHeld(4 * PICTURE), 4 * PICTURE);
    EXPECT_GE(MappedWhileHeld(PICTURE), PICTURE);
    size_t mappedAfter = MappedBytes();
    void* gone = std::malloc(PICTURE);
    std::free(gone);
    EXPECT_EQ(MappedBytes(), mappedAfter) << "a freed picture's mapping is handed back";
}

TEST(AllocatorSettingsTest, SmallBlocksStayInTheArenas) {
    ASSERT_TRUE(AllocatorSettings::Apply());
    EXPECT_EQ(MappedWhileHeld(AllocatorSettings::OWN_MAPPING_BYTES / 4), 0u);
}

// Left to itself the allocator gives each new thread that finds no free arena one of its own.
TEST(AllocatorSettingsTest, ManyThreadsShareABoundedNumberOfArenas) {
    ASSERT_TRUE(AllocatorSettings::Apply());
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
    EXPECT_GE(arenas, 1);
    EXPECT_LE(arenas, AllocatorSettings::MAX_ARENAS);
}

#endif

}  // namespace vb::test
