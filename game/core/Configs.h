#pragma once

#include <array>
#include <string>

namespace vb {

// Every enumeration the game shares, the preference-key strings as stored on the device, the
// slots a doll always wears and the drawing order of wearable slots. Never instantiated.
struct Configs {
    Configs() = delete;

    enum class GAME_STATE { STANDBY = 0, PLAYING = 1 };
    enum class BOOLEAN { FALSE = 0, TRUE = 1 };
    enum class LAYER { BODY = 5, BACK = 0, FRONT = 10 };
    enum class SCENE_INDEX { LOAD = 0, MAIN = 1 };
    enum class WEARABLE_SLOT {
        CHEEK = 0,
        EYES = 1,
        EYE_BROW = 2,
        LIP = 3,
        HAIR = 4,
        BODY_UPPER = 5,
        BODY_LOWER = 6,
        LEG = 7,
        SHOE = 8,
        HEAD_FACE = 9,
        EARS = 10,
        NECK = 11,
        FACIAL = 12,
        HAND = 13,
        HAND_LOWER = 14,
        HAIR_BACK = 15,
        HAIR_TANGLE = 16,
    };
    enum class STEP_CATALOG {
        SKIN_CARE = 0,
        MAKE_UP = 1,
        DRESS_UP = 2,
        ACCESSORIES = 3,
        END_GAME = 4,
        UTILITIES = 5,
    };
    enum class CAMERA_FOCUS {
        BODY = 0,
        FACE = 1,
        CHEEK = 2,
        BODY_SHRINK = 3,
        CENTER = 4,
        SCREEN_SHOT = 5,
        CHECK_OUT = 6,
        DEFAULT = 7,
        HEAD = 8,  // the head with room for hats and earrings, clear of the buttons
        // Close-ups for the small items, so they are chosen at a size one can judge.
        FEET = 9,
        NECK = 10,
        WRISTS = 11,
        EAR = 12,
    };
    enum class SETTING_BUTTON { MUSIC = 0, SOUND = 1, VIBRATE = 2 };
    enum class SOUND_INDEX {
        BUTTON = 0,
        ACNE = 1,
        SQUEEZE_SCREAM = 2,
        WASH_FACE = 3,
        CLEAN_FACE = 4,
        GEL_PAINT = 5,
        GEL_WASH = 6,
        SHAVE = 7,
        PERFUME = 8,
        GEL = 9,
        SWELLING = 10,
        END_STEP = 11,
        SPARKLE = 12,
        CAMERA = 13,
        WIN = 14,
        NUMBER_RUN = 15,
    };

    // Preference keys. These strings are what is stored on the device: changing one loses
    // every player's progress.
    static inline const std::string CURRENT_DOLL = "curenDoll";
    static inline const std::string DOLL_UNLOCKED = "dollUnlocked";
    static inline const std::string CURRENT_STEP = "currentStep";
    static inline const std::string LATEST_STEP = "latestStep";
    static inline const std::string FINISHED_DOLL = "finishedDoll";
    static inline const std::string IS_CONTINUE = "isContinue";
    static inline const std::string PLAY_DATA = "playData";
    static inline const std::string TOTAL_SCREEN_SHOT = "totalScreenShot";
    static inline const std::string CURREN_BG = "currentBG";
    static inline const std::string IS_MUSIC = "isMusic";
    static inline const std::string IS_SOUND = "isSound";
    static inline const std::string IS_VIBRATE = "isVibrate";
    static inline const std::string IsClearData = "isClearData";
    static inline const std::string IS_RATING = "isRating";
    static inline const std::string IS_RATED = "isRated";

    // The slots a freshly loaded doll is dressed in, each with the first item of its list.
    static constexpr std::array<WEARABLE_SLOT, 6> DEFAULT_SLOT = {
        WEARABLE_SLOT::EYES,       WEARABLE_SLOT::LIP,        WEARABLE_SLOT::HAIR,
        WEARABLE_SLOT::BODY_UPPER, WEARABLE_SLOT::BODY_LOWER, WEARABLE_SLOT::SHOE,
    };

    static int ConvertBoolean(bool value) { return value ? 1 : 0; }
    // Base sorting order of an item or piece of the slot; any value outside the slots gives 5.
    static int GetWearableLayout(WEARABLE_SLOT type);
};

}  // namespace vb
