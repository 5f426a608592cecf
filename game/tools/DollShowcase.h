#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace vb {

template <class T>
class Fields;
class DollController;
class DollDataSO;
class Template;
class Text;

// A tool scene's component for looking at the dolls: it builds the doll template and, on each
// tap, moves to the next view: each doll in her arrival look and in a full outfit of catalog
// items, one item in its three colours, then the face and body framings. Lives in the
// DollShowcase scene.
class DollShowcase : public Component {
public:
    static constexpr int DOLL_COUNT = 8;
    static constexpr int VARIANT_COUNT = 3;

    static void DeclareFields(Fields<DollShowcase>& fields);

    int View() const { return _view; }
    int ViewCount() const { return DOLL_COUNT * 2 + VARIANT_COUNT + 2; }
    DollController* Doll() const { return _doll.Get(); }
    void ShowView(int view);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    DollController* BuildDoll(int dollIndex);
    void DressArrival(int dollIndex);
    void DressOutfit(int dollIndex);
    void SetLabel(const std::string& text);

    std::shared_ptr<const Template> _prefDoll;
    Ref<Text> _label;
    std::vector<std::shared_ptr<const DollDataSO>> _records;
    Ref<DollController> _doll;
    int _dollIndex = -1;
    int _view = -1;
};

}  // namespace vb
