#pragma once

#include <map>
#include <string>

namespace vb {

// The attribution SDK's codes for the mediation service an ad came through.
enum class MediationNetwork { CUSTOM, IRON_SOURCE };
[[nodiscard]] const char* MediationNetworkName(MediationNetwork network);

// The attribution SDK as the game uses it: its host, events with string values, and ad revenue.
// Installed in Services; the local stand-in is LocalAttribution.
class Attribution {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~Attribution() = default;

    virtual void SetHost(const std::string& prefix, const std::string& hostName) = 0;
    // Starts the SDK with its developer key (a setting, never logged); asynchronous.
    virtual void Start(const std::string& devKey) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const std::string& adNetwork, MediationNetwork mediation,
                              double revenue, const std::string& currency,
                              const Values& values) = 0;
};

}  // namespace vb
