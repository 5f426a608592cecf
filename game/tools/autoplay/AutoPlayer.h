#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/app/InputDriver.h"
#include "engine/core/Ref.h"
#include "engine/harness/GestureQueue.h"
#include "game/tools/autoplay/GalleryIndex.h"
#include "game/tools/autoplay/ShellPlayer.h"

namespace vb {

class Component;
class IStep;
class StepPlayer;
struct AutoPlayContext;

// The built-in player (`--autoplay DOLLS`): plays that many dolls from wherever the saved state
// stands, through the pointer alone, as a person would: each step by the player for its kind,
// popups and ads answered, now and then the settings, the album, a step back, or home to the
// lobby and back in. Fails with the doll, the step and the reason when a screen does not move
// on in time. With a screenshot folder it keeps one picture of every step and an index.html.
// Made by main and owned by the runner.
class AutoPlayer : public InputDriver {
public:
    using Screenshot = std::function<bool(const std::string& name)>;

    struct Settings {
        int dolls = 1;
        uint64_t seed = 1;
        std::string galleryDir;  // empty: no gallery
        double stepTimeout = 120;
    };

    AutoPlayer(Settings settings, Screenshot screenshot);
    ~AutoPlayer() override;

    void Step() override;
    State GetState() const override { return _state; }
    const std::string& Error() const override { return _error; }
    void Finish() override;

    int DollsPlayed() const { return _dollsDone; }

private:
    void Think(double now);
    void PlayStep(IStep& step, double now);
    void BeginStep(IStep& step, double now);
    // An errand in the middle of a doll (settings, home and back); true when one started.
    bool RunErrand(IStep& step);
    // The check-out has been left: the doll is done.
    void LeaveCheckOut(double now);
    // Looks at the moment between two dolls until it has gone; one picture once it announces.
    void WatchCelebration(Component& celebration, bool announced, double now);
    void NoteDoll(int doll);
    static int ShownDoll();
    bool IsLastStep() const;
    void Shoot(const std::string& row, const std::string& name);
    void Fail(const std::string& why);
    // Starts `since` at the first call of a wait; true once the wait has passed the timeout.
    bool Stuck(double& since, double now) const;
    // The lobby, or the doll and step under way, for a failure's line.
    std::string Where() const;

    Settings _settings;
    Screenshot _screenshot;
    GestureQueue _hand;
    std::mt19937_64 _dice;
    std::set<std::pair<int, int>> _wentBack;
    std::unique_ptr<AutoPlayContext> _context;
    ShellPlayer _shell;
    std::unique_ptr<StepPlayer> _player;
    Ref<Component> _step;
    Ref<Component> _celebration;
    double _announcedAt = -1;
    std::string _stepName;
    double _screenSince = 0;
    double _overlaySince = -1;  // since when a popup or an ad has been in front
    double _loadingSince = -1;  // since when the doll has been loading
    bool _shot = false;
    bool _inLobby = false;
    bool _lobbyShot = false;
    int _doll = -1;
    int _dollRun = -1;  // dolls done when this doll began
    std::string _dollName;
    std::map<int, int> _plays;  // times each doll has been begun
    bool _onCheckOut = false;
    int _dollsDone = 0;
    int _screenOrder = 0;
    int _settingsAt = 0;
    int _homeAt = 0;
    bool _settingsDone = false;
    bool _homeDone = false;
    std::set<std::tuple<std::string, int, std::string>> _seen;
    double _finishAt = -1;
    GalleryIndex _gallery;
    State _state = State::RUNNING;
    std::string _error;
};

}  // namespace vb
