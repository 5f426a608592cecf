#pragma once

#include <chrono>
#include <string>

namespace vb {

// Where a frame's wall time went, phase by phase, for the slow-frame list of the frame figures.
// Off by default: a run that does not list slow frames never reads the clock here. Main thread
// only; process-wide.
class PhaseTimer {
public:
    static void SetOn(bool on);
    static bool IsOn();
    // Starts a frame's timing; what was marked before is dropped.
    static void BeginFrame();
    // The time since the last mark (or the frame's start) is spent on `phase`; the name must
    // outlive the frame (a literal).
    static void Mark(const char* phase);
    // "update 3.1, render 40.2, ..." in milliseconds, the phases in the order marked; phases
    // under a tenth of a millisecond are left out.
    static std::string Describe();
    // A detail of this frame for its slow-frame line (a picture it waited for, say); kept only
    // while on, dropped at the next frame.
    static void Note(std::string text);
    // The frame's notes, "; "-separated, in the order noted.
    static std::string Notes();

    // Times its own lifetime as `phase`, taken out of the phase it runs inside (an upload
    // during an update counts as the upload's).
    class Scope {
    public:
        explicit Scope(const char* phase);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const char* _phase;
        bool _on;
        double _startMs = 0;
    };

    // Notes "`what` N.N ms", its own lifetime, when that is a millisecond or more.
    class NoteScope {
    public:
        explicit NoteScope(const std::string& what);
        ~NoteScope();
        NoteScope(const NoteScope&) = delete;
        NoteScope& operator=(const NoteScope&) = delete;

    private:
        std::string _what;
        bool _on;
        std::chrono::steady_clock::time_point _start;
    };
};

}  // namespace vb
