/*
 * Describes the engine's components, and the enums and plain structs they use, to a TypeRegistry,
 * so that content files can name them and fill in their fields. A Fields object ties a C++ type to
 * its content name; each entry on it ties a field name to a setter or a struct member. Small
 * helpers add the groups of fields that several components have in common. Register runs the
 * themed steps in order, and the results live in the registry passed in, not here. The quoted
 * names are the content format: changing one breaks the files that use it.
 */
#include "engine/content/EngineContentTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/BezierPath.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Layers.h"
#include "engine/scene2d/MaskedQuadRenderer.h"
#include "engine/scene2d/Material.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/ui/BoxLayoutGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InsetAvoider.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace vb {

namespace {
using SpriteField = AssetRef<Sprite>;

// Sorting layer by name and order, shared by everything that draws.
template <class T>
void Sorting(Fields<T>& f) {
    // The type of f depends on T, so "template" must stand before Property<...>; without it the
    // compiler would read the < as a comparison. The other helpers here need it for the same
    // reason.
    f.template Property<std::string>("sortingLayer", [](T& r, const std::string& name) {
         // Content holds the layer's name while the component takes an index, so the lookup
         // happens when the setter runs. Files name a layer and need not change when its index
         // does.
         r.SetSortingLayer(SortingLayers::IndexOf(name));
     }).template Property<int>("sortingOrder", [](T& r, const int& order) {
        r.SetSortingOrder(order);
    });
}

// Interactable flag, tinted graphic and the normal and selected tints of a control.
template <class T>
void SelectableFields(Fields<T>& f) {
    // Fits any control that offers SetInteractable, SetTargetGraphic, Colors and SetColors; a
    // control lacking one of them fails to compile.
    f.template Property<bool>("interactable", [](T& s, const bool& v) { s.SetInteractable(v); })
        .template Property<Ref<Graphic>>(
            "targetGraphic", [](T& s, const Ref<Graphic>& g) { s.SetTargetGraphic(g.Get()); })
        .template Property<Color>("normalColor",
                                  [](T& s, const Color& c) {
                                      // SetColors takes a whole block, so the setter edits a copy
                                      // of the current one and hands it back. The two tints can
                                      // thus be applied in either order: a red normalColor
                                      // followed by a blue selectedColor ends with both, and
                                      // whatever else the block holds stays as it was.
                                      ColorBlock colors = s.Colors();
                                      colors.normal = c;
                                      s.SetColors(colors);
                                  })
        .template Property<Color>("selectedColor", [](T& s, const Color& c) {
            // Reads the block afresh at this point, so a normalColor applied earlier is carried
            // along and not overwritten.
            ColorBlock colors = s.Colors();
            colors.selected = c;
            s.SetColors(colors);
        });
}

// What a template says of its character animation: the animation that holds the first pose and
// whether it loops.
struct StartingAnimation {
    std::string name;
    // Stays false for content that names an animation without saying whether it loops.
    bool loop = false;
};

// Used for Image and Text. Being a template, it gives each setter the concrete type that its
// Fields object describes, so no cast from a common base is needed.
template <class T>
void GraphicFields(Fields<T>& f) {
    f.template Property<Color>("color", [](T& g, const Color& c) {
         g.SetColor(c);
     }).template Property<bool>("raycastTarget", [](T& g, const bool& on) {
        g.SetRaycastTarget(on);
    });
}
}  // namespace

// The order puts each enum and plain struct registered here ahead of the first component that uses
// it. AnimationClip is registered along with the skeleton animation but serves the Animator's
// clips too, so the last two steps belong together: dropping the first of them would leave the
// Animator without a description of its clips.
void EngineContentTypes::Register(TypeRegistry& registry) {
    RegisterEnums(registry);
    RegisterWorld(registry);
    RegisterInterface(registry);
    RegisterLayouts(registry);
    RegisterSkeletonAnimation(registry);
    RegisterAnimator(registry);
}

// Each pair gives the spelling used in content and the value it stands for. The spellings match
// the enumerators, but they are separate strings: renaming an enumerator in C++ leaves files valid
// as long as its string stays. A new enumerator needs a pair here before content can name it.
void EngineContentTypes::RegisterEnums(TypeRegistry& r) {
    r.Enum<CameraClear>("CameraClear",
                        {{"COLOR", CameraClear::COLOR}, {"NOTHING", CameraClear::NOTHING}});
    r.Enum<MaskEffect>("MaskEffect", {{"HIDE_WHERE_PAINTED", MaskEffect::HIDE_WHERE_PAINTED},
                                      {"SHOW_WHERE_PAINTED", MaskEffect::SHOW_WHERE_PAINTED}});
    r.Enum<CanvasMode>("CanvasMode", {{"SCREEN", CanvasMode::SCREEN},
                                      {"CAMERA", CanvasMode::CAMERA},
                                      {"WORLD", CanvasMode::WORLD}});
    r.Enum<ScaleMode>("ScaleMode", {{"CONSTANT_PIXEL_SIZE", ScaleMode::CONSTANT_PIXEL_SIZE},
                                    {"SCALE_WITH_SCREEN_SIZE", ScaleMode::SCALE_WITH_SCREEN_SIZE}});
    r.Enum<ImageType>("ImageType", {{"SIMPLE", ImageType::SIMPLE}, {"FILLED", ImageType::FILLED}});
    r.Enum<FillOrigin>("FillOrigin", {{"LEFT", FillOrigin::LEFT}, {"RIGHT", FillOrigin::RIGHT}});
    // Each name gives the row first and then the column; three rows by three columns make the nine
    // pairs.
    r.Enum<TextAnchor>("TextAnchor", {{"UPPER_LEFT", TextAnchor::UPPER_LEFT},
                                      {"UPPER_CENTER", TextAnchor::UPPER_CENTER},
                                      {"UPPER_RIGHT", TextAnchor::UPPER_RIGHT},
                                      {"MIDDLE_LEFT", TextAnchor::MIDDLE_LEFT},
                                      {"MIDDLE_CENTER", TextAnchor::MIDDLE_CENTER},
                                      {"MIDDLE_RIGHT", TextAnchor::MIDDLE_RIGHT},
                                      {"LOWER_LEFT", TextAnchor::LOWER_LEFT},
                                      {"LOWER_CENTER", TextAnchor::LOWER_CENTER},
                                      {"LOWER_RIGHT", TextAnchor::LOWER_RIGHT}});
    r.Enum<FitMode>("FitMode", {{"UNCONSTRAINED", FitMode::UNCONSTRAINED},
                                {"PREFERRED_SIZE", FitMode::PREFERRED_SIZE}});
    r.Enum<MovementType>("MovementType", {{"UNRESTRICTED", MovementType::UNRESTRICTED},
                                          {"ELASTIC", MovementType::ELASTIC},
                                          {"CLAMPED", MovementType::CLAMPED}});
    r.Enum<EndOfPath>("EndOfPath", {{"WRAP", EndOfPath::WRAP},
                                    {"TURN_BACK", EndOfPath::TURN_BACK},
                                    {"STAY", EndOfPath::STAY}});
    // "WORLD" is also a CanvasMode name. The two do not clash, because the enum type of the field
    // decides which list a name belongs to.
    r.Enum<PathSpace>("PathSpace", {{"WORLD", PathSpace::WORLD}, {"LOCAL", PathSpace::LOCAL}});
}

// Components that take fields from a helper get a named Fields variable, because a helper's
// non-const reference cannot bind to a temporary. The others chain their properties on an unnamed
// Fields object that is gone at the end of the statement.
void EngineContentTypes::RegisterWorld(TypeRegistry& r) {
    Fields<SpriteRenderer> sprite("SpriteRenderer", r);
    sprite
        .Property<SpriteField>(
            "sprite", [](SpriteRenderer& s, const SpriteField& v) { s.SetSprite(v.Asset()); })
        .Property<Color>("color", [](SpriteRenderer& s, const Color& c) { s.SetColor(c); })
        .Property<bool>("flipX", [](SpriteRenderer& s, const bool& on) { s.SetFlipX(on); })
        .Property<bool>("flipY", [](SpriteRenderer& s, const bool& on) { s.SetFlipY(on); });
    Sorting(sprite);

    // cullingMask and hiddenLayers both end in SetCullingMask with a complete mask. They do not
    // combine: if a file gives both, the one applied last decides, so a camera should use one or
    // the other. The cast keeps the bit pattern of the int, so -1 becomes a mask with all 32 bits
    // set.
    Fields<Camera>("Camera", r)
        .Property<float>("orthographicSize",
                         [](Camera& c, const float& v) { c.SetOrthographicSize(v); })
        .Property<CameraClear>("clearMode",
                               [](Camera& c, const CameraClear& v) { c.SetClearMode(v); })
        .Property<Color>("backgroundColor",
                         [](Camera& c, const Color& v) { c.SetBackgroundColor(v); })
        .Property<int>("cullingMask",
                       [](Camera& c, const int& v) { c.SetCullingMask(static_cast<uint32_t>(v)); })
        // Every layer but these: easier to read than a mask with all bits but a few set.
        .Property<std::vector<int>>("hiddenLayers",
                                    [](Camera& c, const std::vector<int>& layers) {
                                        // Starts from all layers and clears one bit for each
                                        // listed layer: [3, 5] gives EVERYTHING without Bit(3) and
                                        // Bit(5). An empty list leaves EVERYTHING, and a layer
                                        // listed twice changes nothing more, as its bit is already
                                        // clear.
                                        uint32_t mask = Layers::EVERYTHING;
                                        for (int layer : layers) mask &= ~Layers::Bit(layer);
                                        c.SetCullingMask(mask);
                                    })
        .Property<float>("depth", [](Camera& c, const float& v) { c.SetDepth(v); });

    Fields<MaskedQuadRenderer> masked("MaskedQuadRenderer", r);
    // The effect belongs to the renderer's material, not to the renderer, so its setter relies on
    // GetMaterial already returning one. Size and colour go to the renderer itself.
    masked
        .Property<MaskEffect>("effect", [](MaskedQuadRenderer& q,
                                           const MaskEffect& v) { q.GetMaterial()->SetEffect(v); })
        .Property<Vector2>("quadSize",
                           [](MaskedQuadRenderer& q, const Vector2& v) { q.SetQuadSize(v); })
        .Property<Color>("color", [](MaskedQuadRenderer& q, const Color& c) { q.SetColor(c); });
    Sorting(masked);

    // The control points go over as one list in file order, so no step leaves the path with only
    // some of them.
    Fields<BezierPath>("BezierPath", r)
        .Property<std::vector<Vector3>>(
            "controlPoints",
            [](BezierPath& p, const std::vector<Vector3>& v) { p.SetControlPoints(v); })
        .Property<PathSpace>("space", [](BezierPath& p, const PathSpace& v) { p.SetSpace(v); });

    Fields<AudioSource>("AudioSource", r)
        .Property<AssetRef<AudioClip>>("clip",
                                       [](AudioSource& a, const AssetRef<AudioClip>& v) {
                                           // The reference yields a pointer to a const clip while
                                           // SetClip takes a writable one. The cast makes no copy:
                                           // the result shares ownership of the same clip, so a
                                           // change made through it would show to every other
                                           // holder. A null reference stays null.
                                           a.SetClip(std::const_pointer_cast<AudioClip>(v.Asset()));
                                       })
        .Property<float>("volume", [](AudioSource& a, const float& v) { a.SetVolume(v); })
        .Property<bool>("loop", [](AudioSource& a, const bool& v) { a.SetLoop(v); })
        .Property<bool>("mute", [](AudioSource& a, const bool& v) { a.SetMute(v); })
        .Property<bool>("playOnEnable",
                        [](AudioSource& a, const bool& v) { a.SetPlayOnEnable(v); });

    // Adds the fields common to the three collider types. With an auto parameter one lambda serves
    // them all, and C is the collider type taken from the Fields object. decltype(f) is a
    // reference type, which has no nested names, so the reference is stripped before Type is
    // looked up.
    auto collider = [](auto& f) {
        using C = typename std::remove_reference_t<decltype(f)>::Type;
        f.template Property<bool>("isTrigger", [](C& c, const bool& v) {
             c.SetTrigger(v);
         }).template Property<Vector2>("offset", [](C& c, const Vector2& v) { c.SetOffset(v); });
    };
    // Each collider gets the common fields first and then the one that gives its shape: radius,
    // size or points.
    Fields<CircleCollider2D> circle("CircleCollider2D", r);
    collider(circle);
    circle.Property<float>("radius", [](CircleCollider2D& c, const float& v) { c.SetRadius(v); });
    Fields<BoxCollider2D> box("BoxCollider2D", r);
    collider(box);
    box.Property<Vector2>("size", [](BoxCollider2D& c, const Vector2& v) { c.SetSize(v); });
    Fields<PolygonCollider2D> polygon("PolygonCollider2D", r);
    collider(polygon);
    polygon.Property<std::vector<Vector2>>(
        "points", [](PolygonCollider2D& c, const std::vector<Vector2>& v) { c.SetPoints(v); });

    using P = ParticleEmitter;
    // Content writes a range as a Vector2, x for the first bound and y for the second, so (0.5,
    // 1.5) becomes {0.5, 1.5}. The bounds are taken as written, neither sorted nor clamped. The
    // setters below capture this lambda by value, since they are kept for later use and must not
    // refer to a local of this function.
    auto range = [](FloatRange& target, const Vector2& v) { target = {v.x, v.y}; };
    Fields<P> particles("ParticleEmitter", r);
    // These setters write straight into the emitter's settings. Each touches one member and leaves
    // the others alone, so their order does not matter. A new setting needs an entry here before
    // content can reach it.
    particles
        .Property<int>("burstCount", [](P& p, const int& v) { p.MutableSettings().burstCount = v; })
        .Property<float>("emissionRate",
                         [](P& p, const float& v) { p.MutableSettings().emissionRate = v; })
        .Property<float>("duration", [](P& p, const float& v) { p.MutableSettings().duration = v; })
        .Property<Vector2>(
            "lifetime", [range](P& p, const Vector2& v) { range(p.MutableSettings().lifetime, v); })
        .Property<Vector2>(
            "startSpeed",
            [range](P& p, const Vector2& v) { range(p.MutableSettings().startSpeed, v); })
        .Property<float>("direction",
                         [](P& p, const float& v) { p.MutableSettings().direction = v; })
        .Property<float>("spreadAngle",
                         [](P& p, const float& v) { p.MutableSettings().spreadAngle = v; })
        .Property<float>("spawnRadius",
                         [](P& p, const float& v) { p.MutableSettings().spawnRadius = v; })
        .Property<Vector2>("gravity",
                           [](P& p, const Vector2& v) { p.MutableSettings().gravity = v; })
        .Property<float>("startScale",
                         [](P& p, const float& v) { p.MutableSettings().startScale = v; })
        .Property<float>("endScale", [](P& p, const float& v) { p.MutableSettings().endScale = v; })
        .Property<float>("startAlpha",
                         [](P& p, const float& v) { p.MutableSettings().startAlpha = v; })
        .Property<float>("endAlpha", [](P& p, const float& v) { p.MutableSettings().endAlpha = v; })
        .Property<Color>("color", [](P& p, const Color& v) { p.MutableSettings().color = v; })
        .Property<Vector2>(
            "startRotation",
            [range](P& p, const Vector2& v) { range(p.MutableSettings().startRotation, v); })
        .Property<Vector2>("spin",
                           [range](P& p, const Vector2& v) { range(p.MutableSettings().spin, v); })
        .Property<bool>("additive", [](P& p, const bool& v) { p.MutableSettings().additive = v; })
        .Property<bool>("playOnStart",
                        [](P& p, const bool& v) { p.MutableSettings().playOnStart = v; })
        .Property<int>("maxParticles",
                       [](P& p, const int& v) { p.MutableSettings().maxParticles = v; })
        .Property<float>("startDelay",
                         [](P& p, const float& v) { p.MutableSettings().startDelay = v; })
        .Property<float>("drag", [](P& p, const float& v) { p.MutableSettings().drag = v; })
        .Property<float>("growTime", [](P& p, const float& v) { p.MutableSettings().growTime = v; })
        .Property<float>("twinkleRate",
                         [](P& p, const float& v) { p.MutableSettings().twinkleRate = v; })
        .Property<float>("twinkleDepth",
                         [](P& p, const float& v) { p.MutableSettings().twinkleDepth = v; })
        .Property<std::vector<SpriteField>>("sprites", [](P& p, const std::vector<SpriteField>& v) {
            // Clearing first makes the list replace whatever sprites the settings held; without
            // it, applying the field again would append to the old ones. An empty list therefore
            // leaves no sprites. The entries keep the order of the file.
            p.MutableSettings().sprites.clear();
            for (const SpriteField& s : v) p.MutableSettings().sprites.push_back(s.Asset());
        });
    Sorting(particles);
}

// Graphics take their common fields from GraphicFields and controls take theirs from
// SelectableFields, each followed by what the component has of its own. A field added to one of
// those helpers appears on every component that uses it.
void EngineContentTypes::RegisterInterface(TypeRegistry& r) {
    Fields<RectTransform>("RectTransform", r)
        .Property<Vector2>("anchorMin",
                           [](RectTransform& t, const Vector2& v) { t.SetAnchorMin(v); })
        .Property<Vector2>("anchorMax",
                           [](RectTransform& t, const Vector2& v) { t.SetAnchorMax(v); })
        .Property<Vector2>("pivot", [](RectTransform& t, const Vector2& v) { t.SetPivot(v); })
        .Property<Vector2>("anchoredPosition",
                           [](RectTransform& t, const Vector2& v) { t.SetAnchoredPosition(v); })
        .Property<Vector2>("sizeDelta",
                           [](RectTransform& t, const Vector2& v) { t.SetSizeDelta(v); });

    Fields<Canvas> canvas("Canvas", r);
    canvas.Property<CanvasMode>("mode", [](Canvas& c, const CanvasMode& v) { c.SetMode(v); });
    Sorting(canvas);

    Fields<CanvasScaler>("CanvasScaler", r)
        .Property<ScaleMode>("mode", [](CanvasScaler& s, const ScaleMode& v) { s.SetMode(v); })
        .Property<Vector2>("referenceResolution",
                           [](CanvasScaler& s, const Vector2& v) { s.SetReferenceResolution(v); })
        .Property<float>("matchWidthOrHeight",
                         [](CanvasScaler& s, const float& v) { s.SetMatchWidthOrHeight(v); });

    Fields<Image> image("Image", r);
    GraphicFields(image);
    image
        .Property<SpriteField>("sprite",
                               [](Image& i, const SpriteField& v) {
                                   // SetSprite takes the sprite itself here and not a pointer, so
                                   // a reference without an asset must not be dereferenced. In
                                   // that case the image keeps the sprite it has. SpriteRenderer
                                   // differs: it is handed the pointer as it is, null included.
                                   if (v.Asset()) i.SetSprite(*v.Asset());
                               })
        .Property<ImageType>("type", [](Image& i, const ImageType& v) { i.SetType(v); })
        .Property<FillOrigin>("fillOrigin",
                              [](Image& i, const FillOrigin& v) { i.SetFillOrigin(v); })
        .Property<float>("fillAmount", [](Image& i, const float& v) { i.SetFillAmount(v); })
        .Property<bool>("preserveAspect", [](Image& i, const bool& v) { i.SetPreserveAspect(v); })
        .Property<bool>("cover", [](Image& i, const bool& v) { i.SetCover(v); });

    Fields<Text> text("Text", r);
    GraphicFields(text);
    text.Property<std::string>("text", [](Text& t, const std::string& v) { t.SetText(v); })
        .Property<int>("fontSize", [](Text& t, const int& v) { t.SetFontSize(v); })
        .Property<TextAnchor>("alignment", [](Text& t, const TextAnchor& v) { t.SetAlignment(v); })
        .Property<bool>("wrap", [](Text& t, const bool& v) { t.SetWrap(v); });

    // Field names belong to their component, so this interactable is a separate entry from the one
    // that SelectableFields gives to Button and Dropdown.
    Fields<CanvasGroup>("CanvasGroup", r)
        .Property<float>("alpha", [](CanvasGroup& g, const float& v) { g.SetAlpha(v); })
        .Property<bool>("interactable", [](CanvasGroup& g, const bool& v) { g.SetInteractable(v); })
        .Property<bool>("blocksRaycasts",
                        [](CanvasGroup& g, const bool& v) { g.SetBlocksRaycasts(v); });

    // A button has only the common control fields; what a click does is not among them.
    Fields<Button> button("Button", r);
    SelectableFields(button);

    Fields<Dropdown> dropdown("Dropdown", r);
    SelectableFields(dropdown);
    // captionText is a component reference, which only a template can hold; Get turns it into the
    // pointer that the setter passes on. The other fields are plain values.
    dropdown
        .Property<Ref<Text>>("captionText",
                             [](Dropdown& d, const Ref<Text>& t) { d.SetCaptionText(t.Get()); })
        .Property<float>("itemHeight", [](Dropdown& d, const float& v) { d.SetItemHeight(v); })
        .Property<int>("itemFontSize", [](Dropdown& d, const int& v) { d.SetItemFontSize(v); });

    // The fields are set independently of each other. elasticity, for one, reaches the component
    // whatever movement says, and both axes may be switched on at once. content and viewport are
    // separate references, so a template names each of them.
    Fields<ScrollRect>("ScrollRect", r)
        .Property<Ref<RectTransform>>(
            "content", [](ScrollRect& s, const Ref<RectTransform>& t) { s.SetContent(t.Get()); })
        .Property<Ref<RectTransform>>(
            "viewport", [](ScrollRect& s, const Ref<RectTransform>& t) { s.SetViewport(t.Get()); })
        .Property<bool>("horizontal", [](ScrollRect& s, const bool& v) { s.SetHorizontal(v); })
        .Property<bool>("vertical", [](ScrollRect& s, const bool& v) { s.SetVertical(v); })
        .Property<MovementType>("movement",
                                [](ScrollRect& s, const MovementType& v) { s.SetMovement(v); })
        .Property<float>("elasticity", [](ScrollRect& s, const float& v) { s.SetElasticity(v); })
        .Property<bool>("inertia", [](ScrollRect& s, const bool& v) { s.SetInertia(v); });

    // These two have no fields to fill in. The statements are there for the registration alone,
    // which lets a template name the components; they look idle, but removing one would take its
    // type out of the content format.
    Fields<RectMask>("RectMask", r);
    Fields<InsetAvoider>("InsetAvoider", r);
}

void EngineContentTypes::RegisterLayouts(TypeRegistry& r) {
    // spacing is a Vector2 here, one value for each axis, while the horizontal and vertical groups
    // below use the same name for a single float. A value copied from one kind of group to the
    // other has the wrong shape.
    Fields<GridLayoutGroup>("GridLayoutGroup", r)
        .Property<Vector2>("cellSize",
                           [](GridLayoutGroup& g, const Vector2& v) { g.SetCellSize(v); })
        .Property<Vector2>("spacing", [](GridLayoutGroup& g, const Vector2& v) { g.SetSpacing(v); })
        .Property<int>("columns", [](GridLayoutGroup& g, const int& v) { g.SetColumns(v); });
    // Gives the horizontal and vertical groups identical fields, in the same way as the collider
    // helper: B is the group type that the Fields object describes. An option that only one of
    // them should have must go after its call, not in here.
    auto box = [](auto& f) {
        using B = typename std::remove_reference_t<decltype(f)>::Type;
        f.template Property<float>("spacing", [](B& b, const float& v) { b.SetSpacing(v); })
            .template Property<bool>("controlChildWidth",
                                     [](B& b, const bool& v) { b.SetControlChildWidth(v); })
            .template Property<bool>("controlChildHeight",
                                     [](B& b, const bool& v) { b.SetControlChildHeight(v); });
    };
    Fields<HorizontalLayoutGroup> horizontal("HorizontalLayoutGroup", r);
    box(horizontal);
    Fields<VerticalLayoutGroup> vertical("VerticalLayoutGroup", r);
    box(vertical);
    // Each axis has its own mode, so an object can leave its width UNCONSTRAINED and take
    // PREFERRED_SIZE for its height.
    Fields<ContentSizeFitter>("ContentSizeFitter", r)
        .Property<FitMode>("horizontalFit",
                           [](ContentSizeFitter& c, const FitMode& v) { c.SetHorizontalFit(v); })
        .Property<FitMode>("verticalFit",
                           [](ContentSizeFitter& c, const FitMode& v) { c.SetVerticalFit(v); });
}

// Registers from the inside out: the enums, then the key, the track that holds keys, the clip that
// holds tracks, and last the component that takes clips.
void EngineContentTypes::RegisterSkeletonAnimation(TypeRegistry& r) {
    // A track drives one of these at a time, so a diagonal move takes two tracks on the same path,
    // one for POSITION_X and one for POSITION_Y, each with its own keys.
    r.Enum<AnimatedProperty>("AnimatedProperty", {{"POSITION_X", AnimatedProperty::POSITION_X},
                                                  {"POSITION_Y", AnimatedProperty::POSITION_Y},
                                                  {"ROTATION_Z", AnimatedProperty::ROTATION_Z},
                                                  {"SCALE_X", AnimatedProperty::SCALE_X},
                                                  {"SCALE_Y", AnimatedProperty::SCALE_Y},
                                                  {"ALPHA", AnimatedProperty::ALPHA}});
    r.Enum<KeyInterpolation>("KeyInterpolation", {{"LINEAR", KeyInterpolation::LINEAR},
                                                  {"STEP", KeyInterpolation::STEP},
                                                  {"SMOOTH", KeyInterpolation::SMOOTH}});
    // Field binds a name directly to a data member, which suits plain structs that have no setters
    // to call. The value type comes from the member, so changing that member's type in C++ also
    // changes what content has to hold.
    Fields<Keyframe>("Keyframe", r)
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("toNext", &Keyframe::toNext);
    Fields<AnimationTrack>("AnimationTrack", r)
        .Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("keys", &AnimationTrack::keys);
    // length is a field of its own; nothing here derives it from the time of the last key, so the
    // two are written separately.
    Fields<AnimationClip>("AnimationClip", r)
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("tracks", &AnimationClip::tracks);
    // Exists only to be read from content. Name and loop flag travel together because
    // SetStartingAnimation takes both in one call; as two separate properties, each setter would
    // have only half of what that call needs.
    Fields<StartingAnimation>("StartingAnimation", r)
        .Field("name", &StartingAnimation::name)
        .Field("loop", &StartingAnimation::loop);
    using S = SkeletonAnimation;
    Fields<S>("SkeletonAnimation", r)
        .Property<std::vector<AnimationClip>>("animations",
                                              [](S& s, const std::vector<AnimationClip>& clips) {
                                                  // Adds the clips one by one in file order and clears
                                                  // nothing first, unlike the particle sprites, so
                                                  // animations the component already has are not
                                                  // removed here.
                                                  for (const AnimationClip& clip : clips)
                                                      s.AddAnimation(clip);
                                              })
        .Property<StartingAnimation>("startingAnimation",
                                     [](S& s, const StartingAnimation& start) {
                                         s.SetStartingAnimation(start.name, start.loop);
                                     })
        .Property<float>("timeScale", [](S& s, const float& scale) { s.SetTimeScale(scale); });
}

// Reads the same AnimationClip structure as SkeletonAnimation, so a clip is written alike for
// both. The default clip is a plain string here, with no loop flag beside it, because
// SetDefaultClip takes only a name.
void EngineContentTypes::RegisterAnimator(TypeRegistry& r) {
    Fields<Animator>("Animator", r)
        .Property<std::vector<AnimationClip>>(
            "clips",
            [](Animator& a, const std::vector<AnimationClip>& clips) {
                // Each clip is handed over separately, so an empty list makes no call and leaves
                // the animator as it was.
                for (const AnimationClip& clip : clips) a.AddClip(clip);
            })
        .Property<std::string>("defaultClip",
                               [](Animator& a, const std::string& name) { a.SetDefaultClip(name); })
        .Property<float>("speed", [](Animator& a, const float& speed) { a.SetSpeed(speed); });
}

}  // namespace vb
