#pragma once

namespace vb {

class Camera;
class Transform;

// Moves a care step's tool a step towards the world point under the held finger, at `speed`
// (fraction of the way per second); nothing while a popup is up or no finger is down.
void GlideToolToPointer(Transform* tool, Camera* camera, float speed);

}  // namespace vb
