#pragma once

#include <string>
#include <vector>

#include "game/core/SelectItemData.h"
#include "game/core/Singleton.h"

namespace vb {

// Where the player's progress and settings survive a restart: the preferences store (settings,
// doll and step counters, per-name flags) and the play file of dress-up choices
// (UserData/PlayData.json). A scene service; the class-level properties go straight to the
// store without creating the service.
class UserData : public Singleton<UserData> {
public:
    static int CurrentDoll();
    static void SetCurrentDoll(int value);
    static int DollUnlocked();
    static void SetDollUnlocked(int value);
    static int CurrentStep();
    static void SetCurrentStep(int value);
    static int LatestStep();
    static void SetLatestStep(int value);
    static int CurrentBg();
    static void SetCurrentBg(int value);
    static int TotalScreenShot();
    static void SetTotalScreenShot(int value);

    bool IsMusic() const;
    void SetIsMusic(bool value);
    bool IsSound() const;
    void SetIsSound(bool value);
    bool IsVibrate() const;
    void SetIsVibrate(bool value);
    bool IsClearData() const;
    void SetIsClearData(bool value);
    bool IsRated() const;
    void SetIsRated(bool value);

    std::vector<SelectItemData>& ListPlayData() { return _listPlayData; }

    void SavePlayData(SelectItemData item, int index);
    // Clears the choices and the steps; they belonged to a doll now left or finished.
    void ResetPlayData();
    // The photo finishes `doll`: the next one becomes current and is unlocked. The store also
    // notes that the steps and choices still saved are the finished doll's, until the reset
    // on leaving her check-out: a game stopped in between begins the next doll afresh.
    static void FinishDoll(int doll);

    static bool CheckUnlock(const std::string& key);
    static void SetUnlock(const std::string& key);
    static bool CheckFirstTimeCall(const std::string& key);
    static void SetFirstTimeCall(const std::string& key, bool value);
    int GetTempData(const std::string& key) const;
    void SetTempData(const std::string& key, int value);

    const std::string& SavePath() const { return _savePath; }

    // The compact JSON of the play file, and its reading (false when the text is malformed).
    static std::string Serialize(const std::vector<SelectItemData>& list);
    // Far more than one choice per slot ever takes; a bigger file is not a play file.
    static constexpr std::size_t MAX_PLAY_FILE_BYTES = 64u << 10;
    static bool Parse(const std::string& text, std::vector<SelectItemData>& out);

    ~UserData() override;

    static constexpr const char* CANNOT_SAVE_TOAST = "Progress cannot be saved";

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnAppQuit() override;

private:
    void SaveData();
    void GetData();
    // The steps and choices of a doll finished before the game stopped are cleared.
    void ClearFinishedDoll();
    void CheckvalidFolder();
    void ShowStorageToast();
    // Moves the play file aside under a numbered ".bad" name; false (logged) when it cannot.
    bool KeepBadFile(const std::string& why);

    std::vector<SelectItemData> _listPlayData;
    std::vector<std::string> _tempDataKey;
    std::string _savePath;
    bool _keepUnreadableFile = false;
    bool _storageToastShown = false;
};

}  // namespace vb
