#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/Popup.h"

namespace vb {

class Star;

// The rating popup: five stars, the fifth of which opens the store page. Made and reused by
// UIManager, offered once per installation by the play controller.
class RatingPopup : public Popup {
public:
    static constexpr const char* STORE_URL = "market://details?id=com.corvamint.velvetbloom";

    static void DeclareFields(Fields<RatingPopup>& fields);

    void SetUpRatingPopup();
    // Lights the stars up to index; the fifth sends the player to the store.
    void SetStar(int index);
    void OnClickClose();

    const std::vector<Ref<Star>>& ListStars() const { return _listStars; }

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Star>> _listStars;
    Ref<Button> _btnClose;
};

}  // namespace vb
