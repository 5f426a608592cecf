/*
 * Holds byte strings by name within a byte limit, using a recency list and a map from each name to
 * its list node. Reading or writing an entry puts it at the front, and trimming takes from the
 * back. The public calls lock the mutex; Remove and Trim rely on their caller holding it.
 */
#include "engine/render/PictureMemoryStore.h"

#include <utility>

namespace vb {

PictureMemoryStore::PictureMemoryStore(int64_t limitBytes) : _limit(limitBytes) {}

void PictureMemoryStore::Put(const std::string& name, std::string bytes) {
    std::lock_guard lock(_mutex);
    if (auto found = _byName.find(name); found != _byName.end()) Remove(found->second);
    const auto size = static_cast<int64_t>(bytes.size());
    // The old entry is already gone, so an oversized replacement leaves nothing under the name.
    if (size > _limit) return;
    _entries.push_front({name, std::make_shared<const std::string>(std::move(bytes))});
    _byName[name] = _entries.begin();
    _bytes += size;
    Trim();
}

std::shared_ptr<const std::string> PictureMemoryStore::Get(const std::string& name) {
    std::lock_guard lock(_mutex);
    auto found = _byName.find(name);
    if (found == _byName.end()) return nullptr;
    _entries.splice(_entries.begin(), _entries, found->second);
    return found->second->bytes;
}

void PictureMemoryStore::SetLimit(int64_t limitBytes) {
    std::lock_guard lock(_mutex);
    _limit = limitBytes;
    Trim();
}

int64_t PictureMemoryStore::Bytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

int64_t PictureMemoryStore::Limit() const {
    std::lock_guard lock(_mutex);
    return _limit;
}

bool PictureMemoryStore::Has(const std::string& name) const {
    std::lock_guard lock(_mutex);
    return _byName.contains(name);
}

void PictureMemoryStore::Remove(std::list<Entry>::iterator at) {
    _bytes -= static_cast<int64_t>(at->bytes->size());
    // The map goes first: the name used to erase lives in the list node.
    _byName.erase(at->name);
    _entries.erase(at);
}

void PictureMemoryStore::Trim() {
    while (_bytes > _limit && !_entries.empty()) Remove(std::prev(_entries.end()));
}

}  // namespace vb
