/*
 * Builds a small content tree in a temporary folder and checks how resource names become files
 * inside it. Resolve looks for an existing file, ListFolder gives a folder's files in natural
 * order, and ResolveForWriting answers a file that may not exist yet. SetUp lays out the tree
 * before each test, so a test can add files without touching the next one. Refusals are checked
 * the same way throughout: Ok() is false and the error contains an expected phrase.
 */
#include "engine/files/ResourcePath.h"

#include "tests/engine/storage/LogCapture.h"
#include "tests/engine/storage/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vb {

namespace fs = std::filesystem;

namespace {

// A content root with a few resources, a folder outside it, and links in both directions.
class ResourcePathTest : public ::testing::Test {
protected:
    // The files come first because Touch creates the folders that the links are then placed in. A
    // relative link target counts from the folder holding the link, so "../outside" inside content
    // reaches the sibling folder outside.
    void SetUp() override {
        Touch("content/DollConfig/GamePlay/Doll_3.json");
        Touch("content/Popups/SettingPopup.json");
        Touch("content/Sprites/Background.svg");
        Touch("content/Sprites/Background.png");
        Touch("outside/secret.json");
        // The name content2 begins with "content", so comparing the paths as plain text would take
        // content2/sibling.json for a file under the root. The Sibling cases fail if whole path
        // components are not compared.
        Touch("content2/sibling.json");
        fs::create_symlink("../outside/secret.json", Root() / "Out.json");
        fs::create_symlink("../outside", Root() / "LinkDir");
        fs::create_symlink("../content2/sibling.json", Root() / "Sibling.json");
        // Alias.json and Inside stay within the root, so they must keep working: links are judged
        // by where they lead, not refused for being links.
        fs::create_symlink("DollConfig/GamePlay/Doll_3.json", Root() / "Alias.json");
        fs::create_symlink("DollConfig", Root() / "Inside");
    }

    // Expected files are built from this spelling of the root, and path equality compares text, so
    // results must start with the root as it was passed in.
    fs::path Root() const { return _dir.Path() / "content"; }

    void Touch(const std::string& relative) const {
        fs::path path = _dir.Path() / relative;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // before the next step. Its text is its own relative path.
        std::ofstream(path) << relative;
    }

    TempDir _dir;
};

struct ResolveCase {
    std::string path;
    std::vector<std::string> extensions;
    std::string expectedFile;   // relative to the root; empty when refused
    std::string expectedError;  // a part of the error text
};

TEST_F(ResourcePathTest, ResolveStaysInsideTheContentRoot) {
    const std::string absoluteInside = (Root() / "Popups/SettingPopup").string();
    // The order of extensions decides: with .png before .svg, Sprites/Background gives the .png,
    // while .jpg finds nothing and falls through to .svg. An empty list means the path already
    // carries its extension. The NUL case passes the length 20 (7 + 7 + 1 + 5) because a plain
    // literal would stop at the NUL and test "Popups/Setting" instead.
    const ResolveCase cases[] = {
        {"DollConfig/GamePlay/Doll_3", {".json"}, "DollConfig/GamePlay/Doll_3.json", ""},
        {"Popups/SettingPopup.json", {}, "Popups/SettingPopup.json", ""},
        {"Sprites/Background", {".png", ".svg"}, "Sprites/Background.png", ""},
        {"Sprites/Background", {".jpg", ".svg"}, "Sprites/Background.svg", ""},
        {"Alias", {".json"}, "Alias.json", ""},
        {"Inside/GamePlay/Doll_3", {".json"}, "Inside/GamePlay/Doll_3.json", ""},
        {"/etc/passwd", {}, "", "absolute"},
        {absoluteInside, {".json"}, "", "absolute"},
        {"../outside/secret", {".json"}, "", "\"..\" is not allowed"},
        {"DollConfig/../Popups/SettingPopup", {".json"}, "", "\"..\" is not allowed"},
        {"Popups/..", {}, "", "\"..\" is not allowed"},
        {"Popups/", {".json"}, "", "ends with '/'"},
        {"Popups\\SettingPopup", {".json"}, "", "backslash"},
        {std::string("Popups/Setting\0Popup", 20), {".json"}, "", "NUL"},
        {"Out", {".json"}, "", "leads out of the content root"},
        {"LinkDir/secret", {".json"}, "", "leads out of the content root"},
        {"Sibling", {".json"}, "", "leads out of the content root"},
        {"Popups//SettingPopup", {".json"}, "", "empty name"},
        {"./Popups/SettingPopup", {".json"}, "", "\".\" is not allowed"},
        {"", {".json"}, "", "empty resource path"},
        {"DollConfig/GamePlay/Doll_99", {".json"}, "", "no such resource"},
        {"DollConfig/GamePlay", {}, "", "no such resource"},  // a folder is not a resource
    };
    for (const ResolveCase& item : cases) {
        SCOPED_TRACE("path \"" + item.path + "\"");
        ResourcePath::Resolved resolved = ResourcePath::Resolve(Root(), item.path, item.extensions);
        // An empty expectedFile marks a refusal, which must also leave the file empty so that a
        // caller cannot use a half-finished answer.
        if (item.expectedFile.empty()) {
            EXPECT_FALSE(resolved.Ok());
            EXPECT_TRUE(resolved.file.empty());
            EXPECT_NE(resolved.error.find(item.expectedError), std::string::npos) << resolved.error;
            // The path with a NUL is left out here; the other refusals must quote the path exactly
            // as it was given.
            if (item.path.find('\0') == std::string::npos) {
                EXPECT_NE(resolved.error.find("\"" + item.path + "\""), std::string::npos)
                    << "the error names the path: " << resolved.error;
            }
        } else {
            EXPECT_TRUE(resolved.Ok()) << resolved.error;
            // A path through a link keeps the link's name: Alias gives Alias.json, not the
            // Doll_3.json it points to.
            EXPECT_EQ(resolved.file, Root() / item.expectedFile);
        }
    }
}

TEST_F(ResourcePathTest, ListFolderGivesFilesInNaturalOrder) {
    for (const char* name : {"Doll_10.json", "Doll_2.json", "Doll_1.json", "Doll_9.json",
                             "notes.txt", ".hidden.json"}) {
        Touch(std::string("content/DollConfig/GamePlay/") + name);
    }
    // A folder whose name ends in .json passes the extension filter, so only a check of the file
    // type keeps it out.
    fs::create_directory(Root() / "DollConfig/GamePlay/Folder.json");
    // Three steps up from GamePlay lead past DollConfig and content to the temporary folder, so
    // this link leaves the root. Doll_4.json below points to a neighbour and must be listed.
    fs::create_symlink("../../../outside/secret.json", Root() / "DollConfig/GamePlay/Doll_5.json");
    fs::create_symlink("Doll_3.json", Root() / "DollConfig/GamePlay/Doll_4.json");
    // The capture has to exist before ListFolder runs, or the report about Doll_5.json would be
    // missed.
    LogCapture log;

    ResourcePath::Listing listing =
        ResourcePath::ListFolder(Root(), "DollConfig/GamePlay", {".json"});
    ASSERT_TRUE(listing.Ok()) << listing.error;
    std::vector<std::string> names;
    for (const fs::path& file : listing.files) {
        EXPECT_EQ(file.parent_path(), Root() / "DollConfig/GamePlay");
        names.push_back(file.filename().string());
    }
    // Doll_3.json comes from SetUp. Natural order puts Doll_9 before Doll_10, where byte order
    // would put Doll_10 right after Doll_1.
    EXPECT_EQ(names, (std::vector<std::string>{"Doll_1.json", "Doll_2.json", "Doll_3.json",
                                               "Doll_4.json", "Doll_9.json", "Doll_10.json"}));
    ASSERT_EQ(log.Lines().size(), 1u) << "the link out is skipped and reported";
    EXPECT_NE(log.Lines()[0].find("DollConfig/GamePlay/Doll_5.json"), std::string::npos)
        << log.Lines()[0];

    // The log is checked before this second listing, which meets Doll_5.json again. The seven
    // files are the six above plus notes.txt; .hidden.json stays out even without a filter.
    ResourcePath::Listing everything = ResourcePath::ListFolder(Root(), "DollConfig/GamePlay");
    ASSERT_TRUE(everything.Ok()) << everything.error;
    EXPECT_EQ(everything.files.size(), 7u) << "no extension filter: notes.txt too";
    EXPECT_EQ(everything.files.back().filename(), "notes.txt");
}

TEST_F(ResourcePathTest, ListFolderRefusesFoldersOutsideTheRoot) {
    const std::pair<std::string, std::string> cases[] = {
        {"..", "\"..\" is not allowed"},
        {"/tmp", "absolute"},
        {"LinkDir", "leads out of the content root"},
        {"Missing", "no such folder"},
        {"Popups/SettingPopup.json", "no such folder"},
    };
    for (const auto& [folder, error] : cases) {
        ResourcePath::Listing listing = ResourcePath::ListFolder(Root(), folder, {".json"});
        EXPECT_FALSE(listing.Ok()) << folder;
        EXPECT_TRUE(listing.files.empty()) << folder;
        EXPECT_NE(listing.error.find(error), std::string::npos) << folder << ": " << listing.error;
    }
    // An empty folder name means the root itself, although Resolve refuses an empty path.
    ResourcePath::Listing root = ResourcePath::ListFolder(Root(), "", {".json"});
    ASSERT_TRUE(root.Ok()) << root.error;
    ASSERT_EQ(root.files.size(), 1u) << "only Alias.json: the other links lead out";
    EXPECT_EQ(root.files[0].filename(), "Alias.json");
}

TEST_F(ResourcePathTest, ResolveForWritingOnlyAnswersFilesInsideTheRoot) {
    struct Case {
        std::string path;
        std::string expectedFile;   // relative to the root; empty when refused
        std::string expectedError;  // a part of the error text
    };
    // The folder must exist but the file need not: Popups/NewPopup is accepted, Missing/Item is
    // not. Out and Sibling are refused because links of those names already exist and writing
    // would follow them outside.
    const Case cases[] = {
        {"Popups/SettingPopup", "Popups/SettingPopup.json", ""},
        {"Popups/NewPopup", "Popups/NewPopup.json", ""},
        {"Inside/GamePlay/Doll_9", "Inside/GamePlay/Doll_9.json", ""},
        {"Missing/Item", "", "no folder"},
        {"Popups/../Out", "", "\"..\""},
        {"LinkDir/secret", "", "leads out of the content root"},
        {"Out", "", "leads out of the content root"},
        {"Sibling", "", "leads out of the content root"},
    };
    for (const Case& c : cases) {
        ResourcePath::Resolved r = ResourcePath::ResolveForWriting(Root(), c.path, ".json");
        if (c.expectedFile.empty()) {
            EXPECT_FALSE(r.Ok()) << c.path;
            EXPECT_NE(r.error.find(c.expectedError), std::string::npos)
                << c.path << ": " << r.error;
        } else {
            EXPECT_TRUE(r.Ok()) << c.path << ": " << r.error;
            EXPECT_EQ(r.file, Root() / c.expectedFile) << c.path;
        }
    }
    // Resolving for writing only computes the path; creating the file is left to the caller.
    EXPECT_FALSE(fs::exists(Root() / "Popups/NewPopup.json"));
}

}  // namespace

}  // namespace vb
