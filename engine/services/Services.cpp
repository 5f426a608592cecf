/*
 * Keeps the one set of outside services that the program reaches through static getters.
 * StartLocal clears the old set, creates the event queue, attaches it to the engine and builds the
 * local services on it; Shutdown takes them down in the opposite sense, services before queue.
 * Install swaps in another implementation behind the same interface, after which the matching
 * Local getter returns null.
 */
#include "engine/services/Services.h"

#include "engine/core/Engine.h"
#include "engine/services/LocalAdMediation.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalAttribution.h"
#include "engine/services/LocalCrashReporter.h"
#include "engine/services/ServiceQueue.h"

namespace vb {

namespace {

// The queue is declared before the services because members are destroyed in reverse order, so
// here too the services go first.
struct Registry {
    ServiceSettings settings;
    std::unique_ptr<ServiceQueue> queue;
    std::unique_ptr<AdMediation> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<CrashReporter> crashReporter;
};

// The registry is created on first use, so the getters work, and return null, even before
// StartLocal.
Registry& Current() {
    static Registry registry;
    return registry;
}

}  // namespace

void Services::StartLocal(Engine& engine, const ServiceSettings& settings) {
    // Makes a repeated start begin afresh: the earlier queue leaves its engine and its pending
    // events are dropped with it.
    Shutdown();
    Registry& r = Current();
    r.settings = settings;
    // Comes before the services, since they are handed a reference to the queue. It sits on the
    // heap, so that reference stays valid while the registry's pointers change.
    r.queue = std::make_unique<ServiceQueue>();
    r.queue->Attach(engine);
    r.ads = std::make_unique<LocalAdMediation>(*r.queue, settings.adMediation);
    r.analytics = std::make_unique<LocalAnalytics>(*r.queue, settings.analytics);
    auto attribution =
        std::make_unique<LocalAttribution>(*r.queue, settings.attribution.startDelay);
    // The SDK's own set-up belongs to the platform layer, not to the game.
    attribution->Start(settings.attribution.devKey);
    r.attribution = std::move(attribution);
    r.crashReporter = std::make_unique<LocalCrashReporter>(settings.crashReporter.maxBreadcrumbs);
    r.crashReporter->Start(settings.crashReporter.apiKey);
}

void Services::Shutdown() {
    Registry& r = Current();
    // Detached first, so the engine no longer pumps events whose targets are about to be
    // destroyed.
    if (r.queue) r.queue->Detach();
    // The services first: their pending events point at them and go with the queue after.
    r.ads.reset();
    r.analytics.reset();
    r.attribution.reset();
    r.crashReporter.reset();
    r.queue.reset();
    // Settings returns the built-in defaults again after this, not the values of the last run.
    r.settings = {};
}

AdMediation* Services::GetAdMediation() {
    return Current().ads.get();
}
Analytics* Services::GetAnalytics() {
    return Current().analytics.get();
}
Attribution* Services::GetAttribution() {
    return Current().attribution.get();
}
CrashReporter* Services::GetCrashReporter() {
    return Current().crashReporter.get();
}
const ServiceSettings& Services::Settings() {
    return Current().settings;
}

LocalAdMediation* Services::LocalAds() {
    // The cast gives null both when no service is held and when the one held is not the local
    // kind, so callers must test the result.
    return dynamic_cast<LocalAdMediation*>(Current().ads.get());
}
LocalAnalytics* Services::LocalAnalyticsSdk() {
    return dynamic_cast<LocalAnalytics*>(Current().analytics.get());
}
LocalAttribution* Services::LocalAttributionSdk() {
    return dynamic_cast<LocalAttribution*>(Current().attribution.get());
}
LocalCrashReporter* Services::LocalCrashReporterSdk() {
    return dynamic_cast<LocalCrashReporter*>(Current().crashReporter.get());
}
ServiceQueue* Services::Queue() {
    return Current().queue.get();
}

// The previous service is destroyed here, so pointers obtained earlier from the getters become
// invalid. Passing null leaves no ad service.
void Services::Install(std::unique_ptr<AdMediation> ads) {
    Current().ads = std::move(ads);
}
void Services::Install(std::unique_ptr<Analytics> analytics) {
    Current().analytics = std::move(analytics);
}
void Services::Install(std::unique_ptr<Attribution> attribution) {
    Current().attribution = std::move(attribution);
}
void Services::Install(std::unique_ptr<CrashReporter> crashReporter) {
    Current().crashReporter = std::move(crashReporter);
}

}  // namespace vb
