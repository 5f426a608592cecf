#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace vb {

// Tweens and callbacks placed on one timeline: appended one after another, joined to the last
// one, or inserted at a time. Its children belong to it from the moment they are placed.
class Sequence : public Tween {
public:
    Sequence() { ease = Ease::LINEAR; }

    void Append(std::shared_ptr<Tween> tween);
    void Join(std::shared_ptr<Tween> tween);
    void Insert(float at, std::shared_ptr<Tween> tween);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

protected:
    void ApplyTime(float loopTime) override;

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool called = false;
    };
    void Place(float at, std::shared_ptr<Tween> tween);

    std::vector<Entry> _entries;
    float _lastStart = 0;
    float _end = 0;
};

}  // namespace vb
