#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

class Image;
class RatingPopup;
struct Sprite;
template <class T>
class Fields;

// One star of the rating popup: lit or unlit, and a press that rates with its rank. On a star
// button inside the rating popup, which introduces itself as the owner.
class Star : public Component {
public:
    static void DeclareFields(Fields<Star>& fields);

    void SetRatingPopup(RatingPopup* popup) { _ratingPopup = Ref<RatingPopup>(popup); }
    int GetStarIndex() const { return _starIndex; }
    void OnClickStar();
    void ChangeState(bool isLight);
    bool IsLit() const { return _isLit; }

protected:
    void OnCreated() override;

private:
    std::vector<AssetRef<Sprite>> _listStarSprite;
    Ref<Image> _icon;
    Ref<RatingPopup> _ratingPopup;
    int _starIndex = 0;
    bool _isLit = false;
};

}  // namespace vb
