/*
 * Feeds files and byte strings into StateChecksum and compares the results, to pin that a digest
 * repeats for equal input and moves when a byte, a file name, the split between pieces or a
 * missing path differs.
 */
#include "engine/harness/StateChecksum.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
// A new StateChecksum on each call means two digests of one folder can differ only through what is
// on disk.
std::string DigestOf(const std::filesystem::path& folder) {
    StateChecksum sum;
    sum.AddPath(folder, folder.parent_path());
    return sum.Hex();
}
}  // namespace

TEST(StateChecksumTest, AFolderDigestFollowsItsFilesNamesAndBytes) {
    TempDir dir;
    const auto photos = dir.Path() / "photos";
    std::filesystem::create_directories(photos);
    std::ofstream(photos / "a.jpg") << "one";
    std::ofstream(photos / "b.jpg") << "two";
    const std::string first = DigestOf(photos);
    EXPECT_EQ(DigestOf(photos), first) << "the same files give the same digest";
    EXPECT_EQ(first.size(), 16u);

    // The new text has the same length as the old, so a checksum built on file sizes alone would
    // fail here.
    std::ofstream(photos / "b.jpg") << "twO";
    const std::string changed = DigestOf(photos);
    EXPECT_NE(changed, first) << "a changed byte shows";

    // The comparison is with the digest taken just before the rename, so the name is the only
    // difference.
    std::filesystem::rename(photos / "b.jpg", photos / "c.jpg");
    EXPECT_NE(DigestOf(photos), changed) << "a renamed file shows";
}

TEST(StateChecksumTest, PiecesAreKeptApart) {
    StateChecksum joined, split;
    joined.AddBytes("ab");
    joined.AddBytes("c");
    split.AddBytes("a");
    split.AddBytes("bc");
    EXPECT_NE(joined.Value(), split.Value());
    StateChecksum missing;
    missing.AddPath("/no/such/file", "/");
    StateChecksum empty;
    EXPECT_NE(missing.Value(), empty.Value());
}

}  // namespace vb::test
