/*
 * Compares the screenshots of a played scenario with a folder of PNG references, or replaces that
 * folder with them. Check goes through the screenshots first, then through the reference folder
 * for pictures that no screenshot answers, and prints one summary line. The two sides are paired
 * by name alone: the screenshot "start" belongs to start.png. The tolerance given at construction
 * serves all comparisons, and the worst figures gather in the object for the summary.
 */
#include "tests/harness/refpics/ReferenceCheck.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/render/ImageCodec.h"

namespace vb::test {

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened yields no bytes here, so it reaches the decoder as empty input;
// CheckOne reports an empty result as UNREADABLE.
std::optional<RgbaImage> ReadPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return ImageCodec::DecodePng(bytes);
}

bool WritePng(const fs::path& file, const RgbaImage& image) {
    const std::vector<uint8_t> bytes = ImageCodec::EncodePng(image);
    std::ofstream out(file, std::ios::binary);
    // An empty encoding counts as a failure. The flush brings a late write error out before the
    // result is returned, so CheckOne prints the path only of a picture that was written.
    return !bytes.empty() &&
           out.write(reinterpret_cast<const char*>(bytes.data()),
                     static_cast<std::streamsize>(bytes.size())) &&
           out.flush();
}

std::string Absolute(const fs::path& file) {
    std::error_code e;
    fs::path full = fs::absolute(file, e);
    // Normalizing works on the text of the path alone, so it also serves files that do not exist,
    // such as an absent reference. If the absolute path cannot be made, the path is printed as
    // given.
    return (e ? file : full).lexically_normal().string();
}
}  // namespace

ReferenceCheck::ReferenceCheck(fs::path references, fs::path failures,
                               PictureDiff::Tolerance tolerance)
    : _references(std::move(references)), _failures(std::move(failures)), _tolerance(tolerance) {}

bool ReferenceCheck::Check(const Shots& shots) {
    std::error_code e;
    // Pictures of an earlier check go first, so that what lies in the folder afterwards belongs to
    // this one.
    fs::remove_all(_failures, e);
    bool ok = true;
    // CheckOne stands before ok on purpose: the other way round, the first difference would
    // short-circuit the rest, and later screenshots would be neither compared nor reported.
    for (const auto& [name, shot] : shots) ok = CheckOne(name, shot) && ok;
    for (const fs::directory_entry& entry : fs::directory_iterator(_references, e)) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".png" || shots.count(name)) continue;
        std::printf("MISSING %s: the run took no such screenshot (reference %s)\n", name.c_str(),
                    Absolute(entry.path()).c_str());
        ok = false;
    }
    if (shots.empty()) {
        std::printf("the runs took no screenshot at all\n");
        ok = false;
    }
    std::printf(
        "%zu screenshot(s) against %s: %s (worst channel difference %d, at most %ld "
        "pixel(s) over the tolerance of %d, %g of a picture allowed)\n",
        shots.size(), Absolute(_references).c_str(), ok ? "all match" : "DIFFERENT", _worst,
        _mostDiffering, _tolerance.channel, _tolerance.pixelShare);
    if (!ok)
        std::printf(
            "If the new pictures are right, scripts/update-references.sh makes them the "
            "references.\n");
    return ok;
}

bool ReferenceCheck::CheckOne(const std::string& name, const fs::path& shot) {
    const fs::path reference = _references / (name + ".png");
    if (!fs::is_regular_file(reference)) {
        KeepNew(name, shot);
        std::printf("NEW %s: no reference picture %s\n    new        %s\n", name.c_str(),
                    Absolute(reference).c_str(), Absolute(_failures / (name + ".new.png")).c_str());
        return false;
    }
    std::optional<RgbaImage> was = ReadPng(reference);
    std::optional<RgbaImage> now = ReadPng(shot);
    if (!was || !now) {
        std::printf("UNREADABLE %s: %s or %s is not a PNG\n", name.c_str(),
                    Absolute(reference).c_str(), Absolute(shot).c_str());
        return false;
    }
    const PictureDiff::Result result = PictureDiff::Compare(*was, *now, _tolerance);
    // Both figures are taken before the verdict, so the summary also shows how near matching
    // pictures came to the limit. Each is a maximum over single pictures, not a sum: 3 and 10
    // differing pixels give 10.
    _worst = std::max(_worst, result.worst);
    _mostDiffering = std::max(_mostDiffering, result.differing);
    if (result.Matches(_tolerance)) return true;
    KeepNew(name, shot);
    if (!result.sameSize) {
        std::printf("DIFFERENT %s: %dx%d, the reference is %dx%d\n", name.c_str(), now->width,
                    now->height, was->width, was->height);
    } else {
        std::printf(
            "DIFFERENT %s: %ld of %ld pixels over the tolerance (worst %d), in x %d-%d, "
            "y %d-%d\n",
            name.c_str(), result.differing, result.total, result.worst, result.left, result.right,
            result.top, result.bottom);
        const fs::path diff = _failures / (name + ".diff.png");
        // Drawn only for pictures of equal size; for others the two sizes printed above are the
        // explanation.
        std::optional<RgbaImage> picture = PictureDiff::Picture(*was, *now, _tolerance);
        if (picture && WritePng(diff, *picture))
            std::printf("    difference %s\n", Absolute(diff).c_str());
    }
    std::printf("    reference  %s\n    new        %s\n", Absolute(reference).c_str(),
                Absolute(_failures / (name + ".new.png")).c_str());
    return false;
}

void ReferenceCheck::KeepNew(const std::string& name, const fs::path& shot) {
    std::error_code e;
    fs::create_directories(_failures, e);
    fs::copy_file(shot, _failures / (name + ".new.png"), fs::copy_options::overwrite_existing, e);
}

bool ReferenceCheck::Update(const Shots& shots) {
    std::error_code e;
    // Emptying the folder also drops references whose screenshot is no longer taken; left there,
    // the next Check would report them as MISSING.
    fs::remove_all(_references, e);
    fs::create_directories(_references, e);
    for (const auto& [name, shot] : shots) {
        fs::copy_file(shot, _references / (name + ".png"), e);
        if (e) {
            std::printf("cannot write %s: %s\n", (_references / (name + ".png")).c_str(),
                        e.message().c_str());
            return false;
        }
    }
    std::printf("%zu reference picture(s) in %s\n", shots.size(), Absolute(_references).c_str());
    return !shots.empty();
}

}  // namespace vb::test
