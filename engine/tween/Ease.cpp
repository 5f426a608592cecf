/*
 * Maps linear progress to eased progress by running the matching tweeny curve. Tween::ApplyTime
 * passes in the fraction of the current loop and hands the result to Apply, where it becomes the
 * blend factor between the end points.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace vb {

namespace {
template <class Curve>
float Run(float t) {
    // Running from 0 to 1 makes the curve's value the eased progress itself, with no rescaling.
    return Curve::template run<float>(t, 0.0f, 1.0f);
}
}  // namespace

float EaseValue(Ease ease, float t) {
    // Answering the ends here keeps them exact whatever rounding a curve has, and clamps progress
    // outside the range: -0.2 gives 0 and 1.3 gives 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    // At t = 0.5, IN_QUAD gives 0.25 and OUT_QUAD gives 0.75. The result is not clamped: back and
    // elastic curves overshoot, so a setter can receive values beyond its end points midway.
    switch (ease) {
        case Ease::LINEAR:
            return t;
        case Ease::IN_SINE:
            return Run<E::sinusoidalInEasing>(t);
        case Ease::OUT_SINE:
            return Run<E::sinusoidalOutEasing>(t);
        case Ease::IN_OUT_SINE:
            return Run<E::sinusoidalInOutEasing>(t);
        case Ease::IN_QUAD:
            return Run<E::quadraticInEasing>(t);
        case Ease::OUT_QUAD:
            return Run<E::quadraticOutEasing>(t);
        case Ease::IN_OUT_QUAD:
            return Run<E::quadraticInOutEasing>(t);
        case Ease::IN_CUBIC:
            return Run<E::cubicInEasing>(t);
        case Ease::OUT_CUBIC:
            return Run<E::cubicOutEasing>(t);
        case Ease::IN_OUT_CUBIC:
            return Run<E::cubicInOutEasing>(t);
        case Ease::IN_QUART:
            return Run<E::quarticInEasing>(t);
        case Ease::OUT_QUART:
            return Run<E::quarticOutEasing>(t);
        case Ease::IN_OUT_QUART:
            return Run<E::quarticInOutEasing>(t);
        case Ease::IN_EXPO:
            return Run<E::exponentialInEasing>(t);
        case Ease::OUT_EXPO:
            return Run<E::exponentialOutEasing>(t);
        case Ease::IN_OUT_EXPO:
            return Run<E::exponentialInOutEasing>(t);
        case Ease::IN_CIRC:
            return Run<E::circularInEasing>(t);
        case Ease::OUT_CIRC:
            return Run<E::circularOutEasing>(t);
        case Ease::IN_OUT_CIRC:
            return Run<E::circularInOutEasing>(t);
        case Ease::IN_BACK:
            return Run<E::backInEasing>(t);
        case Ease::OUT_BACK:
            return Run<E::backOutEasing>(t);
        case Ease::IN_OUT_BACK:
            return Run<E::backInOutEasing>(t);
        case Ease::IN_ELASTIC:
            return Run<E::elasticInEasing>(t);
        case Ease::OUT_ELASTIC:
            return Run<E::elasticOutEasing>(t);
        case Ease::IN_OUT_ELASTIC:
            return Run<E::elasticInOutEasing>(t);
        case Ease::IN_BOUNCE:
            return Run<E::bounceInEasing>(t);
        case Ease::OUT_BOUNCE:
            return Run<E::bounceOutEasing>(t);
        case Ease::IN_OUT_BOUNCE:
            return Run<E::bounceInOutEasing>(t);
    }
    // Reached only by a value that matches no enumerator, such as a cast integer, which then eases
    // linearly.
    return t;
}

}  // namespace vb
