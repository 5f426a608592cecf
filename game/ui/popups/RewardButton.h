#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

class Image;
class Text;
template <class T>
class Fields;

// One day of the daily-reward popup: its caption, picture and a tick once taken. The state
// lives only in memory. On a day button inside the daily-reward popup.
class RewardButton : public Component {
public:
    static void DeclareFields(Fields<RewardButton>& fields);

    int GetDay() const { return _day; }
    bool IsReceived() const { return _isReceived; }
    void ChangeState();
    void OnClickRewardBtn();

protected:
    void OnCreated() override;

private:
    Ref<Image> _icon;
    Ref<GameObject> _tick;
    Ref<Text> _dayText;
    int _day = 0;
    bool _isReceived = false;
};

}  // namespace vb
