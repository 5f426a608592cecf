#pragma once

namespace vb {

// What game code may ask of the running app: its frame rate, vertical sync, and to quit.
// The runner reads these each frame.
class Application {
public:
    static int TargetFrameRate();
    // 0 or less: as fast as the display allows.
    static void SetTargetFrameRate(int framesPerSecond);
    static bool VSync();
    static void SetVSync(bool on);
    static void Quit();
    static bool QuitRequested();
    static void Reset();
};

}  // namespace vb
