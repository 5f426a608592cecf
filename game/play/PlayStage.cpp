#include "game/play/PlayStage.h"

#include "engine/content/Template.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/PictureSet.h"
#include "engine/render/VectorArt.h"
#include "engine/scene2d/Camera.h"
#include "game/doll/DollController.h"
#include "game/play/CameraFocus.h"
#include "game/play/IStep.h"
#include "game/play/PlayPictures.h"
#include "game/play/StepTemplates.h"

namespace vb {

namespace {
IStep* StepOf(GameObject& object) {
    for (const auto& component : object.Components())
        if (auto* step = dynamic_cast<IStep*>(component.get())) return step;
    return nullptr;
}
}  // namespace

void PlayStage::Attach(Component& owner, Ref<GameObject> stepParent, DollOf doll, StepHost& host) {
    _owner = &owner;
    _host = &host;
    _stepParent = std::move(stepParent);
    _doll = std::move(doll);
}

void PlayStage::Clear() {
    if (GameObject* parent = _stepParent.Get())
        for (const auto& child : parent->Children())
            if (!child->IsDestroying()) GameObject::Destroy(*child);
    // The old step's tools and art are not drawn again.
    ReleaseUnusedPictures();
}

IStep* PlayStage::Create(const std::shared_ptr<const Template>& tmpl) {
    GameObject* object = tmpl ? tmpl->Instantiate({}, {}) : nullptr;
    IStep* step = object ? StepOf(*object) : nullptr;
    if (!step) {
        if (object) GameObject::DestroyImmediate(*object);
        return nullptr;
    }
    if (_host) step->SetHost(*_host);
    _current = dynamic_cast<Component*>(step);
    // A finger still down from the step before (rubbing as it completed) would drive this
    // step's tool: the new step waits for a press of its own.
    Input::IgnoreHeldPointer();
    return step;
}

void PlayStage::ForgetCurrent() {
    _current.Reset();
}

IStep* PlayStage::Current() const {
    Component* step = _current.Get();
    return step ? dynamic_cast<IStep*>(step) : nullptr;
}

void PlayStage::Frame(IStep& step, bool snap) {
    GameObject& object = step.GetObject();
    if (GameObject* parent = _stepParent.Get())
        object.GetTransform().SetParent(&parent->GetTransform(), true);
    object.GetTransform().SetPosition(step.GetDesignatedPosition());
    if (CameraFocus* camera = CameraFocus::Instance()) {
        camera->SetCatalogShown(step.IsEnableCatalog());
        camera->FocusCamera(step.GetFocusPoint(), snap);
    }
    if (!snap) KeepGlidePictures();
}

void PlayStage::ReleaseUnusedPictures() {
    VectorArt::ReleaseUnusedSoon();
}

std::unique_ptr<PictureSet> PlayStage::GatherPictures(const GameObject& root) {
    return PlayPictures::Gather(root);
}

void PlayStage::PrefetchNext(std::shared_ptr<const Template> next) {
    _nextFraming = std::move(next);
    RestartPrefetch();
}

void PlayStage::RestartPrefetch() {
    if (_prefetchRoutine) _owner->StopRoutine(_prefetchRoutine);
    if (_nextFraming) _prefetchRoutine = _owner->StartRoutine(PrefetchNextFraming());
}

Routine PlayStage::PrefetchNextFraming() {
    // Asked once the step change has let go of what this framing does not draw (at the end of
    // the next frame), and once an item put on has its picture for this framing.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    _prefetchRoutine = {};
    const CameraFocus* camera = CameraFocus::Instance();
    if (!camera || !_nextFraming) co_return;
    // What the next framing shows, at its own density, and every view of the glide there:
    // zooming in then draws what is made already, sharp and without a wait.
    const CameraPose to = camera->PoseOf(StepTemplates::FocusOf(*_nextFraming),
                                         StepTemplates::ShowsCatalog(*_nextFraming));
    PlayPictures::Prefetch(*_nextFraming, PlayPictures::DensityAt(to));
    if (DollController* doll = _doll ? _doll() : nullptr)
        PlayPictures::PrefetchGlide(doll->GetGameObject(), camera->TargetPose(), to);
}

void PlayStage::KeepGlidePictures() {
    // Asked while the step before played; what of it is on the GPU already must outlive the
    // release this step change asked for, and what an item put on since needs is asked now.
    const CameraFocus* focus = CameraFocus::Instance();
    const Camera* camera = Camera::Main();
    DollController* doll = _doll ? _doll() : nullptr;
    if (doll && focus && camera)
        PlayPictures::PrefetchGlide(doll->GetGameObject(), camera->Pose(), focus->TargetPose());
}

}  // namespace vb
