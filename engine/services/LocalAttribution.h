#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/services/Attribution.h"

namespace vb {

class ServiceQueue;

// The local stand-in for the attribution SDK: after its asynchronous start it appends every
// event and ad-revenue report to attribution.jsonl in the data folder; what comes before the
// start waits and goes out in order once it has started, as the SDK's own queue does. Owned by
// Services.
class LocalAttribution : public Attribution {
public:
    static constexpr const char* FILE = "attribution.jsonl";

    LocalAttribution(ServiceQueue& queue, float startDelay)
        : _queue(queue), _startDelay(startDelay) {}

    void SetHost(const std::string& prefix, const std::string& hostName) override;
    void Start(const std::string& devKey) override;
    void SendEvent(const std::string& name, const Values& values) override;
    void StartAdRevenue() override { _adRevenueStarted = true; }
    void LogAdRevenue(const std::string& adNetwork, MediationNetwork mediation, double revenue,
                      const std::string& currency, const Values& values) override;

    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] bool IsAdRevenueStarted() const { return _adRevenueStarted; }
    [[nodiscard]] const std::string& Host() const { return _host; }

private:
    void Send(nlohmann::ordered_json line);

    ServiceQueue& _queue;
    float _startDelay;
    std::string _host;
    bool _starting = false;
    bool _started = false;
    bool _adRevenueStarted = false;
    std::vector<nlohmann::ordered_json> _waiting;
};

}  // namespace vb
