#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vb {

// The player's private data folder: SDL's per-user pref path for an organisation and an
// application, or an override directory (--data-dir). The app opens it once at start and hands
// its path to the stores; everything it creates is private to the user (folders 0700, files
// 0600). The per-user folder and the subfolders found more open than that are tightened; an
// override folder that exists keeps the mode its owner gave it. Path() is the real path: links
// above the folder are followed once here, links inside it are refused by every writer.
//
// Path() never ends in a separator, so names are appended with "/": Path() + "/UserData".
class DataFolder {
public:
    // Creates the folder when missing. An empty `overrideDir` means the pref path; a trailing
    // separator in either is dropped. No value (and a log line) when it cannot be made.
    [[nodiscard]] static std::optional<DataFolder> Open(
        std::string_view overrideDir = {}, std::string_view organisation = "Corvamint",
        std::string_view application = "VelvetBloom");

    [[nodiscard]] const std::string& Path() const { return _path; }
    // Path() + "/" + relative.
    [[nodiscard]] std::string Join(std::string_view relative) const;
    // Creates Path()/name (and any missing folder on the way) with mode 0700; the full path, or
    // no value when it cannot be made (logged).
    [[nodiscard]] std::optional<std::string> Subfolder(std::string_view name) const;

    // Creates `path` and every missing parent with mode 0700; true when it is a folder now.
    [[nodiscard]] static bool CreatePrivateFolder(const std::string& path);
    // Creates root/name with mode 0700, or tightens it to 0700 when it exists. A link in its
    // place is refused (logged), so that nothing written there leaves the data folder.
    [[nodiscard]] static bool CreatePrivateSubfolder(const std::string& root,
                                                     std::string_view name);
    // Creates an empty file with mode 0600 unless one exists; true when a file is there now.
    [[nodiscard]] static bool CreatePrivateFile(const std::string& path);
    // The first folder between `root` and `path` (its parent included) that is a link, when
    // `path` lies under `root`; no value otherwise or when `root` is empty.
    [[nodiscard]] static std::optional<std::string> LinkOnTheWay(const std::string& root,
                                                                 const std::string& path);

private:
    explicit DataFolder(std::string path) : _path(std::move(path)) {}

    std::string _path;
};

}  // namespace vb
