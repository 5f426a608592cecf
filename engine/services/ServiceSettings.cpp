/*
 * Builds the service settings by laying a JSON file over the defaults of a ServiceSettings. Load
 * finds and reads the file, then hands its text to Parse, which walks it section by section; a
 * reader overwrites a field when the value has the right type and range, and otherwise leaves the
 * default. Complaints go through Report, to the log or, while Check runs, into the list it
 * returns, so the content check exercises the same path as a normal start.
 */
#include "engine/services/ServiceSettings.h"

#include "engine/core/Log.h"
#include "engine/files/ResourcePath.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"

namespace vb {

namespace {

using nlohmann::json;

// Set while the content check runs: every complaint is also a problem it reports.
std::vector<std::string>* checkProblems = nullptr;

void Report(const std::string& line) {
    if (checkProblems)
        checkProblems->push_back(line);
    else
        Log::Line(line);
}

// A negative initDelay, for example, gives `Settings/services.json:adMediation.initDelay: expected
// a number of 0 or more`.
void Complain(const std::string& field, const std::string& what) {
    Report(std::string(ServiceSettings::FILE_NAME) + ":" + field + ": " + what);
}

// Each reader leaves `out` alone when the field is absent or wrong (and says so when wrong).
void Read(const json& section, const std::string& name, const std::string& key, std::string& out) {
    // The const operator[] has no defined result for an absent key, so contains must come first
    // here and in the readers below.
    if (!section.contains(key)) return;
    if (section[key].is_string())
        out = section[key].get<std::string>();
    else
        Complain(name + "." + key, "expected a string");
}

void Read(const json& section, const std::string& name, const std::string& key, bool& out) {
    if (!section.contains(key)) return;
    if (section[key].is_boolean())
        out = section[key].get<bool>();
    else
        Complain(name + "." + key, "expected true or false");
}

template <class Number>
void ReadNonNegative(const json& section, const std::string& name, const std::string& key,
                     Number& out) {
    if (!section.contains(key)) return;
    // The type test guards get<double>, which throws on a non-number. The sign is tested as a
    // double, before conversion: -0.5 for an integer field is refused here, while as an int it
    // would have become 0 and passed.
    if (section[key].is_number() && section[key].get<double>() >= 0)
        out = section[key].get<Number>();
    else
        Complain(name + "." + key, "expected a number of 0 or more");
}

const json& Section(const json& root, const std::string& name) {
    // Static, because a reference to it is returned; an absent or malformed section then reads as
    // one without keys and its defaults stay.
    static const json empty = json::object();
    if (!root.contains(name)) return empty;
    if (!root[name].is_object()) {
        Complain(name, "expected an object");
        return empty;
    }
    // Refers into `root`, which must outlive the section.
    return root[name];
}

}  // namespace

ServiceSettings ServiceSettings::Load(const std::filesystem::path& contentRoot) {
    ResourcePath::Resolved resolved = ResourcePath::Resolve(contentRoot, RESOURCE_PATH, {".json"});
    std::optional<std::string> text;
    if (resolved.Ok()) text = AtomicFile::Read(resolved.file);
    if (!text) {
        // A file that exists but cannot be read ends here too; AtomicFile has then logged the
        // actual reason.
        Report(std::string(FILE_NAME) + ": not found; the services use placeholder settings");
        return {};
    }
    return Parse(*text);
}

std::vector<std::string> ServiceSettings::Check(const std::filesystem::path& contentRoot) {
    std::vector<std::string> problems;
    checkProblems = &problems;
    (void)Load(contentRoot);
    // Reset before `problems` goes out of scope, or the next Report would push into a destroyed
    // vector.
    checkProblems = nullptr;
    return problems;
}

ServiceSettings ServiceSettings::Parse(std::string_view text) {
    ServiceSettings settings;
    json root = JsonText::Parse(text);
    // Valid JSON that is not an object, such as `[1]` or `5`, is refused as well, since the
    // sections are looked up by name.
    if (root.is_discarded() || !root.is_object()) {
        Report(std::string(FILE_NAME) + ": not a JSON object; the services use placeholder " +
               "settings");
        return settings;
    }
    const json& ads = Section(root, "adMediation");
    Read(ads, "adMediation", "appKey", settings.adMediation.appKey);
    Read(ads, "adMediation", "adsAvailable", settings.adMediation.adsAvailable);
    ReadNonNegative(ads, "adMediation", "initDelay", settings.adMediation.initDelay);
    ReadNonNegative(ads, "adMediation", "loadDelay", settings.adMediation.loadDelay);
    // Read by hand because a negative value has a meaning here (keep the ad up until it is closed)
    // and ReadNonNegative would refuse it.
    if (ads.contains("autoCloseSeconds") && ads["autoCloseSeconds"].is_number())
        settings.adMediation.autoCloseSeconds = ads["autoCloseSeconds"].get<float>();
    else if (ads.contains("autoCloseSeconds"))
        Complain("adMediation.autoCloseSeconds", "expected a number");
    ReadNonNegative(ads, "adMediation", "impressionRevenue",
                    settings.adMediation.impressionRevenue);
    Read(ads, "adMediation", "rewardBeforeClose", settings.adMediation.rewardBeforeClose);

    const json& analytics = Section(root, "analytics");
    Read(analytics, "analytics", "dependenciesAvailable", settings.analytics.dependenciesAvailable);
    ReadNonNegative(analytics, "analytics", "dependencyDelay", settings.analytics.dependencyDelay);
    ReadNonNegative(analytics, "analytics", "fetchDelay", settings.analytics.fetchDelay);
    // Starts from the default, so an absent or non-string field passes the test below and a wrong
    // type is reported once, not twice.
    std::string outcome = settings.analytics.fetchOutcome;
    Read(analytics, "analytics", "fetchOutcome", outcome);
    if (outcome == "serve" || outcome == "fail" || outcome == "throttle")
        settings.analytics.fetchOutcome = outcome;
    else
        Complain("analytics.fetchOutcome", "expected \"serve\", \"fail\" or \"throttle\"");
    // The object replaces the default values whole, without merging: `{"ads_interval": 40}` leaves
    // no resume_ads or enable_rating.
    if (analytics.contains("serverValues")) {
        if (analytics["serverValues"].is_object())
            settings.analytics.serverValues = analytics["serverValues"];
        else
            Complain("analytics.serverValues", "expected an object");
    }

    const json& attribution = Section(root, "attribution");
    Read(attribution, "attribution", "hostPrefix", settings.attribution.hostPrefix);
    Read(attribution, "attribution", "hostName", settings.attribution.hostName);
    Read(attribution, "attribution", "devKey", settings.attribution.devKey);
    ReadNonNegative(attribution, "attribution", "startDelay", settings.attribution.startDelay);

    const json& crash = Section(root, "crashReporter");
    Read(crash, "crashReporter", "apiKey", settings.crashReporter.apiKey);
    ReadNonNegative(crash, "crashReporter", "maxBreadcrumbs",
                    settings.crashReporter.maxBreadcrumbs);
    return settings;
}

void ServiceSettings::ApplyAdsOption(const std::string& ads) {
    // Any other value, the empty string included, leaves adsAvailable as it was.
    if (ads == "none") adMediation.adsAvailable = false;
    if (ads == "ready") adMediation.adsAvailable = true;
}

}  // namespace vb
