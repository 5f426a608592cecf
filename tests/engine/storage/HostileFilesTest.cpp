/*
 * Puts awkward things where the storage code reads and writes, such as FIFOs, links to devices,
 * oversized files, deeply nested JSON and links leading elsewhere, and checks what is refused and
 * what is left alone. The fixture makes one temporary folder the data folder, which calls taking a
 * bare file name rely on, and keeps a second one outside it to show whether a write escaped. A
 * separate test at the end checks that fonts are closed and can be opened again.
 */
#include "engine/services/JsonLines.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileCheck.h"
#include "engine/storage/JsonText.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/FontLibrary.h"
#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace vb {

namespace fs = std::filesystem;

namespace {

// A missing file also reads as an empty string, so only a comparison with non-empty text proves
// that the file is there.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives the permission bits of the entry itself, not of a link's target. If lstat fails, the test
// is marked as failed and the zeroed struct gives 0.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

class HostileFilesTest : public ::testing::Test {
protected:
    HostileFilesTest() { AppPaths::SetDataDir(_dir.Path().string()); }
    ~HostileFilesTest() override { AppPaths::SetDataDir(""); }
    TempDir _dir;
    TempDir _outside;
    LogCapture _log;
};

TEST_F(HostileFilesTest, ReadersRefuseWhatIsNotARegularFileOfModestSize) {
    fs::path fifo = _dir.Path() / "fifo";
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a reader
    // that merely opened it would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The device reports no useful size and never ends, so a size check alone would not stop a
    // reader.
    fs::create_symlink("/dev/zero", _dir.Path() / "zero");
    std::ofstream(_dir.Path() / "big") << "x";
    // Sets the length to 100 MiB (104,857,600 bytes) without writing that much data.
    fs::resize_file(_dir.Path() / "big", 100u << 20);
    std::ofstream(_dir.Path() / "fine") << "{}";
    const std::vector<std::pair<const char*, AtomicFile::ReadStatus>> cases = {
        {"fifo", AtomicFile::ReadStatus::NOT_A_FILE}, {"zero", AtomicFile::ReadStatus::NOT_A_FILE},
        {"big", AtomicFile::ReadStatus::TOO_LARGE},   {"fine", AtomicFile::ReadStatus::OK},
        {"absent", AtomicFile::ReadStatus::MISSING},
    };
    for (const auto& [name, status] : cases) {
        SCOPED_TRACE(name);
        AtomicFile::ReadResult result = AtomicFile::Load(_dir.Path() / name);
        EXPECT_EQ(result.status, status);
        // A refused file must give no bytes at all, not a part of its content.
        EXPECT_EQ(result.bytes, status == AtomicFile::ReadStatus::OK ? "{}" : "");
    }
    // The same 2-byte file that loaded above is too large under a limit of 1.
    EXPECT_EQ(AtomicFile::Load(_dir.Path() / "fine", 1).status, AtomicFile::ReadStatus::TOO_LARGE);
}

// What goes to a library that opens the file itself (a font, a sound, a picture) is looked at
// first: a FIFO would block the game for ever and a device would be read without end.
TEST_F(HostileFilesTest, FilesHandedToLibrariesAreRegularAndOfModestSize) {
    fs::path fifo = _dir.Path() / "font.ttf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", _dir.Path() / "tap.wav");
    std::ofstream(_dir.Path() / "huge.png") << "x";
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(_dir.Path() / "huge.png", FileCheck::MAX_MEDIA_FILE + 1);
    std::ofstream(_dir.Path() / "fine.png") << "x";
    const std::vector<std::pair<const char*, bool>> cases = {
        {"font.ttf", false}, {"tap.wav", false},   {"huge.png", false},
        {"fine.png", true},  {"absent.ogg", true},  // the library says what is missing
    };
    for (const auto& [name, readable] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileCheck::MayRead((_dir.Path() / name).string(), FileCheck::MAX_MEDIA_FILE),
                  readable);
    }
}

// A game kept for years writes its service records a line at a time: they rotate at a size, the
// newest lines always in the file and the older ones in one copy beside it.
TEST_F(HostileFilesTest, ServiceRecordsStayBoundedOverALongKeptGame) {
    const std::string pad(1300, 'x');  // about what a doll's records take
    // The padding alone fills about three files, more than the file and its one copy can hold, so
    // the copy has to be replaced along the way.
    const int lines = static_cast<int>(3 * JsonLines::MAX_FILE_BYTES / pad.size());
    for (int i = 0; i < lines; ++i)
        ASSERT_TRUE(JsonLines::Append("analytics.jsonl", {{"n", i}, {"pad", pad}}));
    const fs::path file = _dir.Path() / "analytics.jsonl";
    const fs::path rotated =
        _dir.Path() / ("analytics.jsonl" + std::string(JsonLines::ROTATED_SUFFIX));
    EXPECT_LE(fs::file_size(file), JsonLines::MAX_FILE_BYTES);
    EXPECT_LE(fs::file_size(rotated), JsonLines::MAX_FILE_BYTES);
    // The early lines are gone by now, so the test asks only that something is left and that it
    // ends with the last number written.
    std::vector<nlohmann::json> kept = JsonLines::ReadAll("analytics.jsonl");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back()["n"], lines - 1) << "the newest line is kept";
    EXPECT_EQ(Mode(rotated), 0600u);
}

TEST_F(HostileFilesTest, JsonNestedBeyondTheCapIsRefusedNotRecursedInto) {
    // At 100,000 levels, a parser that calls itself for each one could run out of stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The cap is 64 levels and objects count as well as arrays: 64 arrays pass, while an object
    // around 65 makes 66 and is refused. Brackets inside a string do not count, and an escaped
    // quote does not end the string, so the bracket after it is still text.
    const std::vector<std::pair<std::string, bool>> cases = {
        {deep, false},
        {"{\"a\":" + std::string(65, '[') + std::string(65, ']') + "}", false},
        {std::string(64, '[') + std::string(64, ']'), true},
        {R"({"brackets in a string": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})",
         true},
        {R"({"escaped quote \" [": [1]})", true},
        {"not json", false},
    };
    for (const auto& [text, accepted] : cases) {
        // Cut short so that a failure does not print the 200,000-character case.
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(!JsonText::Parse(text).is_discarded(), accepted);
        EXPECT_EQ(!JsonText::ParseOrdered(text).is_discarded(), accepted);
    }
}

TEST_F(HostileFilesTest, WritersNeverFollowALinkOutOfTheDataFolder) {
    fs::path victim = _outside.Path() / "victim";
    std::ofstream(victim) << "untouched";
    // Here the link is the file itself; further down it is a folder on the way to the file, which
    // a check of the last name alone would miss.
    fs::create_symlink(victim, _dir.Path() / "analytics.jsonl");
    EXPECT_FALSE(JsonLines::Append("analytics.jsonl", {{"event", "x"}}));
    EXPECT_EQ(ReadBytes(victim), "untouched");

    fs::create_symlink(_outside.Path(), _dir.Path() / "UserData");
    EXPECT_FALSE(AtomicFile::Write(_dir.Path() / "UserData/PlayData.json", "{}"));
    EXPECT_EQ(std::distance(fs::directory_iterator(_outside.Path()), fs::directory_iterator()), 1)
        << "only the victim: not even a temporary file";
    // The link leads to a real folder, yet it must not be accepted as the subfolder.
    EXPECT_FALSE(DataFolder::CreatePrivateSubfolder(_dir.Path().string(), "UserData"));

    // A store linked elsewhere is kept aside as a link; its target is never opened for writing.
    fs::path outsideStore = _outside.Path() / "prefs.sqlite3";
    std::ofstream(outsideStore) << "someone else's file";
    fs::create_symlink(outsideStore, _dir.Path() / "prefs.sqlite3");
    PreferencesStore store;
    // Opening still succeeds, because with the link moved aside a new store is created under the
    // usual name.
    ASSERT_TRUE(store.Open(_dir.Path()));
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(ReadBytes(outsideStore), "someone else's file");
    EXPECT_FALSE(fs::is_symlink(_dir.Path() / "prefs.sqlite3"));
}

// A folder the player names with --data-dir is theirs: its mode stays as they set it. The
// folders the game makes in it are its own, and are made private again when found open.
TEST_F(HostileFilesTest, AGivenDataFolderKeepsItsModeAndTheGamesOwnFoldersArePrivate) {
    fs::path data = _dir.Path() / "data";
    fs::create_directories(data / "UserData");
    // Owner all (0700) plus group read and execute (0050) gives the 0750 expected below.
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    fs::permissions(data / "UserData", fs::perms::all);
    std::optional<DataFolder> folder = DataFolder::Open(data.string());
    ASSERT_TRUE(folder);
    EXPECT_EQ(Mode(data), 0750u);
    // Asking for the subfolder is what tightens it, from 0777 to 0700.
    ASSERT_TRUE(folder->Subfolder("UserData"));
    EXPECT_EQ(Mode(data / "UserData"), 0700u);
    ASSERT_TRUE(DataFolder::Open((data / "new").string()));
    EXPECT_EQ(Mode(data / "new"), 0700u) << "a folder the game makes is private";
}

TEST_F(HostileFilesTest, KeptCopiesAreNumberedAndNeverReplaced) {
    fs::path file = _dir.Path() / "PlayData.json";
    for (const char* text : {"one", "two", "three"}) {
        std::ofstream(file) << text;
        // KeepAside moves the file away, so each round creates a new one and the next copy needs a
        // new name: ".bad", then ".bad-2", then ".bad-3".
        ASSERT_TRUE(AtomicFile::KeepAside(file, ".bad"));
    }
    EXPECT_EQ(ReadBytes(_dir.Path() / "PlayData.json.bad"), "one");
    EXPECT_EQ(ReadBytes(_dir.Path() / "PlayData.json.bad-2"), "two");
    EXPECT_EQ(ReadBytes(_dir.Path() / "PlayData.json.bad-3"), "three");
    EXPECT_FALSE(AtomicFile::KeepAside(file, ".bad")) << "nothing left to keep";
}

TEST(FontLibraryTest, ShutdownClosesEveryFont) {
    // Two sizes of one font count as two open fonts. The count belongs to the whole process, so
    // exactly 2 also requires that nothing was open before.
    ASSERT_NE(FontLibrary::Get(FontLibrary::SYSTEM_FONT, 20), nullptr);
    ASSERT_NE(FontLibrary::Get(FontLibrary::SYSTEM_FONT, 31), nullptr);
    EXPECT_EQ(FontLibrary::OpenCount(), 2);
    FontLibrary::CloseAll();
    EXPECT_EQ(FontLibrary::OpenCount(), 0);
    EXPECT_NE(FontLibrary::Get(FontLibrary::SYSTEM_FONT, 20), nullptr) << "usable again after";
    FontLibrary::CloseAll();
}

}  // namespace

}  // namespace vb
