/*
 * Plays a catalog step in stages, one per turn: perhaps a scroll, an item, perhaps a colour, then
 * Next or now and then Back. A stage that queues no gesture leaves the hand idle, so the next
 * stage follows without a wait. TapRandomItem and MaybeTapSwatch keep no state of their own, which
 * lets the cheek step use them as well.
 */
#include "game/tools/autoplay/SelectItemPlayer.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/play/IStep.h"
#include "game/steps/dressup/Catalog.h"
#include "game/steps/dressup/ItemCatalog.h"
#include "game/tools/autoplay/AutoPlayContext.h"
#include "game/tools/autoplay/ScreenSight.h"

namespace vb {

namespace {
constexpr float LOOK_SECONDS = 0.5f;
constexpr float SCROLL_SECONDS = 0.6f;
constexpr float SCROLL_PIXELS = 320;
constexpr int MAX_TRIES = 6;

struct Cell {
    Vector2 at;
    bool ad = false;
};

// The catalog cells a finger can reach now.
std::vector<Cell> ReachableCells() {
    // Stays empty when there is no enabled catalog, which callers treat like a catalog with
    // nothing in reach. Cells come in pool order, each with its ad badge noted, since a badged
    // cell can still be swiped from but is not chosen.
    std::vector<Cell> cells;
    Catalog* catalog = Engine::Instance().FindFirst<Catalog>();
    if (!catalog || !catalog->IsEnable()) return cells;
    for (int i = 0; i < catalog->PoolSize(); ++i) {
        ItemCatalog* cell = catalog->Cell(i);
        if (!cell || !cell->GetGameObject().ActiveInHierarchy()) continue;
        if (auto at = ScreenSight::Tappable(cell->GetGameObject()))
            cells.push_back({*at, cell->IsAdBadgeShown()});
    }
    return cells;
}
}  // namespace

void SelectItemPlayer::Act(IStep& step, AutoPlayContext& context) {
    switch (_stage) {
        case Stage::SCROLL: {
            // Moved on before anything is decided, so the grid is scrolled at most once by this
            // player.
            _stage = Stage::CHOOSE;
            const std::vector<Cell> cells = ReachableCells();
            // A revisited step that is done may be passed on as it is.
            if (step.IsComplete() && context.Chance(0.4)) {
                _stage = Stage::LEAVE;
                return;
            }
            if (cells.size() > 1 && context.Chance(0.3)) {
                // Swipe up over the grid to see the items further down.
                const Vector2 from = cells.back().at;
                // Starts on the last reachable cell and ends 320 pixels higher.
                context.hand.Drag(from, {from.x, from.y - SCROLL_PIXELS}, SCROLL_SECONDS);
                context.hand.Pause(LOOK_SECONDS);
            }
            return;
        }
        case Stage::CHOOSE:
            Choose(context);
            return;
        case Stage::COLOUR:
            Colour(context);
            return;
        case Stage::LEAVE:
        case Stage::LEFT:
            Leave(step, context);
            return;
    }
}

// Picks evenly among the reachable cells without an ad badge. On false no gesture has been queued,
// so the caller must add its own pause.
bool SelectItemPlayer::TapRandomItem(AutoPlayContext& context) {
    std::vector<Cell> free;
    for (const Cell& cell : ReachableCells())
        if (!cell.ad) free.push_back(cell);
    if (free.empty()) return false;
    const Cell& cell =
        free[static_cast<size_t>(context.Pick(0, static_cast<int>(free.size()) - 1))];
    context.hand.Tap(cell.at);
    context.hand.Pause(LOOK_SECONDS);
    return true;
}

void SelectItemPlayer::MaybeTapSwatch(AutoPlayContext& context) {
    Catalog* catalog = Engine::Instance().FindFirst<Catalog>();
    if (!catalog || !catalog->IsVariableShown() || !context.Chance(0.7)) return;
    // One of Swatch0 to Swatch2; if the one drawn cannot be pressed, the colour stays as it is.
    const std::string swatch = "Swatch" + std::to_string(context.Pick(0, 2));
    if (auto at = ScreenSight::Tappable(swatch)) {
        context.hand.Tap(*at);
        context.hand.Pause(LOOK_SECONDS);
    }
}

void SelectItemPlayer::Choose(AutoPlayContext& context) {
    if (!TapRandomItem(context)) {
        _waiting = "a catalog item without an ad badge within reach";
        // The seventh failed look gives up. The count is not reset, so if Leave sends the player
        // back here later, one more failure is enough.
        if (++_tries > MAX_TRIES) {
            // Nothing to choose here: the step may still be done (a saved choice).
            _stage = Stage::LEAVE;
            return;
        }
        context.hand.Pause(LOOK_SECONDS);
        return;
    }
    _stage = Stage::COLOUR;
    _waiting = "the chosen item to go on";
}

void SelectItemPlayer::Colour(AutoPlayContext& context) {
    // Set first because a colour is optional: the step goes on to leaving whether or not a swatch
    // is tapped.
    _stage = Stage::LEAVE;
    MaybeTapSwatch(context);
}

void SelectItemPlayer::Leave(IStep& step, AutoPlayContext& context) {
    const auto key = std::make_pair(context.doll, context.stepIndex);
    // Back is weighed only on the first turn of leaving, and at most once taken per doll and step.
    // The pairs live in the context because a revisit gets another player, which could otherwise
    // go back over and over. The dice are rolled last, so only when Back can be pressed.
    const bool back = _stage == Stage::LEAVE && !context.wentBack.count(key) &&
                      ScreenSight::Tappable("BtnBack") && context.Chance(0.15);
    // Later turns come back here as LEFT, which presses Next again but no longer considers Back.
    _stage = Stage::LEFT;
    if (back) {
        context.wentBack.insert(key);
        _waiting = "the step before to show after Back";
        context.hand.Tap(*ScreenSight::Tappable("BtnBack"));
        context.hand.Pause(LOOK_SECONDS);
        return;
    }
    if (auto next = ScreenSight::Tappable("BtnNext")) {
        _waiting = "the next step to show after Next";
        context.hand.Tap(*next);
    } else {
        _waiting = step.IsComplete() ? "the Next button" : "a choice to count (Next stays off)";
        // The choice did not complete the step, so another item is tried. A complete step stays in
        // LEFT and waits for the button.
        if (!step.IsComplete()) _stage = Stage::CHOOSE;
    }
    context.hand.Pause(1.0f);
}

}  // namespace vb
