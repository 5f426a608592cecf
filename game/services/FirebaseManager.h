#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"

namespace vb {

// The game's analytics and remote-configuration client: starts the analytics SDK, logs events
// (queuing those that come before the SDK is ready and replaying them once), logs each paid ad
// impression, the play-time milestones, and copies the remote values into FirebaseData. A scene
// component in the main scene, reached through Instance.
class FirebaseManager : public Component {
public:
    static FirebaseManager* Instance() { return _instance.Get(); }

    void LogEvent(const std::string& log);
    void LogEvent(const ImpressionData& impressionData);
    void FetchRemoteData();
    void FetchDataAsync();

    [[nodiscard]] bool IsReady() const { return _isReady; }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void OnDependencies(DependencyStatus status);
    void InitFirebase();
    void LogImpression(const ImpressionData& impressionData);
    void LogSession();
    Routine SessionMilestone(float seconds, std::string label);
    void FetchComplete(const RemoteFetchInfo& info);
    void GetRemoteConfig();
    void CopyRemoteValues();
    // The key's value when a fetch served it; else nothing, and a line naming what stays.
    std::optional<RemoteValue> Served(const std::string& key, const std::string& stored) const;

    static Ref<FirebaseManager> _instance;

    Analytics* app = nullptr;
    bool _isReady = false;
    std::vector<std::string> _listTempEventFirebase;
    std::vector<ImpressionData> _listTempImpressionData;
};

}  // namespace vb
