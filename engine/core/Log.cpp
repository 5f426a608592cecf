/*
 * Writes each line and a newline to standard error, then passes the line without the newline to
 * the sink, if set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace vb {

namespace {
Log::Sink& ExtraSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Line(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    if (ExtraSink()) ExtraSink()(line);
}

void Log::SetSink(Sink sink) {
    ExtraSink() = std::move(sink);
}

}  // namespace vb
