#include "game/core/UserData.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Notifier.h"
#include "game/core/Configs.h"
#include "game/core/PlayDataFile.h"

namespace vb {

namespace {
int Get(const std::string& key, int fallback) {
    return Prefs::GetInt(key, fallback);
}
void Set(const std::string& key, int value) {
    Prefs::SetInt(key, value);
}
bool GetFlag(const std::string& key, bool fallback) {
    return Get(key, fallback ? 1 : 0) == 1;
}
void SetFlag(const std::string& key, bool value) {
    Set(key, Configs::ConvertBoolean(value));
}
}  // namespace

int UserData::CurrentDoll() {
    return Get(Configs::CURRENT_DOLL, 0);
}
void UserData::SetCurrentDoll(int v) {
    Set(Configs::CURRENT_DOLL, v);
}
int UserData::DollUnlocked() {
    return Get(Configs::DOLL_UNLOCKED, 0);
}
void UserData::SetDollUnlocked(int v) {
    Set(Configs::DOLL_UNLOCKED, v);
}
int UserData::CurrentStep() {
    return Get(Configs::CURRENT_STEP, 0);
}
void UserData::SetCurrentStep(int v) {
    Set(Configs::CURRENT_STEP, v);
}
int UserData::LatestStep() {
    return Get(Configs::LATEST_STEP, 0);
}
void UserData::SetLatestStep(int v) {
    Set(Configs::LATEST_STEP, v);
}
int UserData::CurrentBg() {
    return Get(Configs::CURREN_BG, 0);
}
void UserData::SetCurrentBg(int v) {
    Set(Configs::CURREN_BG, v);
}
int UserData::TotalScreenShot() {
    return Get(Configs::TOTAL_SCREEN_SHOT, 0);
}
void UserData::SetTotalScreenShot(int v) {
    Set(Configs::TOTAL_SCREEN_SHOT, v);
}

bool UserData::IsMusic() const {
    return GetFlag(Configs::IS_MUSIC, true);
}
void UserData::SetIsMusic(bool v) {
    SetFlag(Configs::IS_MUSIC, v);
}
bool UserData::IsSound() const {
    return GetFlag(Configs::IS_SOUND, true);
}
void UserData::SetIsSound(bool v) {
    SetFlag(Configs::IS_SOUND, v);
}
bool UserData::IsVibrate() const {
    return GetFlag(Configs::IS_VIBRATE, true);
}
void UserData::SetIsVibrate(bool v) {
    SetFlag(Configs::IS_VIBRATE, v);
}
bool UserData::IsClearData() const {
    return GetFlag(Configs::IsClearData, true);
}
void UserData::SetIsClearData(bool v) {
    SetFlag(Configs::IsClearData, v);
}
bool UserData::IsRated() const {
    return GetFlag(Configs::IS_RATED, false);
}
void UserData::SetIsRated(bool v) {
    SetFlag(Configs::IS_RATED, v);
}

bool UserData::CheckUnlock(const std::string& key) {
    return Get(key, 0) == 1;
}
void UserData::SetUnlock(const std::string& key) {
    Set(key, 1);
}
bool UserData::CheckFirstTimeCall(const std::string& key) {
    return Get(key, 1) == 1;
}
void UserData::SetFirstTimeCall(const std::string& key, bool value) {
    SetFlag(key, value);
}
int UserData::GetTempData(const std::string& key) const {
    return Get(key, 0);
}
void UserData::SetTempData(const std::string& key, int value) {
    Set(key, value);
}

UserData::~UserData() {
    Prefs::SetSaveFailedHandler({});
}

void UserData::OnCreated() {
    _savePath = AppPaths::DataDir() + "/UserData/PlayData.json";
    // A store that starts refusing writes keeps the values in memory; the player hears of it
    // once, as of a play file that cannot be saved.
    Prefs::SetSaveFailedHandler([] {
        if (UserData::Exists()) UserData::Instance()->ShowStorageToast();
    });
    CheckvalidFolder();
    _listPlayData.clear();
    // Only a true first start wipes: a store lost or kept aside says nothing about the choices.
    std::error_code ec;
    const bool hadPlayFile = std::filesystem::symlink_status(_savePath, ec).type() !=
                             std::filesystem::file_type::not_found;
    if (IsClearData()) {
        if (!Prefs::StoreExisted() && !hadPlayFile)
            ResetPlayData();
        else if (hadPlayFile)
            Log::Line(
                "UserData: the preferences store knows no earlier start, but a play file "
                "is there; the choices are kept");
    }
    SetIsClearData(false);
    // A restarted game resumes at the furthest step reached.
    SetCurrentStep(LatestStep());
    _tempDataKey.clear();
    GetData();
    ClearFinishedDoll();
}

void UserData::FinishDoll(int doll) {
    // The note comes first: whatever part of this a stop interrupts, the next start completes.
    Set(Configs::FINISHED_DOLL, doll);
    SetCurrentDoll(doll + 1);
    SetDollUnlocked(std::max(DollUnlocked(), doll + 1));
}

void UserData::ClearFinishedDoll() {
    if (!Prefs::HasKey(Configs::FINISHED_DOLL)) return;
    const int doll = Get(Configs::FINISHED_DOLL, -1);
    const int current = CurrentDoll();
    // Only a note that matches the current doll is acted on: another is stale or foreign.
    if (doll >= 0 && doll < INT_MAX && (current == doll || current == doll + 1)) {
        Log::Line("UserData: doll " + std::to_string(doll) +
                  " was finished before the game stopped; doll " + std::to_string(doll + 1) +
                  " begins afresh");
        FinishDoll(doll);
        ResetPlayData();
        return;
    }
    Log::Line("UserData: a finished-doll note for doll " + std::to_string(doll) +
              " does not match the current doll " + std::to_string(current) + "; it is dropped");
    Prefs::DeleteKey(Configs::FINISHED_DOLL);
}

void UserData::OnStart() {
    // Once the interface is up: the store could not be opened for writing at start.
    if (!Prefs::IsReadOnly()) return;
    _storageToastShown = true;
    Notifier::Tell(CANNOT_SAVE_TOAST);
}

void UserData::OnAppQuit() {
    Prefs::Flush();
}

void UserData::CheckvalidFolder() {
    if (!DataFolder::CreatePrivateSubfolder(AppPaths::DataDir(), "CaptureImage"))
        Log::Line("You have no memory when create CaptureImage folder");
    if (!DataFolder::CreatePrivateSubfolder(AppPaths::DataDir(), "UserData"))
        Log::Line("You have no memory when create UserData folder");
}

void UserData::SavePlayData(SelectItemData item, int index) {
    if (index < 0) {
        Log::Line("UserData: no slot " + std::to_string(index) + "; the choice is not saved");
        return;
    }
    // A gap (a slot skipped by the dress rule) is padded with "no choice", so that entry s is
    // always the choice of slot s.
    while (static_cast<int>(_listPlayData.size()) < index) _listPlayData.push_back({-1, 0});
    if (index < static_cast<int>(_listPlayData.size()))
        _listPlayData[index] = item;
    else
        _listPlayData.push_back(item);
    SaveData();
}

void UserData::ResetPlayData() {
    _listPlayData.clear();
    SaveData();
    SetCurrentBg(0);
    SetCurrentStep(0);
    SetLatestStep(0);
    // Last: until here a restart still knows the saved steps are a finished doll's.
    Prefs::DeleteKey(Configs::FINISHED_DOLL);
}

std::string UserData::Serialize(const std::vector<SelectItemData>& list) {
    return PlayDataFile::Serialize(list);
}

bool UserData::Parse(const std::string& text, std::vector<SelectItemData>& out) {
    return PlayDataFile::Parse(text, out);
}

void UserData::SaveData() {
    // Progress that cannot be saved is not half saved: the play file is left as it was found.
    if (Prefs::IsReadOnly()) return;
    // A play file that could not be read at start is kept before anything replaces it.
    if (_keepUnreadableFile && !KeepBadFile("could not be read at start")) {
        ShowStorageToast();
        return;
    }
    if (AtomicFile::Write(_savePath, Serialize(_listPlayData))) {
        if (!Prefs::HasUnsaved()) _storageToastShown = false;
        return;
    }
    ShowStorageToast();
}

void UserData::ShowStorageToast() {
    // Once while the saves keep failing, however many the player makes.
    if (_storageToastShown) return;
    _storageToastShown = true;
    Notifier::Tell("Insufficient Storage Available");
}

bool UserData::KeepBadFile(const std::string& why) {
    std::optional<std::filesystem::path> kept = AtomicFile::KeepAside(_savePath, ".bad");
    if (!kept) return false;
    _keepUnreadableFile = false;
    Log::Line(_savePath + ": " + why + "; kept as " + kept->filename().string());
    return true;
}

void UserData::GetData() {
    AtomicFile::ReadResult file = AtomicFile::Load(_savePath, MAX_PLAY_FILE_BYTES);
    switch (file.status) {
        case AtomicFile::ReadStatus::MISSING:
            SaveData();
            return;
        case AtomicFile::ReadStatus::FAILED:
            // Perhaps only for now (permissions, a failing disk): left as it is, and kept aside
            // before the first save of this run.
            _keepUnreadableFile = true;
            Log::Line(_savePath + ": cannot be read; left as it is, the choices start empty");
            return;
        case AtomicFile::ReadStatus::NOT_A_FILE:
        case AtomicFile::ReadStatus::TOO_LARGE:
            if (KeepBadFile("not a play file")) SaveData();
            return;
        case AtomicFile::ReadStatus::OK:
            break;
    }
    if (file.bytes.empty()) {
        SaveData();
    } else if (!Parse(file.bytes, _listPlayData)) {
        // Kept aside for a bug report; the player starts with no saved choices.
        if (KeepBadFile("not a play file, starting empty")) SaveData();
    }
}

}  // namespace vb
