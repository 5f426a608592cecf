#pragma once

namespace vb {

class TypeRegistry;

// Declares the serialized fields of the doll's components, the camera framing, the sound
// service, once, for loading, instantiating and checking content.
class DollContentTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace vb
