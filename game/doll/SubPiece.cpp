/*
 * Ties the content names of a sprite piece's four fields to the members that hold them.
 */
#include "game/doll/SubPiece.h"

#include "engine/content/Fields.h"

namespace vb {

void SubPiece::DeclareFields(Fields<SubPiece>& f) {
    f.Field("Image", &SubPiece::Image)
        .Field("Type", &SubPiece::Type)
        .Field("Position", &SubPiece::Position)
        .Field("Scale", &SubPiece::Scale);
}

}  // namespace vb
