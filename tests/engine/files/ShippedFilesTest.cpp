#include "engine/files/ShippedFiles.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace vb::test {

namespace {
namespace fs = std::filesystem;

fs::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    fs::path folder = base ? fs::path(base) : fs::path();
    SDL_free(base);
    return folder;
}

// Sets or clears VB_CONTENT_DIR for one test and puts back what was there.
class ContentVariable {
public:
    explicit ContentVariable(const char* value) {
        if (const char* old = std::getenv(ShippedFiles::CONTENT_VARIABLE)) _old = old;
        if (value)
            setenv(ShippedFiles::CONTENT_VARIABLE, value, 1);
        else
            unsetenv(ShippedFiles::CONTENT_VARIABLE);
    }
    ~ContentVariable() {
        if (_old)
            setenv(ShippedFiles::CONTENT_VARIABLE, _old->c_str(), 1);
        else
            unsetenv(ShippedFiles::CONTENT_VARIABLE);
    }

private:
    std::optional<std::string> _old;
};
}  // namespace

// Beside the program first, then share/velvetbloom under the prefix the program sits in.
TEST(ShippedFilesTest, LooksBesideTheProgramThenUnderItsPrefix) {
    const fs::path program = ProgramFolder();
    ASSERT_FALSE(program.empty());
    const auto folders = ShippedFiles::Folders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], program);
    EXPECT_EQ(folders[1], (program / "../share/velvetbloom").lexically_normal());
    EXPECT_TRUE(ShippedFiles::Find("no such file").empty());
}

// The build tree links the content beside each of its programs; the variable wins over it.
TEST(ShippedFilesTest, TheVariableNamesTheContentElseTheOneBesideTheProgram) {
    {
        ContentVariable none(nullptr);
        EXPECT_EQ(ShippedFiles::ContentRoot(), fs::weakly_canonical(ProgramFolder() / "content"));
    }
    ContentVariable named("/somewhere/content");
    EXPECT_EQ(ShippedFiles::ContentRoot(), fs::path("/somewhere/content"));
}

}  // namespace vb::test
