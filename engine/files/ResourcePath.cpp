/*
 * Maps relative resource names to files under a content root and refuses names that lead out of
 * it. Text rules are checked first, then the path is looked up, and then links are followed to
 * compare the real location with the real root. Reading, writing and listing share these steps
 * through CheckSyntax and CheckConfined, which return an empty string for success and a message
 * otherwise. File system errors are reported the same way, in the returned error text.
 */
#include "engine/files/ResourcePath.h"

#include "engine/core/Log.h"
#include "engine/files/NaturalOrder.h"

#include <algorithm>
#include <system_error>

namespace vb {

namespace fs = std::filesystem;

namespace {

// A NUL is written out as the two characters \0, so it stays visible and cannot cut the message
// short.
std::string Quoted(std::string_view path) {
    std::string text = "\"";
    for (char c : path) text += c == '\0' ? std::string("\\0") : std::string(1, c);
    return text + "\"";
}

// True when `inner` is `outer` or lies beneath it; both are canonical, so names compare whole
// ("/content2" is not inside "/content").
bool IsInside(const fs::path& inner, const fs::path& outer) {
    // The walk stops at the first differing name or at the end of either path. Reaching the end of
    // `outer` means all its names matched, which also holds when both paths are equal.
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first ==
           outer.end();
}

// Empty when the existing `candidate` stays inside the root after following every link.
std::string CheckConfined(const fs::path& root, const fs::path& candidate, std::string_view path) {
    std::error_code error;
    // The root is resolved too: if it is itself reached through a link, comparing real files with
    // its unresolved name would reject them all. fs::canonical fails on a path that does not
    // exist, so callers check existence first.
    fs::path realRoot = fs::canonical(root, error);
    if (error) return Quoted(path) + ": content root " + root.string() + ": " + error.message();
    fs::path realFile = fs::canonical(candidate, error);
    if (error) return Quoted(path) + ": " + candidate.string() + ": " + error.message();
    if (!IsInside(realFile, realRoot)) {
        return Quoted(path) + ": leads out of the content root through a symbolic link (to " +
               realFile.string() + ")";
    }
    return {};
}

// A template so that the string_view list and the string vector of the two Resolve overloads share
// one search.
template <typename Extensions>
ResourcePath::Resolved ResolveWith(const fs::path& root, std::string_view path,
                                   const Extensions& extensions) {
    if (std::string syntax = ResourcePath::CheckSyntax(path); !syntax.empty()) {
        return {{}, syntax};
    }
    std::vector<std::string> tried;
    // Returns true when the search is over, not when it succeeded: a file that exists but leads
    // outside the root ends it with an error, and later extensions are not tried. A missing file
    // only adds to `tried`.
    auto tryOne = [&](std::string_view extension, ResourcePath::Resolved& out) {
        fs::path candidate = root / (std::string(path) + std::string(extension));
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) {
            tried.emplace_back(extension.empty() ? "(as given)" : std::string(extension));
            return false;
        }
        std::string confined = CheckConfined(root, candidate, path);
        // The path handed back is the one built from the root, not the canonical one, so links in
        // it stay unresolved.
        out = confined.empty() ? ResourcePath::Resolved{candidate, {}}
                               : ResourcePath::Resolved{{}, confined};
        return true;
    };
    ResourcePath::Resolved result;
    if (std::empty(extensions)) {
        if (tryOne("", result)) return result;
    }
    // Order decides between files that both exist. For "ui/icon" with .png and .jpg, ui/icon.png
    // wins; if neither is there, the error ends with "(tried .png, .jpg)". The bare name is tried
    // only when the list is empty or holds an empty extension.
    for (const auto& extension : extensions) {
        if (tryOne(extension, result)) return result;
    }
    std::string triedText;
    for (const std::string& name : tried) triedText += (triedText.empty() ? "" : ", ") + name;
    return {
        {},
        Quoted(path) + ": no such resource under " + root.string() + " (tried " + triedText + ")"};
}

// Matching is case-sensitive, and the name must be longer than the extension. An empty list
// accepts every name.
bool HasExtension(const std::string& name, std::initializer_list<std::string_view> extensions) {
    if (std::empty(extensions)) return true;
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view extension) {
        return name.size() > extension.size() && name.ends_with(extension);
    });
}

}  // namespace

std::string ResourcePath::CheckSyntax(std::string_view path) {
    if (path.empty()) return "\"\": empty resource path";
    if (path.find('\0') != std::string_view::npos) {
        return Quoted(path) + ": NUL character in a resource path";
    }
    if (path.find('\\') != std::string_view::npos) {
        return Quoted(path) + ": backslash in a resource path (use '/')";
    }
    // A slash at either end would also show up as an empty name in the loop below; testing for it
    // here gives a more exact message.
    if (path.front() == '/') {
        return Quoted(path) + ": absolute resource path (it must be relative to the content root)";
    }
    if (path.back() == '/') return Quoted(path) + ": resource path ends with '/'";
    std::size_t start = 0;
    // For "a/b", size 3, the names are [0,1) and [2,3); start then becomes 4 and the loop ends. A
    // name such as "a..b" passes, since only whole names are compared with the dots.
    while (start <= path.size()) {
        std::size_t end = std::min(path.find('/', start), path.size());
        std::string_view name = path.substr(start, end - start);
        if (name.empty()) return Quoted(path) + ": empty name (\"//\") in a resource path";
        if (name == "..") return Quoted(path) + ": \"..\" is not allowed in a resource path";
        if (name == ".") return Quoted(path) + ": \".\" is not allowed in a resource path";
        start = end + 1;
    }
    return {};
}

ResourcePath::Resolved ResourcePath::Resolve(const fs::path& root, std::string_view path,
                                             std::initializer_list<std::string_view> extensions) {
    return ResolveWith(root, path, extensions);
}

ResourcePath::Resolved ResourcePath::Resolve(const fs::path& root, std::string_view path,
                                             const std::vector<std::string>& extensions) {
    return ResolveWith(root, path, extensions);
}

ResourcePath::Resolved ResourcePath::ResolveForWriting(const fs::path& root, std::string_view path,
                                                       std::string_view extension) {
    if (std::string syntax = CheckSyntax(path); !syntax.empty()) return {{}, syntax};
    // The extension is appended, never swapped: "a.b" with ".json" becomes "a.b.json".
    fs::path file = root / (std::string(path) + std::string(extension));
    fs::path folder = file.parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return {{}, Quoted(path) + ": no folder " + folder.string() + " to write into"};
    // The folder is checked rather than the file, because the file may not exist yet and could not
    // be resolved.
    if (std::string confined = CheckConfined(root, folder, path); !confined.empty())
        return {{}, confined};
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // existing. The next test follows it, finds no regular file and refuses; otherwise a write
    // could create the target outside the root.
    if (fs::exists(fs::symlink_status(file, error))) {
        if (!fs::is_regular_file(file, error))
            return {{}, Quoted(path) + ": " + file.string() + " is not a regular file"};
        if (std::string confined = CheckConfined(root, file, path); !confined.empty())
            return {{}, confined};
    }
    return {file, {}};
}

ResourcePath::Listing ResourcePath::ListFolder(const fs::path& root, std::string_view folder,
                                               std::initializer_list<std::string_view> extensions) {
    // An empty folder means the root itself, which CheckSyntax would reject as an empty path.
    if (!folder.empty()) {
        if (std::string syntax = CheckSyntax(folder); !syntax.empty()) return {{}, syntax};
    }
    fs::path directory = folder.empty() ? root : root / std::string(folder);
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        return {{}, Quoted(folder) + ": no such folder under " + root.string()};
    }
    if (std::string confined = CheckConfined(root, directory, folder); !confined.empty()) {
        return {{}, confined};
    }
    Listing listing;
    // Only the folder's own entries are visited, not those of subfolders. A failed step ends the
    // loop, and the check after it returns the error instead of a partial list.
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.starts_with('.') || !HasExtension(name, extensions)) continue;
        std::error_code statusError;
        if (!fs::is_regular_file(it->path(), statusError)) continue;
        std::string entry = folder.empty() ? name : std::string(folder) + "/" + name;
        if (std::string confined = CheckConfined(root, it->path(), entry); !confined.empty()) {
            // One entry that leads outside is logged and left out, so it does not cost the caller
            // the rest of the folder.
            Log::Line(confined);
            continue;
        }
        listing.files.push_back(it->path());
    }
    if (error)
        return {{},
                Quoted(folder) + ": cannot list " + directory.string() + ": " + error.message()};
    // Directory iteration has no defined order, so sorting makes the result repeatable. File names
    // are enough to compare, as all entries share one folder.
    std::sort(listing.files.begin(), listing.files.end(), [](const fs::path& a, const fs::path& b) {
        return NaturalLess(a.filename().string(), b.filename().string());
    });
    return listing;
}

}  // namespace vb
