// The player's picture cache as a later start meets it: entries swapped under each other's
// names, or the whole cache gone, still give the same lobby, pixel for pixel.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/render/ImageCodec.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

// A start to the lobby at a size no shipped picture is made for, with its screenshot.
std::optional<RgbaImage> LobbyShot(const fs::path& dir, const std::string& name) {
    const std::string command =
        std::string(VB_TEST_BIN) + " --headless --ads none --seed 11 --size 360x640 --data-dir " +
        (dir / "data").string() + " --script " + (dir / "lobby.txt").string() +
        " --screenshot-dir " + (dir / name).string() + " > " + (dir / (name + ".log")).string() +
        " 2>&1";
    int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::ifstream in(dir / name / "lobby.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    return ImageCodec::DecodePng(bytes);
}

// Rotates the files within each group of entries made at the same pixel size, so that every
// entry of such a group sits under another drawing's name. How many moved.
int SwapEntriesOfTheSameSize(const fs::path& cache) {
    std::map<std::string, std::vector<fs::path>> bySize;
    for (const auto& entry : fs::directory_iterator(cache)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".pixels") continue;
        bySize[name.substr(name.find('-'))].push_back(entry.path());
    }
    int moved = 0;
    for (auto& [size, files] : bySize) {
        if (files.size() < 2) continue;
        fs::rename(files[0], cache / "held");
        for (size_t i = 1; i < files.size(); ++i) fs::rename(files[i], files[i - 1]);
        fs::rename(cache / "held", files.back());
        moved += static_cast<int>(files.size());
    }
    return moved;
}

int Differing(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 2) {
                ++differing;
                break;
            }
    return differing;
}
}  // namespace

TEST(PictureCacheRunTest, SwappedOrRemovedEntriesStillDrawTheRightLobby) {
    TempDir dir;
    std::ofstream(dir.Path() / "lobby.txt") << "wait 3\nscreenshot lobby\nquit\n";
    std::optional<RgbaImage> first = LobbyShot(dir.Path(), "first");
    ASSERT_TRUE(first);
    const fs::path cache = dir.Path() / "data" / "PictureCache";
    ASSERT_GT(SwapEntriesOfTheSameSize(cache), 0) << "the lobby makes pictures of equal sizes";

    std::optional<RgbaImage> swapped = LobbyShot(dir.Path(), "swapped");
    ASSERT_TRUE(swapped);
    EXPECT_EQ(Differing(*first, *swapped), 0) << "see " << dir.Path() / "swapped/lobby.png";

    fs::remove_all(cache);
    std::optional<RgbaImage> removed = LobbyShot(dir.Path(), "removed");
    ASSERT_TRUE(removed);
    EXPECT_EQ(Differing(*first, *removed), 0) << "the cache may go at any time";
    EXPECT_TRUE(fs::is_directory(cache)) << "and is made again";
}

}  // namespace vb::test
