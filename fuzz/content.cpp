// Content records and templates: any text in a content file loads as a record or a template or
// is reported as a problem, with every engine and game type registered as the game has them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "game/content/GameContentTypes.h"
#include "game/tools/ToolsContentTypes.h"

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("vb-fuzz-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Fuzz");
        vb::EngineContentTypes::Register(vb::TypeRegistry::Global());
        vb::GameContentTypes::Register();
        vb::ToolsContentTypes::Register(vb::TypeRegistry::Global());
        return path;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& root = Root();
    {
        std::ofstream out(root / "Fuzz/Input.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    size_t problems = 0;
    vb::ContentLoader loader(root, vb::TypeRegistry::Global(),
                             [&problems](const std::string&) { ++problems; });
    bool loaded = loader.LoadAny("Fuzz/Input");
    // Something that does not load always says why.
    if (!loaded && problems == 0) __builtin_trap();
    return 0;
}
