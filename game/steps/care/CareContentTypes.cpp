#include "game/steps/care/CareContentTypes.h"

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/content/Fields.h"
#include "game/steps/care/AcnePicker.h"
#include "game/steps/care/FaceCream.h"
#include "game/steps/care/Perfume.h"
#include "game/steps/care/SwellingReduction.h"

namespace vb {

namespace {
template <class T>
void Declare(TypeRegistry& registry, const char* name) {
    Fields<T> fields(name, registry);
    T::DeclareFields(fields);
}

// What a template says of its character animation: the animations, the one that holds the
// first pose, and how fast they play (0 keeps them still until the game starts them).
struct StartingAnimation {
    std::string name;
    bool loop = false;
};
}  // namespace

void CareContentTypes::Register(TypeRegistry& registry) {
    if (!registry.Find("SkeletonAnimation")) RegisterSkeletonAnimation(registry);
    Declare<AcnePicker>(registry, "AcnePicker");
    Declare<FaceCream>(registry, "FaceCream");
    Declare<SwellingReduction>(registry, "SwellingReduction");
    Declare<Perfume>(registry, "Perfume");
}

void CareContentTypes::RegisterSkeletonAnimation(TypeRegistry& r) {
    r.Enum<AnimatedProperty>("AnimatedProperty", {{"POSITION_X", AnimatedProperty::POSITION_X},
                                                  {"POSITION_Y", AnimatedProperty::POSITION_Y},
                                                  {"ROTATION_Z", AnimatedProperty::ROTATION_Z},
                                                  {"SCALE_X", AnimatedProperty::SCALE_X},
                                                  {"SCALE_Y", AnimatedProperty::SCALE_Y},
                                                  {"ALPHA", AnimatedProperty::ALPHA}});
    r.Enum<KeyInterpolation>("KeyInterpolation", {{"LINEAR", KeyInterpolation::LINEAR},
                                                  {"STEP", KeyInterpolation::STEP},
                                                  {"SMOOTH", KeyInterpolation::SMOOTH}});
    Fields<Keyframe>("Keyframe", r)
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("toNext", &Keyframe::toNext);
    Fields<AnimationTrack>("AnimationTrack", r)
        .Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys);
    Fields<AnimationClip>("AnimationClip", r)
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("tracks", &AnimationClip::tracks);
    Fields<StartingAnimation>("StartingAnimation", r)
        .Field("name", &StartingAnimation::name)
        .Field("loop", &StartingAnimation::loop);
    using S = SkeletonAnimation;
    Fields<S>("SkeletonAnimation", r)
        .Property<std::vector<AnimationClip>>("animations",
                                              [](S& s, const std::vector<AnimationClip>& clips) {
                                                  for (const AnimationClip& clip : clips)
                                                      s.AddAnimation(clip);
                                              })
        .Property<StartingAnimation>("startingAnimation",
                                     [](S& s, const StartingAnimation& start) {
                                         s.SetStartingAnimation(start.name, start.loop);
                                     })
        .Property<float>("timeScale", [](S& s, const float& scale) { s.SetTimeScale(scale); });
}

}  // namespace vb
