#include "game/core/UserData.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "game/core/Configs.h"
#include "game/ui/UIManager.h"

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

void UserData::OnCreated() {
    _savePath = AppPaths::DataDir() + "/UserData/PlayData.json";
    CheckvalidFolder();
    _listPlayData.clear();
    if (IsClearData()) ResetPlayData();
    SetIsClearData(false);
    // A restarted game resumes at the furthest step reached.
    SetCurrentStep(LatestStep());
    _tempDataKey.clear();
    GetData();
}

void UserData::OnAppQuit() {
    Prefs::Flush();
}

void UserData::CheckvalidFolder() {
    if (!DataFolder::CreatePrivateFolder(AppPaths::DataDir() + "/CaptureImage"))
        Log::Line("You have no memory when create CaptureImage folder");
    if (!DataFolder::CreatePrivateFolder(AppPaths::DataDir() + "/UserData"))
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
}

std::string UserData::Serialize(const std::vector<SelectItemData>& list) {
    nlohmann::ordered_json data = nlohmann::ordered_json::array();
    for (const SelectItemData& entry : list)
        data.push_back(
            {{"SelectIndex", entry.SelectIndex}, {"SelectVariable", entry.SelectVariable}});
    nlohmann::ordered_json root;
    root["Data"] = std::move(data);
    return root.dump();
}

bool UserData::Parse(const std::string& text, std::vector<SelectItemData>& out) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("Data") ||
        !root["Data"].is_array())
        return false;
    std::vector<SelectItemData> parsed;
    for (const auto& entry : root["Data"]) {
        if (!entry.is_object()) return false;
        auto index = entry.find("SelectIndex");
        auto variant = entry.find("SelectVariable");
        if (index == entry.end() || !index->is_number_integer()) return false;
        if (variant == entry.end() || !variant->is_number_integer()) return false;
        parsed.push_back({index->get<int>(), variant->get<int>()});
    }
    out.insert(out.end(), parsed.begin(), parsed.end());
    return true;
}

void UserData::SaveData() {
    if (!AtomicFile::Write(_savePath, Serialize(_listPlayData))) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowToast("Insufficient Storage Available");
    }
}

void UserData::GetData() {
    std::optional<std::string> text = AtomicFile::Read(_savePath);
    if (!text || text->empty()) {
        SaveData();
        return;
    }
    if (!Parse(*text, _listPlayData)) {
        // Kept aside for a bug report; the player starts with no saved choices.
        std::error_code ec;
        std::filesystem::rename(_savePath, _savePath + ".bad", ec);
        Log::Line(_savePath + ": not a play file (kept as PlayData.json.bad); starting empty");
        SaveData();
    }
}

}  // namespace vb
