/*
 * Walks a canvas tree once per call and hands each visible graphic to a visitor, which either
 * draws it or collects its pictures. Both uses share ForEachGraphic, so they agree on which
 * graphics count and on their placement and alpha. Only drawing touches the device's clip
 * rectangle, which is put back when the draw ends. Collecting pictures does not test a graphic
 * against its clip.
 */
#include "engine/ui/CanvasDrawer.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <optional>

#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace vb {

namespace {
// The device's clip rectangle for the current node; whole pixels that cover the mask.
class ClipState {
public:
    explicit ClipState(RenderDevice& device) : _device(device), _previous(device.Clip()) {}
    // Restores the clip that was in force before the canvas, also when a graphic throws.
    ~ClipState() { _device.SetClip(_previous); }
    ClipState(const ClipState&) = delete;
    ClipState& operator=(const ClipState&) = delete;

    void Apply(const UiNode& node) {
        // Skips the device call while the clip stays the same. The rectangles are compared only
        // when both states are clipped, as an unclipped node's rectangle has no meaning.
        if (node.clipped == _clipped && (!node.clipped || node.clip == _clip)) return;
        _clipped = node.clipped;
        _clip = node.clip;
        if (!_clipped) {
            _device.SetClip(_previous);
            return;
        }
        // The size comes from the rounded edges, not from a rounded width. A mask from 10.3 to
        // 20.2 starts at 10 and ends at 21, so it is 11 wide; rounding its width of 9.9 up to 10
        // would cut the last pixel.
        SDL_Rect r{static_cast<int>(std::floor(_clip.min.x)),
                   static_cast<int>(std::floor(_clip.min.y)), 0, 0};
        r.w = static_cast<int>(std::ceil(_clip.max.x)) - r.x;
        r.h = static_cast<int>(std::ceil(_clip.max.y)) - r.y;
        // Masks may only narrow the clip that was already set, never reach outside it.
        if (_previous) {
            SDL_Rect outer{_previous->x, _previous->y, _previous->w, _previous->h};
            SDL_IntersectRect(&r, &outer, &r);
        }
        _device.SetClip(PixelRect{r.x, r.y, r.w, r.h});
    }

private:
    RenderDevice& _device;
    // Empty when the device had no clip, which is then what gets restored.
    std::optional<PixelRect> _previous;
    bool _clipped = false;
    UiRect _clip;
};
}  // namespace

namespace {
// Visits every enabled graphic of a visible node in walking order, with its drawing state; a
// fully transparent group hides its whole subtree. `asActive` (and what is above it) counts
// as turned on.
template <class Visit>
void ForEachGraphic(Canvas& canvas, RenderDevice& device, const Affine2D& canvasToTarget,
                    Visit visit, const GameObject* asActive = nullptr) {
    // One state is reused for every graphic, so a visitor must not keep a reference to it after
    // returning.
    UiDrawState state;
    state.device = &device;
    CanvasWalker::Walk(
        canvas.GetGameObject(), canvasToTarget,
        [&](const UiNode& node) {
            // Returning false skips the children, so even a group below that ignores its parent
            // groups stays hidden.
            if (node.alpha <= 0) return false;
            for (const auto& component : node.object->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->Enabled()) continue;
                // Being walked is not enough: the walk passes through inactive elements above
                // asActive to reach it, but their own graphics are not within it and are left out.
                if (!graphic->IsActiveAndEnabled() &&
                    !(asActive && node.object->IsWithin(*asActive)))
                    continue;
                state.toTarget = node.toTarget;
                state.rect = node.localRect;
                state.alpha = node.alpha;
                visit(*graphic, node, state);
            }
            return true;
        },
        asActive);
}
}  // namespace

void CanvasDrawer::Draw(Canvas& canvas, RenderDevice& device, const Affine2D& canvasToTarget) {
    ClipState clip(device);
    ForEachGraphic(canvas, device, canvasToTarget,
                   [&](Graphic& graphic, const UiNode& node, const UiDrawState& state) {
                       // Must precede the draw, because neighbouring graphics may sit under
                       // different masks.
                       clip.Apply(node);
                       graphic.DrawGraphic(state);
                   });
}

void CanvasDrawer::AddPictures(Canvas& canvas, RenderDevice& device, const Affine2D& canvasToTarget,
                               PictureSet& set, const GameObject* within, bool asShown) {
    // The walk starts at the root even when only one element is wanted, since that element's
    // placement and group alpha come from its ancestors. The filter is therefore applied in the
    // visitor.
    ForEachGraphic(
        canvas, device, canvasToTarget,
        [&](Graphic& graphic, const UiNode& node, const UiDrawState& state) {
            if (!within || node.object->IsWithin(*within)) graphic.AddPictures(state, set);
        },
        asShown ? within : nullptr);
}

}  // namespace vb
