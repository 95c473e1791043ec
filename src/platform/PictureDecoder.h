#pragma once

#include "platform/Picture.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace platform {

/// Each of `files` in `folder`.
std::vector<std::filesystem::path> pathsIn(const std::filesystem::path& folder, const std::vector<std::string>& files);

/// Decodes pictures on threads of their own, so that a scene can be laid out at once and its pictures be ready by
/// the time that it shows. Pictures that a scene needs go ahead of those that it only hints at.
class PictureDecoder {
public:
    /// Begins on `first` at once, as hints.
    explicit PictureDecoder(const std::vector<std::filesystem::path>& first = {});
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Ahead of every hint, and of anything already asked for in this way.
    std::future<DecodedPicture> decode(const std::filesystem::path& file);

    /// Queues the files that are not already queued or decoded, as hints.
    void ask(const std::vector<std::filesystem::path>& files);
    /// The picture if it was hinted at, moved ahead if it had not begun; none if it was not.
    std::optional<std::future<DecodedPicture>> take(const std::filesystem::path& file);
    /// Lets go of what was hinted at and not taken: of these files, or of all.
    void forget(const std::vector<std::filesystem::path>& files);
    void forget();

private:
    struct Job {
        std::filesystem::path file;
        std::promise<DecodedPicture> promise;
    };

    /// Up to `count` in all.
    void startWorkers(unsigned count);
    void queueHints(const std::vector<std::filesystem::path>& files);
    void work();
    [[nodiscard]] bool hasWork() const;

    /// Enough for a scene's next few choices; a longer hint is not followed further.
    static constexpr std::size_t mostBytesWaiting = 48 << 20;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> needed_;
    std::deque<std::filesystem::path> hinted_;
    std::set<std::filesystem::path> decodingHints_;
    /// Hints that were taken while being decoded.
    std::map<std::filesystem::path, std::promise<DecodedPicture>> claimed_;
    /// Hints let go of while being decoded, which are not to be kept once they are.
    std::set<std::filesystem::path> droppedHints_;
    std::map<std::filesystem::path, DecodedPicture> decodedHints_;
    std::size_t bytesWaiting_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace platform
