/*
 * Plays the game by polling: each Step advances the queued gesture, and only an idle hand leads to
 * a new look at the screen. A look tests the possible situations in a fixed order: end of run,
 * celebration, popup or ad, loading, lobby, and last the step under way. The shell player and the
 * step players choose the taps, while this class keeps the timeouts, counts the dolls and takes
 * the pictures. A doll normally counts as done when the step after its check-out, or the lobby, is
 * first seen.
 */
#include "game/tools/autoplay/AutoPlayer.h"

#include <cstdio>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/UserData.h"
#include "game/doll/DollDataSO.h"
#include "game/doll/SequenceSO.h"
#include "game/play/GamePlay.h"
#include "game/play/IStep.h"
#include "game/steps/dressup/SelectItem.h"
#include "game/steps/finale/CheckOut.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"
#include "game/tools/autoplay/StepPlayer.h"
#include "game/tools/autoplay/StepPlayers.h"
#include "game/ui/DollCelebration.h"

namespace vb {

namespace {
constexpr double SETTLE_SECONDS = 1.2;
constexpr double END_SETTLE_SECONDS = 2.5;
constexpr float LOOK_SECONDS = 0.2f;
constexpr double CELEBRATION_SETTLE_SECONDS = 0.7;

// Pads to two digits, 3 to "03", so that picture names sort in the order played up to 99.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}
}  // namespace

// The dice read the seed from `_settings`, as the parameter has been moved from by then; this
// needs `_settings` declared before `_dice`.
AutoPlayer::AutoPlayer(Settings settings, Screenshot screenshot)
    : _settings(std::move(settings)), _screenshot(std::move(screenshot)), _dice(_settings.seed) {
    // The context holds references to the hand, the dice and the set of steps gone back from.
    // Those members must stay declared before `_context`, so that they are built before it and
    // destroyed after it.
    _context = std::make_unique<AutoPlayContext>(AutoPlayContext{_hand, _dice, 0, 0, _wentBack});
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
AutoPlayer::~AutoPlayer() = default;

// Ends the run for good: Step does nothing once the state has left RUNNING, and the queued
// gestures are dropped.
void AutoPlayer::Fail(const std::string& why) {
    _hand.Clear();
    _state = State::FAILED;
    _error = "autoplay: " + why;
}

void AutoPlayer::Step() {
    if (_state != State::RUNNING) return;
    if (_hand.IsIdle()) Think(Time::UnscaledTimePrecise());
    // Think may have ended the run, hence the second test. Otherwise a gesture it has just queued
    // starts in this same call.
    if (_state == State::RUNNING) _hand.Step();
}

void AutoPlayer::Think(double now) {
    // Negative until the last doll is done. Once it is set, looks only wait for that time, then
    // take the end picture and finish.
    if (_finishAt >= 0) {
        if (now < _finishAt) return _hand.Pause(LOOK_SECONDS);
        Shoot("End", "end_" + std::string(ShellPlayer::LobbyShown() ? "lobby" : "play"));
        Log::Report("autoplay: played " + std::to_string(_dollsDone) + " doll(s) in " +
                    Seconds(now) + " of game time");
        _state = State::FINISHED;
        return;
    }
    // Over everything, a popup that opens beneath it included: that one waits for it.
    if (DollCelebration* celebration = DollCelebration::Shown())
        return WatchCelebration(*celebration, celebration->IsAnnounced(), now);
    // Every wait has the same watchdog: a popup or an ad that never goes, a doll that never
    // loads, as well as a lobby or a step that does not move on.
    if (_shell.HandleOverlays(*_context, now)) {
        if (Stuck(_overlaySince, now))
            Fail(Where() + ": a popup or an ad stayed open for " + Seconds(_settings.stepTimeout) +
                 ": waiting for " + _shell.Waiting());
        return;
    }
    // Reset only by a look that finds nothing in front, so popups that follow one another without
    // a gap share one timeout.
    _overlaySince = -1;
    GamePlay* play = Engine::Instance().FindFirst<GamePlay>();
    const bool playing = play && play->GetGameObject().ActiveInHierarchy();
    if (playing && (play->IsLoading() || !play->CurrentStep())) {
        if (Stuck(_loadingSince, now))
            return Fail(Where() + ": the doll did not load within " +
                        Seconds(_settings.stepTimeout));
        return _hand.Pause(LOOK_SECONDS);
    }
    _loadingSince = -1;
    if (!playing && ShellPlayer::LobbyShown()) {
        // Runs once per arrival in the lobby: it starts the lobby's clock and counts a doll whose
        // check-out has just been left. The lobby picture is taken once per run.
        if (!_inLobby) {
            _inLobby = true;
            _screenSince = now;
            _shell.EnterLobby(now);
            LeaveCheckOut(now);
            if (_finishAt >= 0) return;
            if (!_lobbyShot) Shoot("Lobby", "lobby_start");
            _lobbyShot = true;
        }
        if (now - _screenSince > _settings.stepTimeout)
            return Fail("the lobby does not start a doll: waiting for " + _shell.Waiting());
        return _shell.PlayLobby(*_context, now);
    }
    if (!playing) {
        if (now > _settings.stepTimeout) Fail("neither the lobby nor a doll shows");
        return _hand.Pause(LOOK_SECONDS);
    }
    // Makes the next sight of the lobby count as a new arrival.
    _inLobby = false;
    PlayStep(*play->CurrentStep(), now);
}

// The caller sets `since` back to a negative value when the wait is over. With a timeout of 120, a
// wait first seen at 10 s is stuck once the clock passes 130 s.
bool AutoPlayer::Stuck(double& since, double now) const {
    if (since < 0) since = now;
    return now - since > _settings.stepTimeout;
}

std::string AutoPlayer::Where() const {
    if (_inLobby || _doll < 0) return "in the lobby";
    return "doll " + std::to_string(_doll) + " step " + std::to_string(_context->stepIndex) + " (" +
           _stepName + ")";
}

void AutoPlayer::WatchCelebration(Component& celebration, bool announced, double now) {
    // Another celebration object starts afresh, so each one can get its own picture.
    if (&celebration != _celebration.Get()) {
        _celebration = Ref<Component>(celebration);
        _announcedAt = -1;
    }
    if (announced && _announcedAt < 0) _announcedAt = now;
    // The banner pops in for half a second; the picture shows it in place.
    if (_announcedAt >= 0 && now - _announcedAt >= CELEBRATION_SETTLE_SECONDS) {
        // Infinity marks the picture as taken: `now` minus infinity never reaches the settle time,
        // and the value is not negative, so the announcement cannot set it again.
        _announcedAt = std::numeric_limits<double>::infinity();
        Shoot(_dollName, _dollName + "_celebration");
    }
    _hand.Pause(LOOK_SECONDS);
}

void AutoPlayer::LeaveCheckOut(double now) {
    if (!_onCheckOut) return;
    // Cleared at once, so a check-out counts one doll whether the lobby or the next step notices
    // it first.
    _onCheckOut = false;
    ++_dollsDone;
    Log::Report("autoplay: doll " + std::to_string(_doll) + " done at " + Seconds(now) +
                "; dolls unlocked " + std::to_string(UserData::DollUnlocked()));
    if (_dollsDone >= _settings.dolls && _finishAt < 0) _finishAt = now + END_SETTLE_SECONDS;
}

void AutoPlayer::NoteDoll(int doll) {
    if (doll == _doll && _dollsDone == _dollRun) return;
    // A new doll, or the same doll again once the last one was finished (the random doll).
    _doll = doll;
    _dollRun = _dollsDone;
    _dollName = "d" + std::to_string(doll);
    // The first play of doll 3 is "d3", the second "d3r", the third "d3rr", which keeps the
    // pictures of repeated plays apart.
    for (int again = _plays[doll]++; again > 0; --again) _dollName += "r";
    _screenOrder = 0;
    _settingsDone = false;
    _homeDone = false;
    // These are the earliest step indices for the two errands, drawn anew for each play. An errand
    // waits for the first suitable step at or after its index.
    _settingsAt = _context->Pick(1, 4);
    _homeAt = _context->Pick(5, 12);
    _context->doll = doll;
}

int AutoPlayer::ShownDoll() {
    // The doll on screen, by her record's number ("DollConfig/GamePlay/Doll_3").
    GamePlay* play = Engine::Instance().FindFirst<GamePlay>();
    if (play && play->CurrentDollData()) {
        const std::string& path = play->CurrentDollData()->ResourcePath();
        const size_t digits = path.find_last_not_of("0123456789");
        // For "Doll_12" the last non-digit is the underscore, which leaves 12. A path without a
        // number at its end falls through to the saved current doll.
        if (digits != std::string::npos && digits + 1 < path.size())
            return std::stoi(path.substr(digits + 1));
    }
    return UserData::CurrentDoll();
}

void AutoPlayer::BeginStep(IStep& step, double now) {
    // Every step must also be a Component, as the result of the cast is dereferenced directly.
    _step = Ref<Component>(*dynamic_cast<Component*>(&step));
    // Must come before NoteDoll: the raised count is how NoteDoll tells a replay of the same doll
    // from its next step, and the log line here still names the old doll.
    LeaveCheckOut(now);
    if (_finishAt >= 0) return;
    NoteDoll(ShownDoll());
    // Remembered for the next step or the lobby, which then counts this doll as done.
    _onCheckOut = dynamic_cast<CheckOut*>(&step) != nullptr;
    _context->stepIndex = UserData::CurrentStep();
    _screenSince = now;
    _hand.Clear();
    const std::string kind = StepPlayers::KindOf(step);
    _stepName = step.GetObject().Name();
    Log::Report("autoplay: doll " + std::to_string(_doll) + " step " +
                std::to_string(_context->stepIndex) + " " + kind + " (" + _stepName + ") at " +
                Seconds(now));
    _player = StepPlayers::For(step);
    if (!_player) {
        Fail("doll " + std::to_string(_doll) + " step " + std::to_string(_context->stepIndex) +
             " (" + _stepName + "): no player knows the step kind " + kind);
        return;
    }
    // One picture per step of a doll; a revisit takes none.
    _shot = !_seen.insert({_dollName, _context->stepIndex, _stepName}).second;
}

void AutoPlayer::PlayStep(IStep& step, double now) {
    // Steps are told apart by object, not by index. After the trip home `_step` is empty, so
    // whatever step appears next is begun anew.
    if (dynamic_cast<Component*>(&step) != _step.Get()) {
        BeginStep(step, now);
        if (_state != State::RUNNING || _finishAt >= 0) return;
    }
    if (now - _screenSince > _settings.stepTimeout)
        return Fail("doll " + std::to_string(_doll) + " step " +
                    std::to_string(_context->stepIndex) + " (" + _stepName +
                    ") did not complete within " + Seconds(_settings.stepTimeout) +
                    ": waiting for " + _player->Waiting());
    // The camera glides and the catalog slides in first.
    if (now - _screenSince < SETTLE_SECONDS) return _hand.Pause(LOOK_SECONDS);
    if (!_shot) {
        _shot = true;
        // The number counts the pictures of this play, not the step index, so it has no gaps where
        // a revisit took none.
        Shoot(_dollName, _dollName + "_" + TwoDigits(++_screenOrder) + "_" + _stepName);
        return _hand.Pause(LOOK_SECONDS);
    }
    // A sequence that ends without a check-out has no way on to the next doll: Next on its
    // last step starts the same doll over.
    if (step.IsComplete() && IsLastStep()) {
        if (auto next = ScreenSight::Tappable("BtnNext")) {
            Log::Report("autoplay: doll " + std::to_string(_doll) +
                        "'s sequence ends without a check-out at " + Seconds(now));
            _hand.Tap(*next);
            // Counted here because no check-out will do it. With more dolls still to play the run
            // fails; otherwise it settles and finishes.
            ++_dollsDone;
            if (_dollsDone < _settings.dolls)
                return Fail("doll " + std::to_string(_doll) +
                            "'s sequence ends without a check-out: no way on to the next doll");
            _finishAt = now + END_SETTLE_SECONDS;
            return;
        }
    }
    if (RunErrand(step)) return;
    _player->Act(step, *_context);
}

bool AutoPlayer::IsLastStep() const {
    GamePlay* play = Engine::Instance().FindFirst<GamePlay>();
    if (!play || !play->CurrentDollData() || !play->CurrentDollData()->Sequence()) return false;
    // The index starts at zero: of 12 steps, 11 is the last.
    return _context->stepIndex + 1 >= play->CurrentDollData()->Sequence()->TotalStep();
}

bool AutoPlayer::RunErrand(IStep& step) {
    // Only amid the catalog steps, where leaving and coming back loses nothing.
    if (!dynamic_cast<SelectItem*>(&step)) return false;
    const int at = _context->stepIndex;
    if (!_settingsDone && at >= _settingsAt) {
        // Set before the button is looked for, so a button that cannot be tapped means no settings
        // errand for this doll, not a new try at each look.
        _settingsDone = true;
        if (auto button = ScreenSight::Tappable("BtnSetting")) {
            _hand.Tap(*button);
            _hand.Pause(1.0f);
            return true;
        }
    }
    // Going home also needs the step complete. If it is not, the flag stays unset and later looks
    // try again.
    if (!_homeDone && at >= _homeAt && step.IsComplete()) {
        _homeDone = true;
        if (auto button = ScreenSight::Tappable("BtnHome")) {
            Log::Report("autoplay: doll " + std::to_string(_doll) +
                        " leaves for the lobby at step " + std::to_string(at));
            _shell.ExpectConfirmation();
            _hand.Tap(*button);
            _hand.Pause(1.0f);
            // The doll comes back as a new step object; this one is not looked at again.
            _step.Reset();
            return true;
        }
    }
    return false;
}

void AutoPlayer::Shoot(const std::string& row, const std::string& name) {
    if (_settings.galleryDir.empty() || !_screenshot) return;
    // Only a screenshot that succeeded is listed, so the index does not point to a picture that
    // was not taken.
    if (_screenshot(name)) _gallery.Add(row, name);
}

// The state is not consulted, so a failed run still gets an index of the pictures it took. A write
// that fails is only logged.
void AutoPlayer::Finish() {
    if (!_settings.galleryDir.empty() && !_gallery.Empty() && !_gallery.Write(_settings.galleryDir))
        Log::Line("autoplay: cannot write the gallery index in " + _settings.galleryDir);
}

}  // namespace vb
