#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;
class AlbumPopup;
class CanvasGroup;
class Image;
struct Sprite;

// One cell of the photo album's page: a thumbnail that opens the photo in the viewer when
// tapped. Made from the album's cell template under its grid; owned by the grid.
class DollPhoto : public Component {
public:
    static void DeclareFields(Fields<DollPhoto>& fields);

    void InitPhoto(const Sprite& image, int id, AlbumPopup& album);
    void OnClickPhoto();
    // An empty cell keeps its place in the grid but shows nothing and takes no tap.
    void SetShown(bool isShown);
    bool IsShown() const;

    int Id() const { return _id; }
    Image* Photo() const { return _photo.Get(); }

protected:
    void OnCreated() override;

private:
    Ref<Image> _photo;
    Ref<AlbumPopup> _album;
    Ref<CanvasGroup> _group;
    int _id = 0;
};

}  // namespace vb
