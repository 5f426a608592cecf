/*
 * Reports the two stages of a load on one running scale that ends at 1: first a fixed step for
 * each poll of the record, then the real share of pictures made. The order is Begin,
 * WaitForRecord, WaitForPictures, as the picture stage starts from the last value reported.
 */
#include "game/play/PlayLoading.h"

#include "engine/render/PictureSet.h"
#include "game/doll/DollDataSO.h"
#include "game/play/PlayStage.h"
#include "game/ui/UIManager.h"

namespace vb {

namespace {
constexpr float LOAD_STEP = 0.2f;
constexpr float LOAD_POLL = 0.5f;
}  // namespace

void PlayLoading::Begin() {
    _isLoading = true;
    _reports.clear();
    if (UIManager* ui = UIManager::Instance()) ui->ShowManualLoading(true);
}

void PlayLoading::Report(float percent) {
    _reports.push_back(percent);
    if (UIManager* ui = UIManager::Instance()) ui->UpdatePercent(percent);
}

// Tells 0.2 at once, 0.4 after half a second, and so on; a null load ends after the first report.
Routine PlayLoading::WaitForRecord(DollLoad load) {
    // Not capped: a load slower than 2 s reports values above 1, the overlay decides.
    float progress = LOAD_STEP;
    for (;;) {
        Report(progress);
        if (!load || load->isDone) break;
        co_await Wait::Seconds(LOAD_POLL);
        progress += LOAD_STEP;
    }
}

Routine PlayLoading::WaitForPictures(const GameObject& root) {
    std::unique_ptr<PictureSet> pictures = PlayStage::GatherPictures(root);
    co_await Wait::EndOfFrame();
    const float base = _reports.empty() ? 0 : _reports.back();
    while (pictures && !pictures->IsDone()) {
        co_await Wait::NextFrame();
        pictures->Advance();
        // Pictures fill what is left: from a base of 0.6, half of them give 0.6 + 0.4 * 0.5 = 0.8.
        // From a base above 1 this cannot rise, so nothing more is told until the closing 1.
        const float shown = base + (1 - base) * pictures->Progress();
        if (!pictures->IsDone() && shown > _reports.back()) Report(shown);
    }
    Report(1);
    _isLoading = false;
}

}  // namespace vb
