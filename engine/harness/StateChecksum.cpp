/*
 * Folds a run's state into one running 64-bit hash. AddBytes is the one place that changes it; the
 * other Add methods reduce their values to bytes or decimal text and end up there. The result
 * depends on order, so two runs compare equal only if the same pieces are added in the same
 * sequence.
 */
#include "engine/harness/StateChecksum.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"

namespace vb {

namespace fs = std::filesystem;

void StateChecksum::AddBytes(std::string_view bytes) {
    for (unsigned char c : bytes) {
        _hash ^= c;
        _hash *= 1099511628211ull;
    }
    // The length ends each piece, so "ab"+"c" and "a"+"bc" differ: always eight bytes of it,
    // also where a size has only four (shifting those by 32 or more is undefined).
    const uint64_t length = bytes.size();
    for (int i = 0; i < 8; ++i) {
        _hash ^= (length >> (8 * i)) & 0xff;
        _hash *= 1099511628211ull;
    }
}

void StateChecksum::AddNumber(int64_t value) {
    AddBytes(std::to_string(value));
}

void StateChecksum::AddFloat(float value) {
    int32_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    AddNumber(bits);
}

void StateChecksum::AddPrefs() {
    for (const auto& [key, value] : Prefs::Entries()) {
        AddBytes(key);
        AddNumber(value);
    }
}

void StateChecksum::AddPath(const fs::path& path, const fs::path& base) {
    std::error_code error;
    // The path relative to the base, with forward slashes, keeps the digest independent of where
    // the data folder lies.
    AddBytes(fs::relative(path, base, error).generic_string());
    if (fs::is_directory(path, error)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(path, error))
            if (entry.is_regular_file(error)) files.push_back(entry.path());
        // Directory iteration has no specified order, so without the sort the same files could
        // give different digests.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) AddPath(file, base);
        return;
    }
    // A FIFO or a device in the data folder is named, never read.
    AtomicFile::ReadResult file = AtomicFile::Load(path, MAX_FILE_BYTES);
    if (file.status != AtomicFile::ReadStatus::OK) {
        AddBytes(file.status == AtomicFile::ReadStatus::MISSING ? "(missing)" : "(not read)");
        return;
    }
    AddBytes(file.bytes);
}

void StateChecksum::AddObject(const GameObject& object) {
    AddBytes(object.Name());
    AddNumber(object.ActiveSelf() ? 1 : 0);
    const Transform& t = object.GetTransform();
    for (Vector3 v : {t.LocalPosition(), t.LocalEulerAngles(), t.LocalScale()}) {
        AddFloat(v.x);
        AddFloat(v.y);
        AddFloat(v.z);
    }
    for (const auto& component : object.Components()) {
        const Component& c = *component;
        // typeid through a reference gives the component's derived type. The text of the name is
        // up to the compiler, so digests from differently compiled programs may differ.
        AddBytes(typeid(c).name());
        AddNumber(c.Enabled() ? 1 : 0);
    }
    for (const auto& child : object.Children()) AddObject(*child);
}

void StateChecksum::AddScenes() {
    for (Scene* scene : Engine::Instance().Scenes().LoadedScenes()) {
        AddBytes(scene->Name());
        for (const auto& root : scene->Roots()) AddObject(*root);
    }
}

std::string StateChecksum::Hex(uint64_t value) {
    // Sixteen digits and the terminating null; the zero padding keeps the length fixed, so 255
    // becomes "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string StateChecksum::Hex() const {
    return Hex(_hash);
}

}  // namespace vb
