#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vb {

class GameObject;

// A loaded scene: a name and the root objects it owns. Owned by the SceneManager.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    // Destroys every root object at once (their destroy hooks run).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Transform;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace vb
