#pragma once

#include <vector>

#include "engine/content/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Configs.h"

namespace vb {

template <class T>
class Fields;
class StepProgress;

// The row of phase markers of the play view: the current phase's marker is enlarged and
// shows the step's icon, earlier phases show a done mark. Changed only by the play
// controller, after each step it loads. Owned by the play view.
class ProgressBar : public Component {
public:
    static void DeclareFields(Fields<ProgressBar>& fields);

    void SetProgress(const AssetRef<Sprite>& iconImg, Configs::STEP_CATALOG step);

    bool IsShown() const;
    StepProgress* Marker(int index) const;

private:
    std::vector<Ref<StepProgress>> _listProgress;
    std::vector<AssetRef<Sprite>> _listBgProgress;
    Ref<GameObject> _content;
};

}  // namespace vb
