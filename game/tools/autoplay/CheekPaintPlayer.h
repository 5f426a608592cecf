#pragma once

#include "game/tools/autoplay/TreatPlayer.h"

namespace vb {

// Plays the cheek step: chooses a blush (and maybe a colour) in the catalog, paints it on over
// the check points with the brush, then presses Next.
class CheekPaintPlayer : public StepPlayer {
public:
    void Act(IStep& step, AutoPlayContext& context) override;

private:
    TreatPlayer _brush;
    bool _chosen = false;
    int _looks = 0;
};

}  // namespace vb
