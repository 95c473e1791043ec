#include "platform/PictureDecoder.h"

#include <algorithm>
#include <utility>

namespace platform {

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void PictureDecoder::ask(const std::vector<std::filesystem::path>& files) {
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& file : files) {
            if (file != decoding_ && !decoded_.contains(file) && std::ranges::find(queue_, file) == queue_.end()) {
                queue_.push_back(file);
            }
        }
        if (!worker_.joinable() && !queue_.empty()) {
            worker_ = std::thread(&PictureDecoder::work, this);
        }
    }
    changed_.notify_all();
}

std::optional<DecodedPicture> PictureDecoder::take(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    // Not begun yet: decoding it here is as quick as waiting for it.
    if (const auto queued = std::ranges::find(queue_, file); queued != queue_.end()) {
        queue_.erase(queued);
        return std::nullopt;
    }
    changed_.wait(lock, [&] { return decoding_ != file; });
    const auto found = decoded_.find(file);
    if (found == decoded_.end()) {
        return std::nullopt;
    }
    DecodedPicture picture = std::move(found->second);
    decoded_.erase(found);
    bytesWaiting_ -= picture.bytes();
    return picture;
}

void PictureDecoder::forget(const std::vector<std::filesystem::path>& files) {
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& file : files) {
            std::erase(queue_, file);
            if (const auto found = decoded_.find(file); found != decoded_.end()) {
                bytesWaiting_ -= found->second.bytes();
                decoded_.erase(found);
            }
        }
    }
    changed_.notify_all();
}

void PictureDecoder::forget() {
    const std::scoped_lock lock(mutex_);
    queue_.clear();
    decoded_.clear();
    bytesWaiting_ = 0;
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || (!queue_.empty() && bytesWaiting_ < mostBytesWaiting); });
        if (stopping_) {
            SDL_TLSCleanup(); // what the image library noted of its errors, as this thread is not one of SDL's
            return;
        }
        decoding_ = queue_.front();
        queue_.pop_front();
        lock.unlock();
        DecodedPicture picture = decodePicture(decoding_);
        lock.lock();
        bytesWaiting_ += picture.bytes();
        decoded_.insert_or_assign(std::exchange(decoding_, {}), std::move(picture));
        changed_.notify_all();
    }
}

} // namespace platform
