#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

class CanvasGroup;
class Text;
template <class T>
class Fields;

// A short floating message: it pulses, rises, fades and removes itself, on the real-time
// clock. On the toast template's root; UIManager makes one per toast.
class Toast : public Component {
public:
    static void DeclareFields(Fields<Toast>& fields);

    void ShowToast(const std::string& mess, float height = 300, float time = 3);
    float Duration() const { return _duration; }

private:
    float _duration = 3;
    Ref<Text> _text;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace vb
