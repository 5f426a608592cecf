#include "game/tools/PlayTestBoot.h"

#include "engine/content/Fields.h"
#include "engine/core/GameObject.h"
#include "game/core/UserData.h"
#include "game/play/PlayHost.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseData.h"
#include "game/services/FirebaseManager.h"

namespace vb {

void PlayTestBoot::DeclareFields(Fields<PlayTestBoot>& f) {
    f.Field("_dollIndex", &PlayTestBoot::_dollIndex);
}

void PlayTestBoot::OnCreated() {
    // The main scene holds these services; a scene of the play view alone makes its own.
    if (!AdsManager::Instance()) GameObject::Create("AdsManager").AddComponent<AdsManager>();
    if (!FirebaseManager::Instance())
        GameObject::Create("FirebaseManager").AddComponent<FirebaseManager>();
    if (!FirebaseData::Instance()) GameObject::Create("FirebaseData").AddComponent<FirebaseData>();
}

void PlayTestBoot::OnStart() {
    if (_dollIndex >= 0) UserData::SetCurrentDoll(_dollIndex);
    PlayHost::Shared().StartDoll();
}

}  // namespace vb
