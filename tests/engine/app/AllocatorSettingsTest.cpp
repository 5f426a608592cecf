#include "engine/app/AllocatorSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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
// arena, where its pages stay resident once it is gone.
TEST(AllocatorSettingsTest, PicturesStayInTheirOwnMappingsAfterLargerOnesAreFreed) {
    ASSERT_TRUE(AllocatorSettings::Apply());
    constexpr size_t PICTURE = 4 * AllocatorSettings::OWN_MAPPING_BYTES;
    EXPECT_GE(MappedWhileHeld(4 * PICTURE), 4 * PICTURE);
    EXPECT_GE(MappedWhileHeld(PICTURE), PICTURE);
    EXPECT_GE(MappedWhileHeld(AllocatorSettings::OWN_MAPPING_BYTES),
              AllocatorSettings::OWN_MAPPING_BYTES);
    size_t mappedAfter = MappedBytes();
    void* gone = std::malloc(PICTURE);
    std::free(gone);
    EXPECT_EQ(MappedBytes(), mappedAfter) << "a freed picture's mapping is handed back";
}

TEST(AllocatorSettingsTest, SmallBlocksStayInTheArenas) {
    ASSERT_TRUE(AllocatorSettings::Apply());
    EXPECT_EQ(MappedWhileHeld(AllocatorSettings::OWN_MAPPING_BYTES / 4), 0u);
}

#endif

}  // namespace vb::test
