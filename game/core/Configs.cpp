#include "game/core/Configs.h"

namespace vb {

int Configs::GetWearableLayout(WEARABLE_SLOT type) {
    // Indexed by slot value: back hair and lower hands at 0 behind the body, the face on top.
    static constexpr std::array<int, 17> ORDER = {
        34,  // CHEEK
        36,  // EYES
        38,  // EYE_BROW: over the eyes, under the fringe of the hair
        35,  // LIP
        40,  // HAIR
        20,  // BODY_UPPER
        16,  // BODY_LOWER
        10,  // LEG
        15,  // SHOE
        50,  // HEAD_FACE
        46,  // EARS: earrings over braids that hang in front of the ears
        25,  // NECK
        35,  // FACIAL
        25,  // HAND
        0,   // HAND_LOWER
        0,   // HAIR_BACK
        45,  // HAIR_TANGLE
    };
    int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(ORDER.size())) return 5;
    return ORDER[index];
}

}  // namespace vb
