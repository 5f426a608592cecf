#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/render/PixelRect.h"
#include "engine/render/RgbaImage.h"

namespace vb {

// Makes the pixels of vector pictures on background threads, in the order they are asked
// for, so the frame loop only uploads what is finished. The pixels come from the picture cache
// when an earlier start stored them, else from the SVG text; either way they are the same as
// those made on the main thread. Only pixel buffers are made here: textures stay on the main
// thread. Process-wide; the threads start with the first job.
class RasterWorker {
public:
    // One picture asked for. The asker keeps it; the worker only fills it in.
    class Job {
    public:
        bool IsDone() const;
        // Once done: the pixels (empty when the drawing could not be read) and how they came.
        std::optional<RgbaImage>& Image() { return _image; }
        bool FromCache() const { return _fromCache; }
        const std::string& Error() const { return _error; }
        int Width() const { return _part.w; }
        int Height() const { return _part.h; }

    private:
        friend class RasterWorker;
        enum class State { QUEUED, RUNNING, DONE, CANCELLED };
        void Run();
        // Taken off the queue under the worker's lock, which `lock` holds: runs outside it if
        // it still waits (not cancelled meanwhile) and is marked done; false when it did not.
        bool RunTaken(std::unique_lock<std::mutex>& lock);
        // A picture made from SVG that its asker let go is still kept for later starts.
        void KeepAbandoned();

        std::shared_ptr<const std::string> _svg;
        uint64_t _key = 0;
        int _width = 0;  // the whole drawing's pixels
        int _height = 0;
        PixelRect _part;               // the pixels of it made
        State _state = State::QUEUED;  // guarded by the worker's lock
        std::optional<RgbaImage> _image;
        bool _fromCache = false;
        bool _abandoned = false;  // cancelled while running; guarded by the worker's lock
        std::string _error;
    };

    // While one lives, the threads start no queued job (those under way finish); Wait still
    // makes a queued job on the waiting thread. Tests hold the threads so that what they submit
    // is known to be queued, whatever the machine's scheduling.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Queues the drawing `svg` (keyed `key` in the picture cache) at `width` x `height`.
    [[nodiscard]] static std::shared_ptr<Job> Submit(std::shared_ptr<const std::string> svg,
                                                     uint64_t key, int width, int height);
    // The same for the pixels `part` of the drawing at `width` x `height` (see
    // SvgRaster::TryRasterizePart); `key` names that part in the picture cache.
    [[nodiscard]] static std::shared_ptr<Job> SubmitPart(std::shared_ptr<const std::string> svg,
                                                         uint64_t key, int width, int height,
                                                         PixelRect part);
    // Blocks until the job is done; one no worker has started yet is made on this thread. In a
    // browser the page's thread never sleeps on a worker: it makes other queued pictures and
    // serves the workers' calls until the job is done.
    static void Wait(Job& job);
    // The asker no longer wants it: skipped when not started yet; when made from SVG (now or
    // once it finishes), stored in the picture cache all the same, so the work is not lost.
    static void Cancel(Job& job);
    // How many drawings were rasterised from SVG so far, on any thread (cache reads not counted).
    static int64_t Rasterisations();
    // Where there are no threads, makes queued pictures on this thread until `budgetSeconds`
    // have gone (at least one, when any waits); with threads it does nothing.
    static void RunQueued(double budgetSeconds);
    // Ends the threads after the jobs under way; queued jobs are dropped (process exit).
    static void Stop();

private:
    static void WaitAwake(Job& job, std::unique_lock<std::mutex>& lock);
};

}  // namespace vb
