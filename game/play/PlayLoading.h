#pragma once

#include <memory>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"

namespace vb {

class DollDataSO;
class GameObject;

// The loading overlay's side of a doll load: shows the overlay, tells it how far the load has
// come (a share for each poll of the record, then the share of the doll's and the step's
// pictures made) and keeps what it told, in order. Owned by the play controller, whose load
// routine awaits these.
class PlayLoading {
public:
    using DollLoad = std::shared_ptr<AsyncLoad<DollDataSO>>;

    // The overlay shows; nothing is told yet.
    void Begin();
    // Tells the overlay a share more at each poll until the record has come (or failed).
    Routine WaitForRecord(DollLoad load);
    // The pictures the screen draws of `root` come in a share a frame behind the overlay, which
    // is told how many have; then the load is over.
    Routine WaitForPictures(const GameObject& root);

    bool IsLoading() const { return _isLoading; }
    // The values told to the overlay during the last doll load, in order.
    const std::vector<float>& Reports() const { return _reports; }

private:
    void Report(float percent);

    bool _isLoading = false;
    std::vector<float> _reports;
};

}  // namespace vb
