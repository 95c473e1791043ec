#include "platform/PictureDecoder.h"

#include "engine/Threads.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// A core is left for the game itself; more than a few would only wait on the disk and one another. Counted once:
/// each count reads a system file, and a scene asks for dozens of pictures while it is laid out.
unsigned workerCount() {
    static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 5U) - 1;
    return count;
}

std::future<DecodedPicture> ready(DecodedPicture picture) {
    std::promise<DecodedPicture> promise;
    promise.set_value(std::move(picture));
    return promise.get_future();
}

} // namespace

std::vector<std::filesystem::path> pathsIn(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::vector<std::filesystem::path> paths;
    paths.reserve(files.size());
    for (const std::string& file : files) {
        paths.push_back(folder / file);
    }
    return paths;
}

// One worker is enough for the first pictures, which are ready long before the window is; more would only slow the
// window and renderer coming up on the other cores.
PictureDecoder::PictureDecoder(const std::vector<std::filesystem::path>& first) {
    const std::scoped_lock lock(mutex_);
    queueHints(first);
    if (!hinted_.empty()) {
        startWorkers(1);
    }
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

std::future<DecodedPicture> PictureDecoder::decode(const std::filesystem::path& file) {
    std::future<DecodedPicture> result;
    {
        const std::scoped_lock lock(mutex_);
        result = needed_.emplace_back(Job{file, {}}).promise.get_future();
        startWorkers(workerCount());
    }
    changed_.notify_one();
    return result;
}

void PictureDecoder::ask(const std::vector<std::filesystem::path>& files) {
    {
        const std::scoped_lock lock(mutex_);
        queueHints(files);
        if (!hinted_.empty()) {
            startWorkers(workerCount());
        }
    }
    changed_.notify_all();
}

void PictureDecoder::queueHints(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        if (droppedHints_.erase(file) > 0) {
            continue; // still being decoded, and wanted again after all
        }
        if (!decodingHints_.contains(file) && !decodedHints_.contains(file) &&
            std::ranges::find(hinted_, file) == hinted_.end()) {
            hinted_.push_back(file);
        }
    }
}

std::optional<std::future<DecodedPicture>> PictureDecoder::take(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    if (const auto queued = std::ranges::find(hinted_, file); queued != hinted_.end()) {
        hinted_.erase(queued);
        lock.unlock();
        return decode(file);
    }
    // Begun: it will be done sooner than if it started again, and handed over when it is.
    if (decodingHints_.contains(file) && !claimed_.contains(file)) {
        return claimed_[file].get_future();
    }
    const auto found = decodedHints_.find(file);
    if (found == decodedHints_.end()) {
        return std::nullopt;
    }
    DecodedPicture picture = std::move(found->second);
    decodedHints_.erase(found);
    bytesWaiting_ -= picture.bytes();
    changed_.notify_all();
    return ready(std::move(picture));
}

void PictureDecoder::forget(const std::vector<std::filesystem::path>& files) {
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& file : files) {
            std::erase(hinted_, file);
            if (decodingHints_.contains(file)) {
                droppedHints_.insert(file);
            }
            if (const auto found = decodedHints_.find(file); found != decodedHints_.end()) {
                bytesWaiting_ -= found->second.bytes();
                decodedHints_.erase(found);
            }
        }
    }
    changed_.notify_all();
}

void PictureDecoder::forget() {
    {
        const std::scoped_lock lock(mutex_);
        hinted_.clear();
        droppedHints_ = decodingHints_;
        decodedHints_.clear();
        bytesWaiting_ = 0;
    }
    changed_.notify_all();
}

void PictureDecoder::startWorkers(unsigned count) {
    while (workers_.size() < count) {
        workers_.push_back(engine::startThread<std::thread>(&PictureDecoder::work, this));
    }
}

bool PictureDecoder::hasWork() const {
    return !needed_.empty() || (!hinted_.empty() && bytesWaiting_ < mostBytesWaiting);
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || hasWork(); });
        if (stopping_) {
            SDL_TLSCleanup(); // what the image library noted of its errors, as this thread is not one of SDL's
            return;
        }
        if (!needed_.empty()) {
            Job job = std::move(needed_.front());
            needed_.pop_front();
            lock.unlock();
            job.promise.set_value(decodePicture(job.file));
            lock.lock();
            continue;
        }
        std::filesystem::path file = std::move(hinted_.front());
        hinted_.pop_front();
        decodingHints_.insert(file);
        lock.unlock();
        DecodedPicture picture = decodePicture(file);
        lock.lock();
        decodingHints_.erase(file);
        const bool dropped = droppedHints_.erase(file) > 0;
        if (const auto claim = claimed_.find(file); claim != claimed_.end()) {
            claim->second.set_value(std::move(picture)); // taken before it was dropped
            claimed_.erase(claim);
            continue;
        }
        if (dropped) {
            continue;
        }
        bytesWaiting_ += picture.bytes();
        decodedHints_.insert_or_assign(std::move(file), std::move(picture));
    }
}

} // namespace platform
