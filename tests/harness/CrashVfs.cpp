/*
 * Puts a SQLite VFS in front of the default one and asks a hook before each file write,
 * truncation, sync and deletion. Install copies the real VFS, replaces four of its functions and
 * registers the copy as the default, so it has to run before the database is opened. Open then
 * gives each file a method table whose functions find the real file behind ours and forward to it.
 * A nonzero answer from the hook goes back to SQLite as the error code, and the real operation is
 * not carried out.
 */
#include "tests/harness/CrashVfs.h"

#include <sqlite3.h>

#include <cstring>

namespace vb::harness {

namespace {

// SQLite keeps pointers to `vfs` and `methods`, so both must stay at one address while it uses
// them. `real` is null until Install has found the default VFS.
struct State {
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    CrashVfs::Hook hook;
};

State& Shared() {
    static State state;
    return state;
}

// Our file: the real one follows it in the same allocation.
struct File {
    // Must stay the first member: SQLite passes a pointer to it, and Of casts that back to the
    // whole File.
    sqlite3_file base;
    // Not a copy: SQLite keeps the name valid until the file is closed. It is null for a temporary
    // file.
    const char* name;
    // The first byte after this struct, which exists because Install adds both sizes in szOsFile.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* file) {
    return reinterpret_cast<File*>(file);
}

// Without a hook every operation goes ahead. A null name reaches the hook as an empty string.
int Report(const char* point, const char* name) {
    return Shared().hook ? Shared().hook(point, name ? name : "") : SQLITE_OK;
}

// Only the real file needs closing; SQLite owns the memory that both share.
int Close(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xClose(Of(f)->real());
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Of(f)->real()->pMethods->xRead(Of(f)->real(), buffer, amount, offset);
}
// The hook is asked first, so a process killed inside it leaves these bytes unwritten, and an
// answer such as SQLITE_FULL looks like a full disk.
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (int code = Report("store write", Of(f)->name)) return code;
    return Of(f)->real()->pMethods->xWrite(Of(f)->real(), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int code = Report("store truncate", Of(f)->name)) return code;
    return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (int code = Report("store flush", Of(f)->name)) return code;
    return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size);
}
int Lock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xLock(Of(f)->real(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xSectorSize(Of(f)->real());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
}
// The shared-memory and mapping calls from here on are forwarded without a report to the hook.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Of(f)->real()->pMethods->xShmBarrier(Of(f)->real());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return Of(f)->real()->pMethods->xFetch(Of(f)->real(), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* pointer) {
    return Of(f)->real()->pMethods->xUnfetch(Of(f)->real(), offset, pointer);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    State& s = Shared();
    File* ours = Of(file);
    ours->name = name;
    int code = s.real->xOpen(s.real, name, ours->real(), flags, outFlags);
    // SQLite calls xClose after a failed open too if the methods are set, so ours are set only
    // when the real file has its own.
    ours->base.pMethods = ours->real()->pMethods != nullptr ? &s.methods : nullptr;
    return code;
}

// Works on a path, not an open file, so the name comes straight from SQLite.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (int code = Report("store delete", name)) return code;
    return Shared().real->xDelete(Shared().real, name, syncDir);
}
// Wrapped although nothing is reported, so that the real VFS receives its own record and not our
// copy.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return Shared().real->xAccess(Shared().real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Shared().real->xFullPathname(Shared().real, name, size, out);
}

}  // namespace

bool CrashVfs::Install(Hook hook) {
    State& s = Shared();
    // Replaced before the early return, so a later call just swaps the hook of the VFS already in
    // place.
    s.hook = std::move(hook);
    if (s.real != nullptr) return true;
    // Looked up before ours is registered as the default; afterwards the search would find ours
    // and calls would forward to themselves.
    s.real = sqlite3_vfs_find(nullptr);
    if (s.real == nullptr) return false;
    s.vfs = *s.real;
    s.vfs.zName = "crashpoints";
    // SQLite allocates this much per open file: with 16 bytes for File and 120 for the real one,
    // 136.
    s.vfs.szOsFile = static_cast<int>(sizeof(File)) + s.real->szOsFile;
    s.vfs.pNext = nullptr;
    s.vfs.xOpen = Open;
    s.vfs.xDelete = Delete;
    s.vfs.xAccess = Access;
    s.vfs.xFullPathname = FullPathname;
    // The order follows the fields of the SQLite struct. Version 3 tells SQLite that the
    // shared-memory and fetch methods may be called.
    s.methods = sqlite3_io_methods{3,
                                   Close,
                                   Read,
                                   Write,
                                   Truncate,
                                   Sync,
                                   FileSize,
                                   Lock,
                                   Unlock,
                                   CheckReservedLock,
                                   FileControl,
                                   SectorSize,
                                   DeviceCharacteristics,
                                   ShmMap,
                                   ShmLock,
                                   ShmBarrier,
                                   ShmUnmap,
                                   Fetch,
                                   Unfetch};
    // The 1 makes this the default VFS, so stores opened without naming one use it.
    return sqlite3_vfs_register(&s.vfs, 1) == SQLITE_OK;
}

}  // namespace vb::harness
