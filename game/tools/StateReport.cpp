#include "game/tools/StateReport.h"

#include <filesystem>

#include "engine/harness/StateChecksum.h"
#include "engine/storage/AppPaths.h"
#include "game/core/UserData.h"

namespace vb {

std::string StateReport::Line() {
    const std::filesystem::path data = AppPaths::DataDir();
    StateChecksum saved;
    saved.AddPrefs();
    saved.AddPath(data / "UserData" / "PlayData.json", data);
    const int photos = UserData::TotalScreenShot();
    saved.AddNumber(photos);
    saved.AddPath(data / "CaptureImage", data);
    // The player's progress alone: what every build of the game must agree on. Photos and
    // scene hold pixels and placements that differ with the GPU and the maths library.
    StateChecksum progress;
    progress.AddPrefs();
    progress.AddPath(data / "UserData" / "PlayData.json", data);
    progress.AddNumber(photos);
    StateChecksum scene;
    scene.AddScenes();
    StateChecksum both;
    both.AddNumber(static_cast<int64_t>(saved.Value()));
    both.AddNumber(static_cast<int64_t>(scene.Value()));
    return "state checksum " + both.Hex() + " (saved " + saved.Hex() + ", scene " + scene.Hex() +
           ", photos " + std::to_string(photos) + ", progress " + progress.Hex() + ")";
}

}  // namespace vb
