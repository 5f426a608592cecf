/*
 * Binds a doll record's sprites, item lists and step sequence to the field names used in content,
 * and picks the item list that belongs to a slot. The lists are handed out by reference, so a
 * caller's reference is good only while the record lives.
 */
#include "game/doll/DollDataSO.h"

#include "engine/content/Fields.h"

namespace vb {

void DollDataSO::DeclareFields(Fields<DollDataSO>& f) {
    f.Field("_bodyImg", &DollDataSO::_bodyImg)
        .Field("_headImg", &DollDataSO::_headImg)
        .Field("_cheek", &DollDataSO::_cheek)
        .Field("_eyes", &DollDataSO::_eyes)
        .Field("_eyeBrow", &DollDataSO::_eyeBrow)
        .Field("_lip", &DollDataSO::_lip)
        .Field("_hair", &DollDataSO::_hair)
        .Field("_upper", &DollDataSO::_upper)
        .Field("_lower", &DollDataSO::_lower)
        .Field("_leg", &DollDataSO::_leg)
        .Field("_shoe", &DollDataSO::_shoe)
        .Field("_headFace", &DollDataSO::_headFace)
        .Field("_ears", &DollDataSO::_ears)
        .Field("_neck", &DollDataSO::_neck)
        .Field("_facial", &DollDataSO::_facial)
        .Field("_hand", &DollDataSO::_hand)
        .Field("_sequence", &DollDataSO::_sequence);
}

// Fallback goes by slot value, not by content: an empty list of a named slot is returned empty,
// while HAIR_BACK answers _cheek rather than _hair. The result does not show that the fallback was
// taken, so a caller that needs to know must check the slot itself.
const DollDataSO::ItemList& DollDataSO::GetListItem(Configs::WEARABLE_SLOT slot) const {
    using S = Configs::WEARABLE_SLOT;
    switch (slot) {
        case S::EYES:
            return _eyes;
        case S::EYE_BROW:
            return _eyeBrow;
        case S::LIP:
            return _lip;
        case S::HAIR:
            return _hair;
        case S::BODY_UPPER:
            return _upper;
        case S::BODY_LOWER:
            return _lower;
        case S::LEG:
            return _leg;
        case S::SHOE:
            return _shoe;
        case S::HEAD_FACE:
            return _headFace;
        case S::EARS:
            return _ears;
        case S::NECK:
            return _neck;
        case S::FACIAL:
            return _facial;
        case S::HAND:
            return _hand;
        default:
            return _cheek;  // CHEEK, HAND_LOWER, HAIR_BACK, HAIR_TANGLE and any other value
    }
}

}  // namespace vb
