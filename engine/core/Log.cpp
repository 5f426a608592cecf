#include "engine/core/Log.h"

#include <SDL2/SDL_log.h>

#include <atomic>
#include <cstdio>

namespace vb {

namespace {
Log::Sink& ExtraSink() {
    static Log::Sink sink;
    return sink;
}

std::atomic<bool> g_verbose{false};

#if !defined(__ANDROID__)
// Standard error gets each line as it was given, without SDL's "INFO: " prefix: tools read
// these lines, and a page hands them to its console and its tests (Android keeps its log).
void WritePlain(void* /*userdata*/, int /*category*/, SDL_LogPriority /*priority*/,
                const char* message) {
    std::fprintf(stderr, "%s\n", message);
}
#endif

void Send(SDL_LogPriority priority, std::string_view line, bool shown = true) {
    if (ExtraSink()) ExtraSink()(line);
    if (!shown) return;
#if !defined(__ANDROID__)
    static const bool plain = (SDL_LogSetOutputFunction(WritePlain, nullptr), true);
    (void)plain;
#endif
    SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%.*s", static_cast<int>(line.size()),
                   line.data());
}
}  // namespace

void Log::Line(std::string_view line) {
    Send(SDL_LOG_PRIORITY_WARN, line);
}

void Log::Error(std::string_view line) {
    Send(SDL_LOG_PRIORITY_ERROR, line);
}

void Log::Report(std::string_view line) {
    Send(SDL_LOG_PRIORITY_INFO, line);
}

void Log::Info(std::string_view line) {
    Send(SDL_LOG_PRIORITY_INFO, line, g_verbose);
}

void Log::SetVerbose(bool verbose) {
    g_verbose = verbose;
}

bool Log::Verbose() {
    return g_verbose;
}

void Log::SetSink(Sink sink) {
    ExtraSink() = std::move(sink);
}

}  // namespace vb
