/*
 * Routes the game's static preference calls to one shared store, with a memory-only store as the
 * fallback. Reads, writes and Flush go through Store(), which checks for an open store first;
 * Open, Close, StoreExisted and IsPersistent use the shared state directly and so never trigger
 * the fallback.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace vb {

namespace {

struct State {
    PreferencesStore store;
    bool persistent = false;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

PreferencesStore& Prefs::Store() {
    State& state = Shared();
    // Once the memory store is open, later calls skip this branch, so the log line is not repeated
    // until the store is closed again.
    if (!state.store.IsOpen()) {
        Log::Line("Prefs: used before Prefs::Open; values are kept in memory only");
        state.persistent = false;
        (void)state.store.OpenInMemory();
    }
    return state.store;
}

bool Prefs::Open(const std::filesystem::path& dataDir) {
    State& state = Shared();
    bool open = state.store.Open(dataDir);
    // A memory copy counts as open, so success alone does not mean values reach a file.
    state.persistent = open && !state.store.IsMemoryCopy();
    return open;
}

bool Prefs::StoreExisted() {
    return Shared().store.Existed();
}

void Prefs::Close() {
    State& state = Shared();
    state.store.Close();
    state.persistent = false;
}

bool Prefs::IsPersistent() {
    return Shared().persistent;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

std::vector<std::pair<std::string, int64_t>> Prefs::Entries() {
    return Store().Entries();
}

void Prefs::DeleteAll() {
    Store().DeleteAll();
}

void Prefs::Flush() {
    Store().Flush();
}

}  // namespace vb
