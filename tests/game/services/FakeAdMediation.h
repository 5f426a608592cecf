/*
 * Keeps a journal of the requests made on the ad interface and stores the listener, so a test can
 * compare the exact order of calls and then raise SDK events by calling the listener's members
 * itself. No request raises an event or changes readiness: interReady and rewardedReady stay as
 * the test last set them, even after a show. Shows and pauses are kept out of the journal, so they
 * do not disturb a comparison of the whole list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"

namespace vb::test {

// An ad SDK that only records what it is asked and lets a test raise any event at will.
class FakeAdMediation : public AdMediation {
public:
    void SetListener(AdMediationListener l) override { listener = std::move(l); }
    void ValidateIntegration() override { calls.push_back("validate"); }
    void SetConsent(bool consent) override { calls.push_back(consent ? "consent" : "no consent"); }
    void SetMetaData(const std::string& key, const std::string& value) override {
        calls.push_back("meta " + key + "=" + value);
    }
    std::string PluginVersion() const override { return "fake"; }
    void Init(const std::string& appKey) override { calls.push_back("init " + appKey); }
    void ShouldTrackNetworkState(bool track) override {
        calls.push_back(track ? "track network" : "no network tracking");
    }
    void OnApplicationPause(bool p) override { paused.push_back(p); }
    void LoadInterstitial() override {
        calls.push_back("load interstitial");
        // One time stamp per load, so a test can measure the wait between a failure and the retry.
        interLoadTimes.push_back(Time::TimeSinceStartPrecise());
    }
    bool IsInterstitialReady() const override { return interReady; }
    void ShowInterstitial() override { ++interShows; }
    bool IsRewardedAvailable() const override { return rewardedReady; }
    void ShowRewarded() override { ++rewardedShows; }
    // The size is left out of the entry, and a position other than BOTTOM reads as top.
    void LoadBanner(BannerSize, BannerPosition position, bool adaptive) override {
        calls.push_back(std::string("load banner") +
                        (position == BannerPosition::BOTTOM ? " bottom" : " top") +
                        (adaptive ? " adaptive" : ""));
    }
    void DisplayBanner() override { calls.push_back("display banner"); }
    void HideBanner() override { calls.push_back("hide banner"); }
    void DestroyBanner() override { calls.push_back("destroy banner"); }

    // Compares whole entries: "load banner" does not count "load banner bottom adaptive".
    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    AdMediationListener listener;
    std::vector<std::string> calls;
    std::vector<double> interLoadTimes;
    std::vector<bool> paused;
    bool interReady = false;
    bool rewardedReady = false;
    int interShows = 0;
    int rewardedShows = 0;
};

}  // namespace vb::test
