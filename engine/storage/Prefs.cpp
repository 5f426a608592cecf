/*
 * Forwards the game's static preference calls to one PreferencesStore, held in a single shared
 * state with two status flags and a callback. Reads, writes and flushes go through Store(), which
 * falls back to a memory-only store when none is open. Writes also pass through Watched(), which
 * compares the store's unsaved state before and after to catch the start of a failing stretch.
 */
#include "engine/storage/Prefs.h"

#include "engine/core/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace vb {

namespace {

struct State {
    PreferencesStore store;
    bool persistent = false;
    bool readOnly = false;
    std::function<void()> onSaveFailed;
};

State& Shared() {
    static State state;
    return state;
}

// Runs a write and tells the handler when it began a stretch of failing writes.
template <typename Write>
void Watched(PreferencesStore& store, Write write) {
    // Must be read before the write: of three failing writes in a row, only the first goes from
    // false to true and runs the handler.
    const bool failing = store.HasUnsaved();
    write(store);
    const std::function<void()>& handler = Shared().onSaveFailed;
    if (!failing && store.HasUnsaved() && handler) handler();
}

}  // namespace

PreferencesStore& Prefs::Store() {
    State& state = Shared();
    // A failed Open leaves the store closed, so the next access lands here. readOnly is left as
    // Open set it, so IsReadOnly still reports that failure.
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
    state.persistent = open && !state.store.IsMemoryCopy();
    state.readOnly = !state.persistent;
    return open;
}

bool Prefs::StoreExisted() {
    return Shared().store.Existed();
}

void Prefs::Close() {
    State& state = Shared();
    state.store.Close();
    state.persistent = false;
    state.readOnly = false;
}

bool Prefs::IsReadOnly() {
    return Shared().readOnly;
}

bool Prefs::IsPersistent() {
    return Shared().persistent;
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Watched(Store(), [&](PreferencesStore& store) { store.SetInt(key, value); });
}

void Prefs::SetSaveFailedHandler(std::function<void()> handler) {
    Shared().onSaveFailed = std::move(handler);
}

// Asks the store directly, since going through Store() could open a memory store just to answer.
bool Prefs::HasUnsaved() {
    return Shared().store.HasUnsaved();
}

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Watched(Store(), [&](PreferencesStore& store) { store.DeleteKey(key); });
}

std::vector<std::pair<std::string, int64_t>> Prefs::Entries() {
    return Store().Entries();
}

void Prefs::DeleteAll() {
    Watched(Store(), [](PreferencesStore& store) { store.DeleteAll(); });
}

void Prefs::Flush() {
    Store().Flush();
}

}  // namespace vb
