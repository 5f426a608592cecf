#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// Turns resource paths ("DollConfig/GamePlay/Doll_3") into files under the content root, and
// lists content folders; every loader goes through it, so nothing is ever read from outside the
// root. Stateless: the caller owns the root.
//
// A resource path is one or more non-empty names separated by single '/': no leading or
// trailing '/', no "." or ".." name, no backslash, no NUL. A file or folder reached through a
// symbolic link counts only when the link's target is inside the root too.
class ResourcePath {
public:
    struct Resolved {
        std::filesystem::path file;  // root / path + extension, as found; empty on error
        std::string error;           // names the resource path; empty on success

        [[nodiscard]] bool Ok() const { return error.empty(); }
    };

    struct Listing {
        std::vector<std::filesystem::path> files;  // full paths, in NaturalLess order of names
        std::string error;                         // names the folder; empty on success

        [[nodiscard]] bool Ok() const { return error.empty(); }
    };

    // Tries `path` + each extension in turn (".json", or "" for the path as given) and returns
    // the first regular file found. No extensions means the path as given.
    [[nodiscard]] static Resolved Resolve(const std::filesystem::path& root, std::string_view path,
                                          std::initializer_list<std::string_view> extensions = {});
    [[nodiscard]] static Resolved Resolve(const std::filesystem::path& root, std::string_view path,
                                          const std::vector<std::string>& extensions);

    // The regular files directly inside `folder` ("" is the root itself) whose names end in one
    // of `extensions` (none: every file), sorted by name with NaturalLess. Names starting with
    // '.' are skipped; an entry whose link leads out of the root is skipped with a log line.
    [[nodiscard]] static Listing ListFolder(
        const std::filesystem::path& root, std::string_view folder,
        std::initializer_list<std::string_view> extensions = {});

    // The file a tool may write for resource path `path` + `extension`: well formed, in a folder
    // that exists inside the root, and, when the file exists, a regular file whose links stay
    // inside the root too. Nothing is created.
    [[nodiscard]] static Resolved ResolveForWriting(const std::filesystem::path& root,
                                                    std::string_view path,
                                                    std::string_view extension);

    // Empty when `path` is a well-formed resource path, else what is wrong with it.
    [[nodiscard]] static std::string CheckSyntax(std::string_view path);
};

}  // namespace vb
