/*
 * Checks how photos are numbered, written and listed, against a temporary data folder and the
 * counter kept in the preferences store. The numbering cases fill the folder with text files, set
 * the counter, save one picture and read everything back by number. The listing tests write files
 * by hand and leave Save out, so they depend only on the names in the folder. Both halves vary the
 * counter independently of the files, because the two can disagree.
 */
#include "game/steps/finale/PhotoFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/Prefs.h"
#include "game/core/UserData.h"
#include "support/CaseName.h"
#include "tests/engine/storage/TempDir.h"

namespace vb::test {

namespace fs = std::filesystem;

// The photo folder of a data folder of the test's own, with the counter in its store.
class PhotoFilesTest : public ::testing::Test {
protected:
    // The data folder is set before anything asks for the photo folder or opens the store, so both
    // land in the temporary directory. The empty sink keeps expected log lines out of the test
    // output.
    PhotoFilesTest() {
        AppPaths::SetDataDir(data.Path().string());
        EXPECT_TRUE(Prefs::Open(data.Path()));
        fs::create_directories(PhotoFiles::Folder());
        Log::SetSink([](std::string_view) {});
    }
    // The store is closed in the destructor body, which runs before the member `data` is destroyed
    // and its directory goes.
    ~PhotoFilesTest() override {
        Log::SetSink({});
        Prefs::Close();
    }
    static void Put(const std::string& name, const std::string& text) {
        std::ofstream(fs::path(PhotoFiles::Folder()) / name) << text;
    }
    // A file that cannot be opened reads as an empty string, so a missing photo shows up as a
    // failed comparison. Binary mode keeps the JPEG bytes unchanged.
    static std::string Text(int number) {
        std::ifstream in(PhotoFiles::PathOf(number), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static RgbaImage Picture() {
        RgbaImage image(PhotoFiles::WIDTH, PhotoFiles::HEIGHT);
        for (auto& byte : image.pixels) byte = 180;
        return image;
    }

    TempDir data;
};

struct NumberCase {
    const char* name;
    int counter;
    std::vector<int> photos;  // already in the folder
    int number;               // the new photo's, or -1: none is saved
};

class PhotoNumberTest : public PhotoFilesTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PhotoNumberTest, ANewPhotoTakesAFreeNumberAndNeverReplacesAnother) {
    const NumberCase& c = GetParam();
    for (int n : c.photos)
        Put("CameraCapture_" + std::to_string(n) + ".jpg", "photo " + std::to_string(n));
    UserData::SetTotalScreenShot(c.counter);
    EXPECT_EQ(PhotoFiles::Save(Picture()), c.number >= 0);
    // Checked before the early return, so the old photos must survive a refused save as well.
    for (int n : c.photos) EXPECT_EQ(Text(n), "photo " + std::to_string(n)) << "photo " << n;
    if (c.number < 0) {
        EXPECT_EQ(UserData::TotalScreenShot(), c.counter) << "no photo, no count";
        return;
    }
    EXPECT_EQ(Text(c.number).substr(0, 2), "\xFF\xD8") << "a JPEG as number " << c.number;
    // The counter ends one past the number used, not one past its old value: with counter 0 and
    // photos 0 to 2, the new photo is 3 and the counter becomes 4.
    EXPECT_EQ(UserData::TotalScreenShot(), c.number + 1);
}

// The expected number is the first free one at or above the counter, with a negative counter
// treated as 0. Counter 1 with photos 0, 1, 2 gives 3; counter 4 with 0, 1, 3 gives 4 and leaves
// the gap at 2 unfilled. A counter beyond MAX_NUMBER falls back to MAX_NUMBER, and if that is
// taken nothing is saved.
INSTANTIATE_TEST_SUITE_P(
    Counters, PhotoNumberTest,
    ::testing::Values(NumberCase{"FirstPhoto", 0, {}, 0},
                      NumberCase{"CounterLost", 0, {0, 1, 2}, 3},
                      NumberCase{"CounterPutBack", 1, {0, 1, 2}, 3},
                      NumberCase{"PhotosRemovedBelowTheCounter", 5, {0, 1}, 5},
                      NumberCase{"GapBelowTheCounter", 4, {0, 1, 3}, 4},
                      NumberCase{"NegativeCounter", -7, {0}, 1},
                      NumberCase{"HugeCounterIsBounded", INT_MAX, {}, PhotoFiles::MAX_NUMBER},
                      NumberCase{"NoNumberLeft", INT_MAX, {PhotoFiles::MAX_NUMBER}, -1}),
    CaseNamed());

TEST_F(PhotoFilesTest, TheFolderIsListedOnceInTheOrderOfTheNumbersWhateverTheCounter) {
    // Written out of order, and with 12 among them, because sorting by name would put 12 before 2.
    // The gap from 4 to 11 also shows that listing does not stop at the first missing number.
    for (int n : {12, 0, 3, 1, 2}) Put("CameraCapture_" + std::to_string(n) + ".jpg", "photo");
    // Names the photo step never writes are not photos.
    for (const char* name : {"CameraCapture_01.jpg", "CameraCapture_-1.jpg", "CameraCapture_.jpg",
                             "CameraCapture_3.jpg.tmp", "CameraCapture_9999999999.jpg",
                             "CameraCapture_4.png", "Other_5.jpg"})
        Put(name, "not a photo");
    // The counter is tried inside the range of the files, at zero and far above them; the list
    // must be the same each time.
    for (int counter : {2, 0, INT_MAX}) {
        SCOPED_TRACE(counter);
        UserData::SetTotalScreenShot(counter);
        EXPECT_EQ(PhotoFiles::Available(), (std::vector<int>{0, 1, 2, 3, 12}));
    }
}

TEST_F(PhotoFilesTest, AMissingFolderHasNoPhotos) {
    // Removes the folder the fixture made, while the counter still claims photos exist. The answer
    // has to be an empty list, not an error.
    fs::remove_all(PhotoFiles::Folder());
    UserData::SetTotalScreenShot(3);
    EXPECT_TRUE(PhotoFiles::Available().empty());
}

}  // namespace vb::test
