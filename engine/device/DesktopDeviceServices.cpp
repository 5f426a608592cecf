/*
 * Carries out phone requests with what a desktop offers: a timed view shake, statvfs, SDL's link
 * opener and picture files on disk. Vibrate only stores a start and a length, and ViewShake works
 * out the offset from them whenever it is asked. Both SaveToGallery overloads end in SaveImage,
 * which checks names, encodes, finds the album under PicturesDir and writes the file in one step.
 * Failures are logged and returned as values.
 */
#include "engine/device/DesktopDeviceServices.h"

#include <SDL2/SDL.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/AtomicFile.h"

namespace vb {

namespace fs = std::filesystem;

namespace {
// A desktop's user-dirs.dirs holds a dozen lines.
constexpr std::size_t USER_DIRS_MAX_BYTES = 64u << 10;
// A photo handed to the gallery; far above the game's own.
constexpr std::size_t GALLERY_SOURCE_MAX_BYTES = 64u << 20;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which bytes
// above 127 can be where char is signed.
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The size test must come first, or the subtraction would wrap for a text shorter than the tail.
bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Written to a temporary file made exclusively (never through a link planted at its name),
// flushed, then renamed: a crash leaves the old state.
bool WriteAtomically(const fs::path& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (AtomicFile::Write(path, text)) return true;
    error = path.string() + ": cannot be written";
    return false;
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs, with $HOME expanded; empty when unset.
fs::path XdgPicturesDir(const fs::path& home) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    fs::path config = configHome && *configHome ? fs::path(configHome) : home / ".config";
    // A file that cannot be read counts as empty, so the loop below finds nothing and the caller
    // falls back to its default folder.
    std::istringstream in(
        AtomicFile::Read(config / "user-dirs.dirs", USER_DIRS_MAX_BYTES).value_or(std::string()));
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        // The key must start the line, so a commented-out entry is passed over.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home /home/u, the value $HOME/Photos drops its first five characters and becomes
        // /home/u/Photos.
        if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
        fs::path path(value);
        // A relative or home-only entry means "no Pictures folder of its own".
        if (path.is_absolute() && path != home) return path;
    }
    return {};
}
}  // namespace

DesktopDeviceServices::DesktopDeviceServices(DesktopDeviceOptions options)
    : _options(std::move(options)) {}

// A new call overwrites the start and length of a shake still running; shakes do not add up. A
// negative length is stored as zero, which ViewShake treats as no shake, though the call is still
// counted.
void DesktopDeviceServices::Vibrate(int milliseconds) {
    ++_vibrations;
    _shakeStart = Time::UnscaledTimePrecise();
    _shakeSeconds = std::max(0, milliseconds) / 1000.0;
    Log::Info("DesktopDeviceServices: vibrate " + std::to_string(milliseconds) +
              " ms (shaking the view)");
}

Vector2 DesktopDeviceServices::ViewShake() const {
    // A negative start means nothing has vibrated yet; the length test also keeps the division
    // below from dividing by zero.
    if (_shakeStart < 0 || _shakeSeconds <= 0) return {};
    double t = Time::UnscaledTimePrecise() - _shakeStart;
    if (t < 0 || t >= _shakeSeconds) return {};
    // A fast wobble that dies away over the vibration's length.
    auto fade = static_cast<float>(1.0 - t / _shakeSeconds);
    // The phase grows by one full turn a second, so the view swings 31 times a second sideways and
    // 23 times vertically; the unequal rates keep it off a single straight line. After
    // Vibrate(400), at 0.1 s the fade is 0.75 and each axis reaches at most 9 of the 12 pixels.
    auto phase = static_cast<float>(t * 2.0 * Mathf::PI);
    return Vector2(std::sin(phase * 31.0f), std::cos(phase * 23.0f)) * (SHAKE_PIXELS * fade);
}

int64_t DesktopDeviceServices::FreeDiskMegabytes() {
    // Zero is a valid pretend value, a full disk; only negative values ask the file system.
    if (_options.freeMegabytes >= 0) return _options.freeMegabytes;
    std::string dir = _options.dataDir.empty() ? "." : _options.dataDir;
    struct statvfs info {};
    if (statvfs(dir.c_str(), &info) != 0) {
        Log::Line("DesktopDeviceServices: free space of " + dir + " cannot be read");
        return -1;
    }
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize. Widening before
    // the multiplication avoids overflow where the fields are 32 bits: 262144 blocks of 4096 bytes
    // give 1024 MB. Part megabytes are dropped.
    auto bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    return static_cast<int64_t>(bytes / (1024ull * 1024ull));
}

bool DesktopDeviceServices::IsAllowedUrl(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = Lower(url.substr(0, colon));
    if (scheme != "market" && scheme != "https") return false;
    return url.size() > colon + 1;
}

bool DesktopDeviceServices::OpenUrl(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        Log::Line("DesktopDeviceServices: refused to open \"" + url +
                  "\" (only market: and https: links)");
        return false;
    }
    // Recorded before the attempt, so OpenedUrls also holds headless links and those SDL failed to
    // open, but not refused ones.
    _openedUrls.push_back(url);
    if (_options.headless) {
        Log::Info("DesktopDeviceServices: open URL " + url + " (headless: not opened)");
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Line("DesktopDeviceServices: " + url + " cannot be opened: " + SDL_GetError());
        return false;
    }
    Log::Info("DesktopDeviceServices: opened " + url);
    return true;
}

// Worked out afresh on each call, so a changed environment or user-dirs.dirs shows at the next
// save. Nothing is created here.
fs::path DesktopDeviceServices::PicturesDir() const {
    if (!_options.galleryDir.empty()) return _options.galleryDir;
    fs::path home = _options.homeDir;
    if (home.empty()) {
        const char* env = std::getenv("HOME");
        if (env && *env) home = env;
    }
    // No home at all: the gallery stays with the player's data, never in whatever folder the
    // game was started from.
    if (home.empty())
        return _options.dataDir.empty() ? fs::path() : fs::path(_options.dataDir) / "Gallery";
    fs::path xdg = XdgPicturesDir(home);
    return xdg.empty() ? home / "Pictures" : xdg;
}

bool DesktopDeviceServices::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the
    // string would end before it.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// Only the first "{0}" is replaced. With pic_1.png and pic_3.png in the folder, "pic_{0}.png"
// gives pic_2.png. A pattern without the mark comes back unchanged, with no look at whether that
// name is taken.
std::string DesktopDeviceServices::UniqueFileName(const fs::path& folder,
                                                  const std::string& pattern) {
    size_t at = pattern.find("{0}");
    if (at == std::string::npos) return pattern;
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::string name = pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 3);
        if (!fs::exists(folder / name, ec)) return name;
    }
}

GallerySaveResult DesktopDeviceServices::SaveImage(const RgbaImage& image, const std::string& album,
                                                   const std::string& fileName) {
    GallerySaveResult result;
    // Logs the reason and returns the result with `saved` still false, so each check below can
    // leave in one statement.
    auto fail = [&](std::string why) {
        result.error = std::move(why);
        Log::Line("DesktopDeviceServices: gallery save refused: " + result.error);
        return result;
    };
    // Both names are checked before any path is built, which keeps the file directly inside one
    // album folder. Filling in "{0}" later adds only digits, so the name stays plain.
    if (!IsPlainName(album)) return fail("album \"" + album + "\" is not a plain folder name");
    if (!IsPlainName(fileName)) return fail("file \"" + fileName + "\" is not a plain file name");
    if (image.Empty()) return fail("the picture is empty");
    // The lower-case copy serves only to pick the format; the file keeps the case it was given.
    std::string ending = Lower(fileName);
    std::vector<uint8_t> bytes;
    if (EndsWith(ending, ".png")) {
        bytes = ImageCodec::EncodePng(image);
    } else if (EndsWith(ending, ".jpg") || EndsWith(ending, ".jpeg")) {
        bytes = ImageCodec::EncodeJpeg(image, 95);
    } else {
        return fail("file \"" + fileName + "\" ends in neither .png nor .jpg");
    }
    // Encoding comes before any folder is made, so a picture that cannot be encoded leaves no
    // empty album behind.
    if (bytes.empty()) return fail("the picture cannot be encoded");

    if (PicturesDir().empty()) return fail("there is no home and no data folder to save into");
    fs::path folder = PicturesDir() / album;
    std::error_code ec;
    // An album that already exists is not an error here; `ec` is set only when the folder cannot
    // be made.
    fs::create_directories(folder, ec);
    if (ec) return fail(folder.string() + ": cannot be made: " + ec.message());
    // The album is shared with other games and the desktop: only a crashed save's old
    // temporary file goes.
    AtomicFile::RemoveLeftovers(folder, std::chrono::hours(1));
    fs::path path = folder / UniqueFileName(folder, fileName);
    std::string error;
    if (!WriteAtomically(path, bytes, error)) return fail(error);
    result.saved = true;
    result.path = path;
    Log::Info("DesktopDeviceServices: saved " + path.string());
    return result;
}

bool DesktopDeviceServices::SaveToGallery(const RgbaImage& image, const std::string& album,
                                          const std::string& fileName) {
    return SaveImage(image, album, fileName).saved;
}

// The picture is decoded and encoded again, so the saved format follows the ending of `fileName`,
// not the source: a JPEG saved as "a.png" becomes a PNG.
bool DesktopDeviceServices::SaveToGallery(const std::string& imagePath, const std::string& album,
                                          const std::string& fileName) {
    std::string text = AtomicFile::Read(imagePath, GALLERY_SOURCE_MAX_BYTES).value_or("");
    std::vector<uint8_t> bytes(text.begin(), text.end());
    std::optional<RgbaImage> image;
    // FF D8 is how a JPEG starts; other non-empty data is tried as PNG. An unreadable file gives
    // no bytes, so `image` stays unset and the save fails below.
    if (bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        image = ImageCodec::DecodeJpeg(bytes);
    } else if (!bytes.empty()) {
        image = ImageCodec::DecodePng(bytes);
    }
    if (!image) {
        Log::Line(imagePath + ": not a readable JPEG or PNG picture for the gallery");
        return false;
    }
    // A virtual call, so a subclass that overrides the pixel overload also receives pictures that
    // come from files.
    return SaveToGallery(*image, album, fileName);
}

Vector2 DesktopDeviceServices::ScreenSize() const {
    if (_options.window) {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_options.window, &w, &h);
        // Width and height start at zero, so a size SDL does not fill in falls through to the
        // configured one.
        if (w > 0 && h > 0) return Vector2(static_cast<float>(w), static_cast<float>(h));
    }
    return _options.screenSize;
}

}  // namespace vb
