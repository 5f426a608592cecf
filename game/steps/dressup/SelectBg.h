#pragma once

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/play/StepData.h"

namespace vb {

template <class T>
class Fields;
class Canvas;
class ItemSelectBg;
class RectTransform;
class ScrollRect;
struct Sprite;

// The background step: a panel with a scrolling row of every background picture; the first
// is chosen at once, a tap chooses another (some only after a rewarded ad, unlocked while the
// step is shown) and the play view shows the choice behind the doll at once. Its own next and
// back buttons slide the panel away before the play moves on. The root component of its step
// template; owned by the step object.
class SelectBg : public StepData {
public:
    static inline const std::string BACKGROUND_FOLDER = "Sprites/Background";
    static inline const std::string FIRST_EXIT_EVENT = "completed_bgchoose_doll_1";

    static void DeclareFields(Fields<SelectBg>& fields);

    void OnChooseBg(ItemSelectBg& item);
    // Hides both buttons and the panel, then moves the play by `direction`.
    void OnClickNavigate(int direction);
    void EnableCatalog(bool isEnable);

    ItemSelectBg* CurrentItem() const { return _currentItem.Get(); }
    int CellCount() const { return static_cast<int>(_listItem.size()); }
    ItemSelectBg* Cell(int index) const;
    const std::vector<int>& AdsRequired() const { return _listAdsRequire; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    // The base start, then the play view's own navigation makes way for the step's buttons.
    void OnStart() override;

private:
    void InitCatalog();
    ItemSelectBg* MakeCell();
    Routine HidePanel(int direction);
    // The panel waits below the screen while its pictures (the thumbnails) come in a share a
    // frame, held back from the draws, then shows at rest: no frame waits for them.
    Routine ShowPanelWhenReady();
    void BindButton(const Ref<GameObject>& button, int direction);
    void ShowButtons(bool isShown);

    Ref<ScrollRect> _scrollRect;
    std::shared_ptr<const Template> _prefItemBg;
    Ref<RectTransform> _rectTransform;
    Ref<GameObject> _btnNext;
    Ref<GameObject> _btnPrev;
    Vector2 _enablePos;
    Vector2 _disablePos;
    Ref<Canvas> _canvas;
    std::vector<std::shared_ptr<const Sprite>> _listBg;
    Ref<ItemSelectBg> _currentItem;
    std::vector<int> _arrayAdsRequire;
    std::vector<int> _listAdsRequire;
    float _height = 465;
    std::vector<Ref<ItemSelectBg>> _listItem;
    bool _isLeaving = false;
};

}  // namespace vb
