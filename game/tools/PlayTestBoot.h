#pragma once

#include "engine/core/Component.h"

namespace vb {

template <class T>
class Fields;

// Starts the play view on its own (the PlayTest scene): makes sure the ad and analytics
// services exist and generates the doll in play before the first frame. A tool for headless
// runs of the play; owned by its scene object.
class PlayTestBoot : public Component {
public:
    static void DeclareFields(Fields<PlayTestBoot>& fields);

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    // The doll to play; -1 keeps the one saved.
    int _dollIndex = -1;
};

}  // namespace vb
