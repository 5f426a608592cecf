#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace vb {

class Component;
class DollController;
class GameObject;
class IStep;
class PictureSet;
class StepHost;
class Template;

// The stage of the play view: where the step on screen is created, placed under the step
// parent and framed, and where the play's picture calls are made (letting go of what a
// framing no longer draws, keeping and asking for what the glide into a step draws, making the
// next framing's pictures while a step plays). Owned by the play controller, whose component
// runs its routine.
class PlayStage {
public:
    using DollOf = std::function<DollController*()>;

    // `owner` runs the prefetch; `stepParent` holds the steps; `doll` names the doll in play;
    // `host` is given to every step created, and outlives them.
    void Attach(Component& owner, Ref<GameObject> stepParent, DollOf doll, StepHost& host);

    // Removes the step objects on screen; their tools and art are not drawn again.
    void Clear();
    // An instance of the template carrying a step, given the host and made the step on screen;
    // null (and no instance left) when the template is missing or carries none.
    IStep* Create(const std::shared_ptr<const Template>& tmpl);
    // No step is on screen.
    void ForgetCurrent();
    // The step on screen, or null.
    IStep* Current() const;
    // Puts the step in place and frames it, gliding there unless `snap`; a glide keeps the
    // pictures it draws.
    void Frame(IStep& step, bool snap);

    // What is not drawn any more goes (the doll before, her check-out).
    static void ReleaseUnusedPictures();
    // The pictures the screen draws of `root` now, started as one set; null without a render
    // system.
    [[nodiscard]] static std::unique_ptr<PictureSet> GatherPictures(const GameObject& root);
    // Makes the pictures of the step or completion screen that comes next while this step
    // plays; null: none comes.
    void PrefetchNext(std::shared_ptr<const Template> next);
    // Again, as the doll changed (an item put on).
    void RestartPrefetch();

private:
    Routine PrefetchNextFraming();
    // Keeps and asks for what the glide into the step just placed draws of the doll.
    void KeepGlidePictures();

    Component* _owner = nullptr;
    Ref<GameObject> _stepParent;
    DollOf _doll;
    StepHost* _host = nullptr;
    Ref<Component> _current;
    RoutineHandle _prefetchRoutine;
    std::shared_ptr<const Template> _nextFraming;  // what comes after the step in play
};

}  // namespace vb
