#pragma once

#include "engine/core/Component.h"

namespace vb {

// A small test screen whose three buttons exercise the ad calls; its buttons call these
// handlers. Carried by debug scenes only.
class ThirdPartyDemo : public Component {
public:
    void OnClickTest();
    void OnClickInter();
    void OnClickReward();
};

}  // namespace vb
