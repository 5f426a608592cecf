/*
 * Splits a frame's wall time into named phases by measuring from one mark to the next. BeginFrame
 * sets the starting point and Mark charges the time since the last mark to a phase. A Scope
 * charges its lifetime to its own phase and adds it to scopedMs, which the next Mark subtracts, so
 * the surrounding phase does not include it. Phases and notes stay readable until the next
 * BeginFrame that runs with timing on.
 */
#include "engine/core/PhaseTimer.h"

#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

namespace vb {

namespace {
using Clock = std::chrono::steady_clock;
constexpr double SHOWN_MS = 0.1;
constexpr double NOTED_MS = 1;

struct State {
    bool on = false;
    Clock::time_point last;
    double scopedMs = 0;  // spent in scopes since the last mark
    std::vector<std::pair<const char*, double>> phases;
    std::vector<std::string> notes;
};

State& TheState() {
    static State state;
    return state;
}
}  // namespace

void PhaseTimer::SetOn(bool on) {
    TheState().on = on;
}

bool PhaseTimer::IsOn() {
    return TheState().on;
}

void PhaseTimer::BeginFrame() {
    State& state = TheState();
    if (!state.on) return;
    state.phases.clear();
    state.notes.clear();
    state.scopedMs = 0;
    state.last = Clock::now();
}

namespace {
// Repeated phases add up in their first entry. Names are compared by pointer, so equal text at two
// addresses makes two entries.
void Add(State& state, const char* phase, double ms) {
    for (auto& [name, spent] : state.phases)
        if (name == phase) {
            spent += ms;
            return;
        }
    state.phases.emplace_back(phase, ms);
}

double MsSince(Clock::time_point start, Clock::time_point now) {
    return std::chrono::duration<double, std::milli>(now - start).count();
}
}  // namespace

void PhaseTimer::Mark(const char* phase) {
    State& state = TheState();
    if (!state.on) return;
    Clock::time_point now = Clock::now();
    // With 10 ms since the last mark, 4 ms of them in scopes, this phase gets 6 ms.
    Add(state, phase, MsSince(state.last, now) - state.scopedMs);
    state.last = now;
    state.scopedMs = 0;
}

// The start is kept as an offset from the last mark, so no Mark may fall within a scope's
// lifetime: it would move that base.
PhaseTimer::Scope::Scope(const char* phase) : _phase(phase), _on(TheState().on) {
    if (_on) _startMs = MsSince(TheState().last, Clock::now());
}

PhaseTimer::Scope::~Scope() {
    // A scope begun while timing was off has no start to measure from, so it adds nothing even if
    // timing is on by now.
    if (!_on || !TheState().on) return;
    State& state = TheState();
    double ms = MsSince(state.last, Clock::now()) - _startMs;
    Add(state, _phase, ms);
    state.scopedMs += ms;
}

PhaseTimer::NoteScope::NoteScope(const std::string& what) : _on(TheState().on) {
    if (!_on) return;
    _what = what;
    _start = Clock::now();
}

PhaseTimer::NoteScope::~NoteScope() {
    if (!_on || !TheState().on) return;
    double ms = MsSince(_start, Clock::now());
    if (ms < NOTED_MS) return;
    char figure[32];
    std::snprintf(figure, sizeof figure, " %.1f ms", ms);
    Note(_what + figure);
}

std::string PhaseTimer::Describe() {
    std::string text;
    char part[64];
    for (const auto& [name, ms] : TheState().phases) {
        if (ms < SHOWN_MS) continue;
        std::snprintf(part, sizeof part, "%s%s %.1f", text.empty() ? "" : ", ", name, ms);
        text += part;
    }
    return text;
}

void PhaseTimer::Note(std::string text) {
    State& state = TheState();
    if (state.on) state.notes.push_back(std::move(text));
}

std::string PhaseTimer::Notes() {
    std::string text;
    for (const std::string& note : TheState().notes) {
        if (!text.empty()) text += "; ";
        text += note;
    }
    return text;
}

}  // namespace vb
