#pragma once

#include <string>

namespace vb {

// The declared vocabulary of analytics event names. Nothing is logged under them yet; the
// events the game logs are spelled at their callers.
struct FirebaseEventID {
    FirebaseEventID() = delete;

    static inline const std::string GAME_START = "game_start";
    static inline const std::string GAME_END = "game_end";
    static inline const std::string AD_START = "ad_start";
    static inline const std::string AD_CLOSE = "ad_close";
    static inline const std::string FIRST_LOADING = "first_loading";
    static inline const std::string TUTORIAL_START = "tutorial_start";
    static inline const std::string TUTORIAL_END = "tutorial_end";
};

}  // namespace vb
