#pragma once

#include "engine/Platform.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

namespace engine {

/// Values that outlive the process. Any thread may read and write them. The stored values are read, and changes
/// written, on a thread of the store's own, so that no frame waits for the disk. A write holds only what this game has
/// set, so that whatever else is stored, another game's changes among it, stays as it is.
class PreferenceStore {
public:
    /// Why a value may not be kept under a key; none if it may.
    using Rule = std::function<std::optional<std::string>(std::string_view key, const Property& value)>;

    explicit PreferenceStore(Files& files);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    /// Writes what is still to be written.
    ~PreferenceStore();

    /// A missing key reads as false or 0. The first read waits until the stored values are in.
    [[nodiscard]] bool getBool(std::string_view key) const;
    [[nodiscard]] float getFloat(std::string_view key) const;
    /// A value set before the stored values are in wins over the stored one.
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);

    /// Has storage written, if anything has changed. A write that fails leaves the changes to the next flush.
    void flush();
    /// Flushes, and waits until what has been set is written: false if it could not be.
    [[nodiscard]] bool flushAndWait();

    /// Drops each stored value that `rule` refuses, with a warning: those to come in, and those in already.
    void keepOnly(Rule rule);

private:
    template <class T> T get(std::string_view key) const;
    void set(std::string_view key, const Property& value);
    /// The generation that will hold what has been set.
    std::uint64_t requestWrite(const std::unique_lock<std::mutex>& lock);
    void dropRefused(PropertyList& values) const;
    void keep();

    Files& files_;
    mutable std::mutex mutex_;
    mutable std::condition_variable wakeUp_;
    PropertyList values_;
    PropertyList unstored_; ///< What has been set since it was last written.
    Rule rule_;
    bool loaded_ = false;
    bool changed_ = false; ///< Since the last write was asked for, or since one failed.
    bool stopping_ = false;
    // Writes are counted, so that a waiter knows its own from an older one: each write holds all that was set
    // before it was asked for.
    std::uint64_t asked_ = 0;
    std::uint64_t done_ = 0;
    std::uint64_t stored_ = 0; ///< The last that succeeded.
    std::thread keeper_;       // last, as it uses all the others
};

} // namespace engine
