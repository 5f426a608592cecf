#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vb {

// The picture cache's entries kept in memory, by name, where files would be in memory anyway
// (a browser page, whose heap never gives memory back): bounded in bytes, the least recently
// read or written going first. An entry larger than the whole bound is not kept. Safe to use
// from any thread.
class PictureMemoryStore {
public:
    explicit PictureMemoryStore(int64_t limitBytes);

    // Keeps `bytes` under `name` (replacing what was there) as the most recently used.
    void Put(const std::string& name, std::string bytes);
    // The entry, now the most recently used; null when there is none.
    [[nodiscard]] std::shared_ptr<const std::string> Get(const std::string& name);
    // A smaller bound lets the least recently used go at once.
    void SetLimit(int64_t limitBytes);
    int64_t Bytes() const;
    int64_t Limit() const;
    bool Has(const std::string& name) const;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<const std::string> bytes;
    };
    void Remove(std::list<Entry>::iterator at);
    void Trim();

    mutable std::mutex _mutex;
    int64_t _limit;
    int64_t _bytes = 0;
    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _byName;
};

}  // namespace vb
