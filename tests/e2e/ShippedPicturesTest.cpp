#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace {
namespace fs = std::filesystem;

#ifdef VB_SHIPPED_PICTURE_SIZES
const char* const SHIPPED_SIZES = VB_SHIPPED_PICTURE_SIZES;
#else
const char* const SHIPPED_SIZES = "";
#endif

std::vector<std::string> ShippedSizes() {
    std::vector<std::string> sizes;
    std::istringstream in(SHIPPED_SIZES);
    for (std::string size; std::getline(in, size, ',');) sizes.push_back(size);
    return sizes;
}

struct LobbyStart {
    int status = -1;
    long rasterised = -1;   // -1: no picture stats line
    int storedEntries = 0;  // in the player's picture cache afterwards
};

// Starts the real game on a fresh install and stops the moment the lobby can take a tap.
LobbyStart StartToLobby(const fs::path& dir, const std::string& size, const std::string& extra) {
    const fs::path data = dir / "data";
    const fs::path log = dir / "run.log";
    const std::string command = "VB_FRAME_STATS=1 " + std::string(VB_TEST_BIN) +
                                " --headless --ads none --seed 11 --size " + size + " --data-dir " +
                                data.string() + " --script " + VB_SOURCE_DIR +
                                "/content/Scripts/bench_lobby.txt " + extra + " > " + log.string() +
                                " 2>&1";
    const int status = std::system(command.c_str());
    LobbyStart start;
    start.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(picture stats: .*, (\d+) rasterised)")))
        start.rasterised = std::stol(m[1].str());
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data / "PictureCache", ec))
        start.storedEntries += entry.path().extension() == ".pixels" ? 1 : 0;
    return start;
}

class ShippedPicturesTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!fs::is_directory(fs::path(VB_TEST_BIN).parent_path() / "ShippedPictures"))
            GTEST_SKIP() << "this build ships no pictures";
    }
};
}  // namespace

// What the build made matches what the game asks for: a first start rasterises nothing and
// leaves the player's cache empty.
TEST_P(ShippedPicturesTest, AFirstStartReadsEveryLobbyPictureFromTheShippedOnes) {
    TempDir dir;
    LobbyStart start = StartToLobby(dir.Path(), GetParam(), "");
    ASSERT_EQ(start.status, 0);
    EXPECT_EQ(start.rasterised, 0);
    EXPECT_EQ(start.storedEntries, 0);
}

// Without them the same start rasterises the lobby and keeps it in the player's cache.
TEST_P(ShippedPicturesTest, WithoutThemTheFirstStartRasterisesAndStores) {
    TempDir dir;
    LobbyStart start = StartToLobby(dir.Path(), GetParam(), "--no-shipped-pictures");
    ASSERT_EQ(start.status, 0);
    EXPECT_GT(start.rasterised, 0);
    EXPECT_EQ(start.storedEntries, start.rasterised);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShippedPicturesTest, ::testing::ValuesIn(ShippedSizes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return "Screen" + info.param;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedPicturesTest);

}  // namespace vb::test
