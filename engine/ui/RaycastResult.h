#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace vb {

class Canvas;
class GameObject;
class Graphic;

// One interface element under a screen point, as EventSystem::RaycastAll reports it.
struct RaycastResult {
    Ref<GameObject> object;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int layer = 0;        // the object's layer
    Vector2 screenPoint;  // reference pixels, origin top left
};

}  // namespace vb
