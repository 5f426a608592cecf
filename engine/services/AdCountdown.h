#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace vb {

class Text;

// The ad overlay's countdown: counts down on the real clock, shows the seconds left, and knows
// whether the ad has been watched to its end. Owned by the overlay object.
class AdCountdown : public Component {
public:
    void Begin(float seconds, Text* label, std::string doneText);
    bool Finished() const { return _left <= 0; }

protected:
    void OnUpdate() override;

private:
    float _left = 0;
    Ref<Text> _label;
    std::string _doneText;
};

}  // namespace vb
