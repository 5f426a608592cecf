#include "engine/render/PictureCache.h"

#include <cstdio>
#include <future>
#include <mutex>
#include <system_error>
#include <vector>

#include <libdeflate.h>

#include <cstring>
#include <memory>

#include "engine/platform/StorageSync.h"
#include "engine/platform/Threads.h"
#include "engine/render/PictureCacheFolder.h"
#include "engine/render/PictureMemoryStore.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>

namespace vb {

namespace fs = std::filesystem;

namespace {
std::vector<std::future<void>>& Writes() {
    static std::vector<std::future<void>> writes;
    return writes;
}

std::mutex& WritesMutex() {
    static std::mutex mutex;
    return mutex;
}

// An entry: a tag, the key it was made for, the size the picture was asked at, the size the
// rasteriser made (which keeps the drawing's shape, so it may be a pixel or two smaller), then
// the pixels as a zlib stream deflated at the fastest level (reading back is a plain inflate,
// several times quicker than decoding a PNG). The key inside is what makes an entry found under
// another's name (copied, swapped, renamed) count as no entry.
constexpr char TAG[4] = {'V', 'B', 'P', '3'};
constexpr size_t KEY_AT = sizeof TAG;
constexpr size_t SIZE_AT = KEY_AT + 8;
constexpr size_t HEADER = SIZE_AT + 16;
constexpr int COMPRESSION_LEVEL = 1;

struct FreeCompressor {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One of each per thread: they are not shared, and cheap to keep.
libdeflate_compressor* Compressor() {
    thread_local std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL));
    return compressor.get();
}

libdeflate_decompressor* Decompressor() {
    thread_local std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(
        libdeflate_alloc_decompressor());
    return decompressor.get();
}

void PutInt(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint32_t GetInt(const std::string& in, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

uint64_t GetKey(const std::string& in) {
    return static_cast<uint64_t>(GetInt(in, KEY_AT)) |
           (static_cast<uint64_t>(GetInt(in, KEY_AT + 4)) << 32);
}

std::string Encode(uint64_t key, int width, int height, const RgbaImage& image) {
    libdeflate_compressor* compressor = Compressor();
    if (!compressor) return {};
    const size_t bound = libdeflate_zlib_compress_bound(compressor, image.pixels.size());
    std::string out(TAG, sizeof TAG);
    PutInt(out, static_cast<uint32_t>(key));
    PutInt(out, static_cast<uint32_t>(key >> 32));
    PutInt(out, static_cast<uint32_t>(width));
    PutInt(out, static_cast<uint32_t>(height));
    PutInt(out, static_cast<uint32_t>(image.width));
    PutInt(out, static_cast<uint32_t>(image.height));
    out.resize(HEADER + bound);
    const size_t size = libdeflate_zlib_compress(compressor, image.pixels.data(),
                                                 image.pixels.size(), out.data() + HEADER, bound);
    if (size == 0) return {};
    out.resize(HEADER + size);
    return out;
}

std::optional<RgbaImage> Decode(const std::string& bytes, uint64_t key, int width, int height) {
    if (bytes.size() <= HEADER || std::memcmp(bytes.data(), TAG, sizeof TAG) != 0)
        return std::nullopt;
    if (GetKey(bytes) != key || GetInt(bytes, SIZE_AT) != static_cast<uint32_t>(width) ||
        GetInt(bytes, SIZE_AT + 4) != static_cast<uint32_t>(height))
        return std::nullopt;
    // What the rasteriser made for this asked size: never larger.
    const uint32_t madeWidth = GetInt(bytes, SIZE_AT + 8);
    const uint32_t madeHeight = GetInt(bytes, SIZE_AT + 12);
    if (madeWidth < 1 || madeWidth > static_cast<uint32_t>(width) || madeHeight < 1 ||
        madeHeight > static_cast<uint32_t>(height))
        return std::nullopt;
    libdeflate_decompressor* decompressor = Decompressor();
    if (!decompressor) return std::nullopt;
    RgbaImage image(static_cast<int>(madeWidth), static_cast<int>(madeHeight));
    // A torn or altered entry fails to inflate, fails its checksum or comes out short: asking
    // for exactly the picture's size refuses a short one.
    if (libdeflate_zlib_decompress(decompressor, bytes.data() + HEADER, bytes.size() - HEADER,
                                   image.pixels.data(), image.pixels.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    return image;
}

fs::path& TheFolder() {
    static fs::path folder;
    return folder;
}

// The player's folder as the writers see it: whether it may be used, how much its entries hold.
struct FolderState {
    std::mutex mutex;
    bool usable = false;
    int64_t bytes = 0;
    int64_t limit = PictureCache::DEFAULT_LIMIT_BYTES;
    // Set when the entries live in memory: then no folder is used.
    std::shared_ptr<PictureMemoryStore> memory;
};

FolderState& TheState() {
    static FolderState state;
    return state;
}

fs::path& TheShippedFolder() {
    static fs::path folder;
    return folder;
}

std::string EntryName(uint64_t key, int width, int height) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.pixels", static_cast<unsigned long long>(key),
                  width, height);
    return name;
}

std::optional<RgbaImage> LoadFrom(const fs::path& folder, uint64_t key, int width, int height,
                                  bool players) {
    if (folder.empty()) return std::nullopt;
    std::error_code ec;
    fs::path file = folder / EntryName(key, width, height);
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return std::nullopt;
    std::optional<std::string> bytes = AtomicFile::Read(file);
    if (!bytes) return std::nullopt;
    // Anything else than a whole entry of this key and size is not trusted: the caller
    // rasterises.
    std::optional<RgbaImage> image = Decode(*bytes, key, width, height);
    // Its time of last use, for the trimming: the least recently used go first.
    if (image && players) (void)::utimensat(AT_FDCWD, file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
    return image;
}

std::shared_ptr<PictureMemoryStore> MemoryStore() {
    FolderState& state = TheState();
    std::lock_guard lock(state.mutex);
    return state.memory;
}
}  // namespace

void PictureCache::SetFolder(fs::path folder) {
    if (!folder.empty() && StorageSync::FilesAreInMemory()) {
        KeepInMemory(MEMORY_LIMIT_BYTES);
        return;
    }
    Flush();
    FolderState& state = TheState();
    std::lock_guard lock(state.mutex);
    state.memory.reset();
    TheFolder() = std::move(folder);
    state.bytes = 0;
    state.usable = !TheFolder().empty() && PictureCacheFolder::Prepare(TheFolder());
    if (state.usable) state.bytes = PictureCacheFolder::Trim(TheFolder(), state.limit);
}

void PictureCache::KeepInMemory(int64_t limitBytes) {
    Flush();
    FolderState& state = TheState();
    std::lock_guard lock(state.mutex);
    TheFolder().clear();
    state.usable = false;
    state.bytes = 0;
    state.memory = std::make_shared<PictureMemoryStore>(limitBytes);
}

int64_t PictureCache::MemoryBytes() {
    std::shared_ptr<PictureMemoryStore> memory = MemoryStore();
    return memory ? memory->Bytes() : 0;
}

void PictureCache::SetLimit(int64_t bytes) {
    FolderState& state = TheState();
    std::lock_guard lock(state.mutex);
    state.limit = bytes;
    if (state.memory) state.memory->SetLimit(bytes);
}

fs::path PictureCache::UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/') return fs::path(cache) / "velvetbloom";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return fs::path(home) / ".cache" / "velvetbloom";
    return {};
}

const fs::path& PictureCache::Folder() {
    return TheFolder();
}

void PictureCache::SetShippedFolder(fs::path folder) {
    TheShippedFolder() = std::move(folder);
}

const fs::path& PictureCache::ShippedFolder() {
    return TheShippedFolder();
}

uint64_t PictureCache::ContentKey(std::string_view content) {
    // 64-bit FNV-1a: stable across runs and builds, which std::hash is not.
    uint64_t hash = 14695981039346656037ull;
    for (char c : content) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

fs::path PictureCache::EntryPath(uint64_t key, int width, int height) {
    return Folder() / EntryName(key, width, height);
}

fs::path PictureCache::ShippedEntryPath(uint64_t key, int width, int height) {
    return ShippedFolder() / EntryName(key, width, height);
}

std::optional<RgbaImage> PictureCache::Load(uint64_t key, int width, int height) {
    if (std::shared_ptr<PictureMemoryStore> memory = MemoryStore()) {
        std::shared_ptr<const std::string> bytes = memory->Get(EntryName(key, width, height));
        return bytes ? Decode(*bytes, key, width, height) : std::nullopt;
    }
    if (Folder().empty()) return std::nullopt;
    std::optional<RgbaImage> image;
    if (TheState().usable) image = LoadFrom(Folder(), key, width, height, true);
    if (!image) image = LoadFrom(ShippedFolder(), key, width, height, false);
    return image;
}

void PictureCache::Store(uint64_t key, RgbaImage image) {
    const int width = image.width;
    const int height = image.height;
    Store(key, width, height, std::move(image));
}

void PictureCache::Store(uint64_t key, int width, int height, RgbaImage image) {
    if (image.Empty() || image.width > width || image.height > height) return;
    if (std::shared_ptr<PictureMemoryStore> memory = MemoryStore()) {
        if (!memory->Has(EntryName(key, width, height)))
            StoreInMemory(std::move(memory), key, width, height, std::move(image));
        return;
    }
    if (Folder().empty() || !TheState().usable) return;
    fs::path file = EntryPath(key, width, height);
    auto write = [file = std::move(file), key, width, height, image = std::move(image)]() mutable {
        // The task keeps its captures until it is waited for: let the pixels go now.
        RgbaImage pixels = std::move(image);
        std::string bytes = Encode(key, width, height, pixels);
        // Made again when it was removed meanwhile: the cache may go at any time.
        if (bytes.empty() || !DataFolder::CreatePrivateFolder(file.parent_path().string())) return;
        if (!AtomicFile::Write(file, bytes)) return;
        FolderState& state = TheState();
        std::lock_guard lock(state.mutex);
        state.bytes += static_cast<int64_t>(bytes.size());
        if (state.bytes > state.limit)
            state.bytes = PictureCacheFolder::Trim(file.parent_path(), state.limit);
    };
    // Without threads the write is made now: nothing else would run it.
    if constexpr (!Threads::Available()) {
        write();
        return;
    }
    std::lock_guard lock(WritesMutex());
    Writes().push_back(std::async(std::launch::async, std::move(write)));
}

void PictureCache::StoreInMemory(std::shared_ptr<PictureMemoryStore> memory, uint64_t key,
                                 int width, int height, RgbaImage image) {
    auto put = [memory = std::move(memory), key, width, height,
                image = std::move(image)]() mutable {
        RgbaImage pixels = std::move(image);
        std::string bytes = Encode(key, width, height, pixels);
        if (!bytes.empty()) memory->Put(EntryName(key, width, height), std::move(bytes));
    };
    // Deflating takes a while: off this thread where there are threads. Not in a browser,
    // where starting a thread may wait on the page's thread: there the picture workers store
    // what they make (StoreCopyHere).
    if constexpr (!Threads::Available() || StorageSync::FilesAreInMemory()) {
        put();
        return;
    }
    std::lock_guard lock(WritesMutex());
    Writes().push_back(std::async(std::launch::async, std::move(put)));
}

void PictureCache::StoreCopyHere(uint64_t key, int width, int height, const RgbaImage& image) {
    if constexpr (!StorageSync::FilesAreInMemory()) return;
    std::shared_ptr<PictureMemoryStore> memory = MemoryStore();
    if (!memory || image.Empty() || image.width > width || image.height > height) return;
    std::string bytes = Encode(key, width, height, image);
    if (!bytes.empty()) memory->Put(EntryName(key, width, height), std::move(bytes));
}

void PictureCache::Flush() {
    std::vector<std::future<void>> writes;
    {
        std::lock_guard lock(WritesMutex());
        writes.swap(Writes());
    }
    for (std::future<void>& write : writes) write.wait();
}

}  // namespace vb
