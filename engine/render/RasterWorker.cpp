/*
 * Turns SVG text into pixels on a small pool of threads, or on the caller's thread where there are
 * none. Submitted jobs queue under one mutex, which also guards their states and the hold count.
 * Whoever pops a job claims it through RunTaken, which lets the mutex go while Run reads the cache
 * or rasterises. Wait makes a job that has not started itself, and Cancel sends pixels nobody
 * wants any more to the picture cache.
 */
#include "engine/render/RasterWorker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/Threads.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SvgRaster.h"

namespace vb {

namespace {
// Half the machine's cores, two to four: a phone of 4 to 8 cores makes a step's pictures in a
// half or a quarter of the time and keeps the rest for the game. Which thread makes a picture
// never changes its pixels, and exact runs wait for each one in the order asked.
constexpr int MIN_THREADS = 2;
constexpr int MAX_THREADS = 4;

int ThreadCount() {
    // 6 cores give 3 threads and 16 give 8, cut to 4; an unknown count reads as 0 and gives 2.
    static const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2),
                                        MIN_THREADS, MAX_THREADS);
    return count;
}

struct Pool {
    std::mutex mutex;
    // Workers waiting for jobs and callers waiting for DONE share this, so changes go out by
    // notify_all: notify_one might wake only a thread that cannot use the change.
    std::condition_variable changed;
    std::deque<std::shared_ptr<RasterWorker::Job>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
    int holds = 0;
    // Atomic because Run adds to it without the mutex.
    std::atomic<int64_t> rasterisations{0};

    ~Pool() { Stop(); }
    // Jobs dropped from the queue stay QUEUED, so a later Wait still makes them. The joins come
    // after the mutex is released, since a worker needs it to finish its job and see `stopping`.
    // Clearing the flag at the end lets a later submission start new threads.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            queue.clear();
        }
        changed.notify_all();
        for (std::thread& thread : threads) thread.join();
        threads.clear();
        stopping = false;
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}
}  // namespace

// Holds are counted, so they may overlap: workers take new jobs only once the last one ends. A job
// already running carries on, and Wait and RunQueued do not look at holds.
RasterWorker::Hold::Hold() {
    std::lock_guard lock(ThePool().mutex);
    ++ThePool().holds;
}

RasterWorker::Hold::~Hold() {
    {
        std::lock_guard lock(ThePool().mutex);
        --ThePool().holds;
    }
    ThePool().changed.notify_all();
}

bool RasterWorker::Job::IsDone() const {
    std::lock_guard lock(ThePool().mutex);
    return _state == State::DONE;
}

void RasterWorker::Job::Run() {
    // The cache is asked by the part's size, not its position, so two parts of equal size need
    // different keys.
    std::optional<RgbaImage> cached = PictureCache::Load(_key, _part.w, _part.h);
    if (cached) {
        _image = std::move(cached);
        _fromCache = true;
        return;
    }
    ++ThePool().rasterisations;
    if (_part == PixelRect{0, 0, _width, _height})
        _image = SvgRaster::TryRasterize(*_svg, _width, _height, _error);
    else
        _image = SvgRaster::TryRasterizePart(*_svg, _width, _height, _part, _error);
    // In a browser the cache entry is made here, beside the picture, not by the page's thread.
    if (_image && !_image->Empty()) PictureCache::StoreCopyHere(_key, _part.w, _part.h, *_image);
}

// Called with the mutex held and returns with it held. False means the popped job was cancelled or
// already made by Wait, and the caller just drops it. The abandoned flag is read after locking
// again, as Cancel may set it during Run.
bool RasterWorker::Job::RunTaken(std::unique_lock<std::mutex>& lock) {
    if (_state != State::QUEUED) return false;
    _state = State::RUNNING;
    lock.unlock();
    Run();
    lock.lock();
    _state = State::DONE;
    if (_abandoned) KeepAbandoned();
    return true;
}

void RasterWorker::Job::KeepAbandoned() {
    if (_fromCache || !_image || _image->Empty()) return;
    PictureCache::Store(_key, _part.w, _part.h, std::move(*_image));
    // A moved-from optional still counts as holding a value; emptying it keeps a second Cancel
    // from storing the image again.
    _image.reset();
}

std::shared_ptr<RasterWorker::Job> RasterWorker::Submit(std::shared_ptr<const std::string> svg,
                                                        uint64_t key, int width, int height) {
    return SubmitPart(std::move(svg), key, width, height, PixelRect{0, 0, width, height});
}

std::shared_ptr<RasterWorker::Job> RasterWorker::SubmitPart(std::shared_ptr<const std::string> svg,
                                                            uint64_t key, int width, int height,
                                                            PixelRect part) {
    auto job = std::make_shared<Job>();
    job->_svg = std::move(svg);
    job->_key = key;
    job->_width = width;
    job->_height = height;
    job->_part = part;
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        pool.queue.push_back(job);
        // The first submission starts the whole pool; without threads the job stays queued for
        // RunQueued or Wait.
        while (Threads::Available() && static_cast<int>(pool.threads.size()) < ThreadCount()) {
            pool.threads.emplace_back([&pool] {
                std::unique_lock lock(pool.mutex);
                for (;;) {
                    pool.changed.wait(lock, [&] {
                        return pool.stopping || (!pool.queue.empty() && pool.holds == 0);
                    });
                    if (pool.stopping) return;
                    std::shared_ptr<Job> next = std::move(pool.queue.front());
                    pool.queue.pop_front();
                    if (next->RunTaken(lock)) pool.changed.notify_all();
                }
            });
        }
    }
    pool.changed.notify_all();
    return job;
}

void RasterWorker::Wait(Job& job) {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    // A cancelled job can still be waited for and is made after all. A queued one stays in the
    // deque, and whoever pops it finds it is no longer QUEUED and passes over it.
    if (job._state == Job::State::QUEUED || job._state == Job::State::CANCELLED) {
        // Not started: quicker made here than waited for behind the others.
        job._state = Job::State::RUNNING;
        lock.unlock();
        job.Run();
        lock.lock();
        job._state = Job::State::DONE;
        pool.changed.notify_all();
        return;
    }
    if constexpr (!Threads::MainThreadMaySleep()) {
        WaitAwake(job, lock);
        return;
    }
    pool.changed.wait(lock, [&] { return job._state == Job::State::DONE; });
}

void RasterWorker::WaitAwake(Job& job, std::unique_lock<std::mutex>& lock) {
    Pool& pool = ThePool();
    while (job._state != Job::State::DONE) {
        // Another queued picture made here meanwhile is one the workers need not make.
        if (!pool.queue.empty()) {
            std::shared_ptr<Job> next = std::move(pool.queue.front());
            pool.queue.pop_front();
            if (next->RunTaken(lock)) pool.changed.notify_all();
            continue;
        }
        // Released on each round so that the worker making this job can lock it and mark it DONE.
        lock.unlock();
        Threads::ServeWorkers();
        lock.lock();
    }
}

void RasterWorker::Cancel(Job& job) {
    std::lock_guard lock(ThePool().mutex);
    // The job stays in the deque until popped, when RunTaken refuses it.
    if (job._state == Job::State::QUEUED) job._state = Job::State::CANCELLED;
    if (job._state == Job::State::RUNNING) job._abandoned = true;
    if (job._state == Job::State::DONE) job.KeepAbandoned();
}

int64_t RasterWorker::Rasterisations() {
    return ThePool().rasterisations.load();
}

// The budget is checked after each picture made, so one is made even with a budget of 0, and the
// last may overrun. With 0.004 and pictures of 3 ms, the second ends at 6 ms and stops the loop.
void RasterWorker::RunQueued(double budgetSeconds) {
    if constexpr (Threads::Available()) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    while (!pool.queue.empty()) {
        std::shared_ptr<Job> next = std::move(pool.queue.front());
        pool.queue.pop_front();
        if (!next->RunTaken(lock)) continue;
        if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
    }
}

void RasterWorker::Stop() {
    ThePool().Stop();
}

}  // namespace vb
