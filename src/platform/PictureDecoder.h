#pragma once

#include "platform/Picture.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

/// Decodes pictures on a thread of its own, ahead of the frame that shows them, so that a tap that brings a new
/// picture costs the frame only its upload.
class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Queues the files that are not already queued or decoded.
    void ask(const std::vector<std::filesystem::path>& files);
    /// The picture if it was asked for, waiting for it if it is being decoded; none if the caller had better decode it
    /// itself.
    std::optional<DecodedPicture> take(const std::filesystem::path& file);
    /// Lets go of what was asked for and not taken: of these files, or of all.
    void forget(const std::vector<std::filesystem::path>& files);
    void forget();

private:
    void work();

    /// Enough for a scene's next few choices; a longer hint is not followed further.
    static constexpr std::size_t mostBytesWaiting = 48 << 20;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::filesystem::path> queue_;
    std::filesystem::path decoding_;
    std::map<std::filesystem::path, DecodedPicture> decoded_;
    std::size_t bytesWaiting_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace platform
