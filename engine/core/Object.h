#pragma once

#include <memory>

namespace vb {

// Base of everything a checked reference can point at (scene objects, components): it carries
// a lifetime token that expires the moment the object is destroyed.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};

}  // namespace vb
