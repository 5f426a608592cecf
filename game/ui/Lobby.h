#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/core/Singleton.h"

namespace vb {

class Button;
class DollController;
class PictureSet;
class DollDataSO;
class Template;
class Transform;
template <class T>
class Fields;

// The doll choice screen: a carousel of small doll previews centred on the doll in play,
// locked dolls as black silhouettes, arrows to browse, Play (resume, restart after a
// confirmation, or refuse a locked doll), the album and the settings. Only the previews that
// can be seen (the middle doll and her neighbours) are built, the others when browsing brings
// them near; all go when the lobby is hidden. On the lobby view's root object, a scene service
// of the main scene.
class Lobby : public Singleton<Lobby> {
public:
    static constexpr int CONTENT_DOLLS = 8;
    static constexpr int RANDOM_DOLL = CONTENT_DOLLS;

    static void DeclareFields(Fields<Lobby>& fields);

    void ShowLobby();
    void ReloadAsset();
    void OnClickNavigate(int navigateIndex);
    void OnClickPlay();
    void OnClickAlbum();
    void OnClickSetting();
    // A content doll other than the current one, picked at random.
    void LoadRandomDoll();

    int PreviewIndex() const { return _previewIndex; }
    // One entry a doll of the carousel; empty for a preview not built (out of sight).
    const std::vector<Ref<DollController>>& ListPreview() const { return _listPreview; }
    size_t DollDataCount() const { return _listDollData.size(); }
    // How much of the carousel's pictures is on the GPU: 0 while it is still to be built, 1
    // once every picture is in.
    float PictureProgress() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    // Once the lobby has stood still a moment, the play view's interface is made ahead.
    Routine PreparePlayWhenIdle();
    void LoadDollData();
    // False when anything in the build failed.
    bool TryShowLobby();
    // CurrentDoll brought onto a playable preview (and stored so); the carousel index.
    int ClampCurrentDoll() const;
    DollController& NewPreview();
    // Builds the previews near the middle doll that are not built yet; their indices.
    std::vector<int> BuildVisiblePreviews();
    void GeneratePreviewDoll(int index);
    void GenerateRandomDoll(int index);
    void ReleasePreviews();
    void UpdatePreviewContent(bool isSnap);
    // Starts reading the play record of the doll in the middle ahead of a tap on Play.
    void ReadAheadShownDoll() const;
    void StartDoll();
    void SetPlayInteractable(bool on);

    std::vector<Vector3> _lobbyPos;
    std::shared_ptr<const Template> _prefDoll;
    Ref<Transform> _dollSelection;
    Ref<Button> _btnPlay;
    Ref<GameObject> _btnPrev;
    Ref<GameObject> _btnNext;
    Ref<Button> _btnAlbum;
    Ref<Button> _btnSetting;
    std::vector<std::shared_ptr<const DollDataSO>> _listDollData;
    std::vector<Ref<DollController>> _listPreview;
    int _previewIndex = 0;
    float _spacing = 3.1f;
    bool _isShowPending = false;
    // The carousel's pictures, brought in a share a frame after it is built.
    std::shared_ptr<PictureSet> _pictures;
};

}  // namespace vb
