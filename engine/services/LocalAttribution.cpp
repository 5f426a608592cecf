/*
 * Writes attribution events and ad revenue as JSON lines, holding them in memory until the SDK has
 * started. SendEvent and LogAdRevenue both end in Send, which adds the host and either appends the
 * line or puts it in _waiting; Start later writes that backlog in order. SetHost belongs before
 * the first event, since a line gets the host known when it is sent.
 */
#include "engine/services/LocalAttribution.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/JsonLines.h"
#include "engine/services/ServiceQueue.h"

namespace vb {

const char* MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::CUSTOM:
            return "Custom";
        case MediationNetwork::IRON_SOURCE:
            return "IronSource";
    }
    return "Unknown";
}

void LocalAttribution::SetHost(const std::string& prefix, const std::string& hostName) {
    // Prefix "eu" with host "stats" gives "eu.stats"; an empty prefix adds no dot.
    _host = prefix.empty() ? hostName : prefix + "." + hostName;
}

void LocalAttribution::Start(const std::string& devKey) {
    // Without a key _started stays false, so lines keep gathering in _waiting until a later Start
    // brings one.
    if (devKey.empty()) {
        Log::Info("LocalAttribution: no developer key; the SDK does not start");
        return;
    }
    if (_starting || _started) return;
    _starting = true;
    _queue.Post(_startDelay, [this] {
        _starting = false;
        _started = true;
        // Held lines carry the time of their event, not of this write.
        for (nlohmann::ordered_json& line : _waiting) (void)JsonLines::Append(FILE, line);
        _waiting.clear();
    });
}

void LocalAttribution::SendEvent(const std::string& name, const Values& values) {
    nlohmann::ordered_json line;
    line["t"] = Time::UnscaledTimePrecise();
    line["event"] = name;
    line["values"] = values;
    Send(std::move(line));
}

void LocalAttribution::LogAdRevenue(const std::string& adNetwork, MediationNetwork mediation,
                                    double revenue, const std::string& currency,
                                    const Values& values) {
    nlohmann::ordered_json line;
    line["t"] = Time::UnscaledTimePrecise();
    line["ad_revenue"] = {{"network", adNetwork},
                          {"mediation", MediationNetworkName(mediation)},
                          {"revenue", revenue},
                          {"currency", currency},
                          {"values", values}};
    // This only warns; the record is still sent.
    if (!_adRevenueStarted)
        Log::Line("LocalAttribution: ad revenue reported before its module started");
    Send(std::move(line));
}

void LocalAttribution::Send(nlohmann::ordered_json line) {
    if (!_host.empty()) line["host"] = _host;
    if (_started)
        (void)JsonLines::Append(FILE, line);
    else
        _waiting.push_back(std::move(line));
}

}  // namespace vb
