#pragma once

#include <cstdint>
#include <string>

namespace vb {

// What the runner lets its input drivers do to the run: know the frame, keep a screenshot,
// change the app's focus. Implemented by the runner.
class RunControl {
public:
    // The number of the frame under way.
    virtual int64_t FrameNumber() const = 0;
    // Keeps this frame's picture as NAME.png in the screenshot folder.
    virtual void Screenshot(const std::string& name) = 0;
    // Tells the game it gained or lost the focus, as the platform would.
    virtual void SendFocus(bool focused) = 0;

protected:
    ~RunControl() = default;
};

}  // namespace vb
