#include "game/play/PictureKeeper.h"

#include <utility>

#include "engine/render/PictureSet.h"

namespace vb {

namespace {
// Well within the idle passes a picture nobody draws is kept for.
constexpr float AGAIN_SECONDS = 1.0f;
}  // namespace

PictureKeeper::PictureKeeper() = default;
PictureKeeper::~PictureKeeper() = default;

Routine PictureKeeper::Keep(std::function<std::unique_ptr<PictureSet>()> make,
                            std::function<bool()> wanted) {
    while (wanted()) {
        _set = make();
        _set->Start();
        while (_set && !_set->IsDone()) {
            co_await Wait::NextFrame();
            if (_set && wanted()) _set->Advance();
        }
        co_await Wait::Seconds(AGAIN_SECONDS);
    }
    Drop();
}

void PictureKeeper::Drop() {
    _set.reset();
}

}  // namespace vb
