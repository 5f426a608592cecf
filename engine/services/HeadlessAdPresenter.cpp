/*
 * Holds one close callback at a time; unless the delay is negative, it posts a timed close that a
 * changed show id turns into a no-op.
 */
#include "engine/services/HeadlessAdPresenter.h"

#include "engine/services/ServiceQueue.h"

namespace vb {

void HeadlessAdPresenter::Show(AdKind kind, ClosedAction onClosed) {
    _kind = kind;
    _onClosed = std::move(onClosed);
    ++_showCount;
    uint64_t id = ++_showId;
    if (_autoCloseSeconds < 0) return;
    _queue.Post(_autoCloseSeconds, [this, id] {
        // A manual close (or a newer ad) got there first.
        if (id == _showId) Close(true);
    });
}

void HeadlessAdPresenter::Close(bool watchedToEnd) {
    if (!_onClosed) return;
    // Moved out and cleared before it runs, so a callback that calls Show again keeps its new
    // callback.
    ClosedAction onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    ++_showId;
    onClosed(watchedToEnd);
}

}  // namespace vb
