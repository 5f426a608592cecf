/*
 * Maps a step object to the player that can play it, through one ordered table of label, type test
 * and factory. Both lookups walk the table from the top and stop at the first row that matches, so
 * For and KindOf agree on the row for a given step. Supporting another step class takes one more
 * row, placed above the row of any class it derives from.
 */
#include "game/tools/autoplay/StepPlayers.h"

#include <functional>
#include <vector>

#include "game/play/StepComplete.h"
#include "game/steps/care/AcnePicker.h"
#include "game/steps/care/FaceCleaner.h"
#include "game/steps/care/FaceCream.h"
#include "game/steps/care/FaceShave.h"
#include "game/steps/care/FaceWash.h"
#include "game/steps/care/FacialGelWash.h"
#include "game/steps/care/NoseFlip.h"
#include "game/steps/care/Perfume.h"
#include "game/steps/care/SwellingReduction.h"
#include "game/steps/dressup/SelectBg.h"
#include "game/steps/dressup/SelectItem.h"
#include "game/steps/finale/CaptureImage.h"
#include "game/steps/finale/CheckOut.h"
#include "game/steps/paint/CheekPaint.h"
#include "game/steps/paint/FacialGelPaint.h"
#include "game/steps/paint/NosePaint.h"
#include "game/tools/autoplay/CheekPaintPlayer.h"
#include "game/tools/autoplay/ContinuePlayer.h"
#include "game/tools/autoplay/HoldRubPlayer.h"
#include "game/tools/autoplay/NoseFlipPlayer.h"
#include "game/tools/autoplay/SelectBgPlayer.h"
#include "game/tools/autoplay/SelectItemPlayer.h"
#include "game/tools/autoplay/ShavePlayer.h"
#include "game/tools/autoplay/TreatPlayer.h"

namespace vb {

namespace {
struct Entry {
    // The label that KindOf returns. It is written by hand and nothing ties it to the class in the
    // type test, so a renamed class needs its label changed too.
    const char* kind;
    std::function<bool(IStep&)> matches;
    // Makes a new player on each call, so the counts and stages a player keeps start afresh with
    // each step.
    std::function<std::unique_ptr<StepPlayer>()> make;
};

template <class Step>
bool Is(IStep& step) {
    // True for classes derived from Step as well, which is why the order of the rows matters: a
    // CheekPaint step also passes the SelectItem test, and with the rows swapped it would get a
    // SelectItemPlayer and never its painting player.
    return dynamic_cast<Step*>(&step) != nullptr;
}

// Derived step classes come before their bases.
const std::vector<Entry>& Table() {
    // Built on the first call and shared by later ones; the rows hold no state of their own, so a
    // lookup changes nothing.
    static const std::vector<Entry> table = {
        {"AcnePicker", Is<AcnePicker>, [] { return std::make_unique<TreatPlayer>(); }},
        {"FaceCream", Is<FaceCream>, [] { return std::make_unique<TreatPlayer>(); }},
        {"SwellingReduction", Is<SwellingReduction>,
         [] { return std::make_unique<TreatPlayer>(); }},
        {"Perfume", Is<Perfume>, [] { return std::make_unique<TreatPlayer>(); }},
        {"FaceCleaner", Is<FaceCleaner>, [] { return std::make_unique<TreatPlayer>(); }},
        {"FaceShave", Is<FaceShave>, [] { return std::make_unique<ShavePlayer>(); }},
        {"FaceWash", Is<FaceWash>, [] { return std::make_unique<HoldRubPlayer>(); }},
        {"FacialGelWash", Is<FacialGelWash>, [] { return std::make_unique<HoldRubPlayer>(); }},
        {"FacialGelPaint", Is<FacialGelPaint>, [] { return std::make_unique<TreatPlayer>(); }},
        {"NosePaint", Is<NosePaint>, [] { return std::make_unique<TreatPlayer>(); }},
        {"NoseFlip", Is<NoseFlip>, [] { return std::make_unique<NoseFlipPlayer>(); }},
        // A selection step that paints: before the plain selection step it derives from.
        {"CheekPaint", Is<CheekPaint>, [] { return std::make_unique<CheekPaintPlayer>(); }},
        {"SelectBg", Is<SelectBg>, [] { return std::make_unique<SelectBgPlayer>(); }},
        {"CaptureImage", Is<CaptureImage>,
         [] { return std::make_unique<ContinuePlayer>("BtnCapture"); }},
        {"CheckOut", Is<CheckOut>, [] { return std::make_unique<ContinuePlayer>("BtnContinue"); }},
        {"SelectItem", Is<SelectItem>, [] { return std::make_unique<SelectItemPlayer>(); }},
        {"StepComplete", Is<StepComplete>,
         [] { return std::make_unique<ContinuePlayer>("BtnContinue"); }},
    };
    return table;
}
}  // namespace

std::unique_ptr<StepPlayer> StepPlayers::For(IStep& step) {
    for (const Entry& entry : Table())
        if (entry.matches(step)) return entry.make();
    // Callers must check for null before they call Act.
    return nullptr;
}

// A derived class without a row of its own is reported under the label of its base, the same row
// that For uses to choose its player.
std::string StepPlayers::KindOf(IStep& step) {
    for (const Entry& entry : Table())
        if (entry.matches(step)) return entry.kind;
    return "an unknown step kind";
}

}  // namespace vb
