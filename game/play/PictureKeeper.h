#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"

namespace vb {

class PictureSet;

// Keeps a set of pictures on the GPU for a view that comes when the player says so (the photo,
// a load), so the frame that shows it only draws. Owned by the component whose routine runs
// Keep; Drop the moment the view comes, as a set still coming in holds its pictures back from
// the screen's draws.
class PictureKeeper {
public:
    PictureKeeper();
    ~PictureKeeper();
    PictureKeeper(const PictureKeeper&) = delete;
    PictureKeeper& operator=(const PictureKeeper&) = delete;

    // While `wanted`: brings `make`'s set onto the GPU a share a frame, and asks for it again
    // every second, within the time a picture no screen draws is kept. Ends dropped.
    Routine Keep(std::function<std::unique_ptr<PictureSet>()> make, std::function<bool()> wanted);
    void Drop();

private:
    std::unique_ptr<PictureSet> _set;
};

}  // namespace vb
