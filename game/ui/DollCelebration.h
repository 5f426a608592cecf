#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"

namespace vb {

template <class T>
class Fields;
class CanvasGroup;
class Image;
class RectTransform;
class Texture;

// The moment between two dolls: the finished doll's photo framed on a rounded panel while
// confetti falls, then "New doll unlocked" as the next doll arrives behind it, and it fades
// away by itself. Play input waits while it shows, as under a popup. Made over the whole
// interface by the check-out's Continue; it removes itself when done.
class DollCelebration : public Component {
public:
    static constexpr const char* TEMPLATE = "Prefabs/UI/DollCelebration";
    // Shown at least this long, and until the next doll has loaded.
    static constexpr float MIN_SECONDS = 2.0f;
    // Does not wait for a load longer than this.
    static constexpr float MAX_WAIT_SECONDS = 8.0f;
    static constexpr float ANNOUNCE_SECONDS = 1.4f;
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float POP_SECONDS = 0.5f;
    static constexpr float FALL_SECONDS = 2.4f;

    static void DeclareFields(Fields<DollCelebration>& fields);

    // Celebrates photo number `photo` over the interface; null (logged) without an interface
    // or template. A photo that cannot be read leaves the frame empty.
    static DollCelebration* Show(int photo);
    // The celebration on screen, if any.
    static DollCelebration* Shown();

    void SetPhoto(int photo);
    // The photo is on the GPU and in the frame.
    bool HasPhoto() const;
    // The size the photo file was decoded at; zero when it could not be read.
    Vector2 PhotoSize() const { return _photoSize; }
    bool IsAnnounced() const { return _isAnnounced; }

protected:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    Routine Celebrate();
    void PopIn(RectTransform* element, float delay);
    void DropConfetti();
    static bool NextDollArrived();

    Ref<CanvasGroup> _group;
    Ref<RectTransform> _panel;
    Ref<Image> _photo;
    Ref<RectTransform> _banner;
    Ref<RectTransform> _rays;
    std::vector<Ref<RectTransform>> _confetti;
    std::shared_ptr<Texture> _photoTexture;
    Vector2 _photoSize;
    bool _isAnnounced = false;
};

}  // namespace vb
