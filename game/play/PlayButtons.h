#pragma once

#include <functional>

#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/Configs.h"

namespace vb {

class Button;
class Component;
class NavigationButton;
class ProgressBar;

// The buttons and the progress bar of the play view: the next, back, home and settings buttons
// run the play's actions (while the play exists), the arrows show or hide as the play decides,
// and the bar shows the step on screen. Owned by the play controller.
class PlayButtons {
public:
    struct Parts {
        Ref<NavigationButton> next;
        Ref<NavigationButton> back;
        Ref<Button> home;
        Ref<Button> setting;
        Ref<ProgressBar> progress;
    };
    struct Actions {
        std::function<void()> next;
        std::function<void()> back;
        std::function<void()> home;
        std::function<void()> setting;
    };

    // Binds the buttons to the actions, which run only while `owner` exists.
    void Attach(Component& owner, Parts parts, Actions actions);

    void EnableNext(bool isEnabled);
    void EnableBack(bool isEnabled);
    // Hides both arrows, for a step or screen that brings its own way on.
    void HideArrows();
    // Whether the back arrow is on offer to a tap now.
    bool IsBackOffered() const;
    void ShowProgress(const AssetRef<Sprite>& icon, Configs::STEP_CATALOG phase);

private:
    Parts _parts;
};

}  // namespace vb
