#include "engine/render/PictureSet.h"

#include <algorithm>

#include "engine/render/VectorArt.h"

namespace vb {

PictureSet::~PictureSet() {
    for (Entry& entry : _entries)
        if (!entry.ready) entry.art->SetHeld(false);
}

void PictureSet::Add(std::shared_ptr<VectorArt> art, float pixelsPerUnit,
                     std::optional<ArtRect> seen) {
    if (!art || _started) return;
    for (Entry& entry : _entries)
        if (entry.art == art) {
            entry.pixelsPerUnit = std::max(entry.pixelsPerUnit, pixelsPerUnit);
            if (entry.seen && seen)
                entry.seen = entry.seen->Union(*seen);
            else
                entry.seen.reset();
            return;
        }
    _entries.push_back({std::move(art), pixelsPerUnit, seen});
}

void PictureSet::Start() {
    if (_started) return;
    _started = true;
    for (Entry& entry : _entries) {
        entry.bytes = std::max<int64_t>(1, entry.art->BytesAt(entry.pixelsPerUnit, entry.seen));
        _total += entry.bytes;
        ++_waiting;
        entry.art->SetHeld(true);
    }
    // Pictures already on the GPU count at once, and are kept as asked for again.
    for (Entry& entry : _entries) {
        if (!entry.art->IsReady(entry.pixelsPerUnit, entry.seen)) continue;
        entry.art->Prefetch(entry.pixelsPerUnit, entry.seen);
        Finish(entry);
    }
    while (_next < _entries.size() && _entries[_next].ready) ++_next;
    AskAhead();
}

int PictureSet::AskAll() {
    if (_started) return 0;
    _started = true;
    int asked = 0;
    for (Entry& entry : _entries) {
        // Never held, so the destructor has nothing to hand back.
        entry.ready = true;
        if (!entry.art->IsReady(entry.pixelsPerUnit, entry.seen)) ++asked;
        // What is there already is kept for the view too.
        entry.art->Prefetch(entry.pixelsPerUnit, entry.seen);
    }
    _next = _entries.size();
    return asked;
}

void PictureSet::Finish(Entry& entry) {
    entry.ready = true;
    entry.art->SetHeld(false);
    _ready += entry.bytes;
    if (entry.asked) _asked -= entry.bytes;
    --_waiting;
}

void PictureSet::Ask(Entry& entry) {
    if (entry.ready || entry.asked) return;
    entry.asked = true;
    _asked += entry.bytes;
    entry.art->Prefetch(entry.pixelsPerUnit, entry.seen);
}

void PictureSet::AskAhead() {
    for (; _nextAsk < _entries.size(); ++_nextAsk) {
        Entry& entry = _entries[_nextAsk];
        if (entry.ready || entry.asked) continue;
        if (_asked > 0 && _asked + entry.bytes > _askAhead) break;
        Ask(entry);
    }
}

void PictureSet::Advance() {
    if (!_started) Start();
    // The first frame only asks: the screen before lets its pictures go at its end.
    if (!_settled) {
        _settled = true;
        return;
    }
    if (VectorArt::IsExact())
        AdvanceExact();
    else
        AdvanceWindow();
    while (_next < _entries.size() && _entries[_next].ready) ++_next;
    AskAhead();
}

void PictureSet::AdvanceExact() {
    // The budget in order, waited for: the same frames whatever the threads do.
    int64_t uploaded = 0;
    for (; _next < _entries.size(); ++_next) {
        Entry& entry = _entries[_next];
        if (entry.ready) continue;
        if (uploaded > 0 && uploaded + entry.bytes > _uploadBudget) break;
        Ask(entry);
        (void)entry.art->Upload(true);
        uploaded += entry.bytes;
        Finish(entry);
    }
}

void PictureSet::AdvanceWindow() {
    // A window takes what the workers have finished, up to a frame's upload budget.
    int64_t uploaded = 0;
    for (size_t i = 0; i < _nextAsk; ++i) {
        Entry& entry = _entries[i];
        if (entry.ready) continue;
        if (uploaded > 0 && uploaded + entry.bytes > _uploadBudget) break;
        (void)entry.art->Upload(false);
        if (!entry.art->IsReady(entry.pixelsPerUnit, entry.seen)) continue;
        uploaded += entry.bytes;
        Finish(entry);
    }
}

float PictureSet::Progress() const {
    if (IsDone()) return 1;
    if (_total <= 0) return 0;
    // Short of 1 until the last picture is in, whatever the rounding.
    return std::min(0.999f, static_cast<float>(static_cast<double>(_ready) / _total));
}

}  // namespace vb
