#pragma once

namespace vb {

class Engine;

// Advances every active particle emitter by the frame's game time in the engine's animation
// phase. Stateless; the app (or a test) installs it once per engine.
class ParticleSystem {
public:
    // The system's id in the engine (for Engine::RemoveSystem).
    static int Install(Engine& engine);
    // One step of every active emitter, as the installed system does each frame.
    static void AdvanceAll(float seconds);
};

}  // namespace vb
