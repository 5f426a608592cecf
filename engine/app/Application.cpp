/*
 * Stores the app's settings in one shared object; setting a value or asking to quit only records
 * it for whoever reads it.
 */
#include "engine/app/Application.h"

namespace vb {

namespace {
struct Settings {
    int targetFrameRate = 60;
    bool vsync = true;
    bool quit = false;
};
Settings& Current() {
    static Settings settings;
    return settings;
}
}  // namespace

int Application::TargetFrameRate() {
    return Current().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Current().targetFrameRate = framesPerSecond;
}
bool Application::VSync() {
    return Current().vsync;
}
void Application::SetVSync(bool on) {
    Current().vsync = on;
}
void Application::Quit() {
    Current().quit = true;
}
bool Application::QuitRequested() {
    return Current().quit;
}
void Application::Reset() {
    // Replaces the whole object, so a pending quit is dropped and the rate returns to 60 with sync
    // on.
    Current() = Settings{};
}

}  // namespace vb
