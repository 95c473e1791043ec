/*
 * Holds preferences in memory behind one mutex, while a thread of its own does the disk work. That
 * thread loads the stored values, merges them with those set meanwhile, then sleeps until a write
 * is asked for. Setters only note a change; a flush turns noted changes into a numbered request,
 * and the thread answers by raising `done_`, and `stored_` too if the write succeeded. Readers,
 * flushers and the thread share one condition variable, so each wake-up goes to all of them.
 */
#include "engine/PreferenceStore.h"

#include "engine/Log.h"
#include "engine/Threads.h"

#include <utility>

namespace engine {

PreferenceStore::PreferenceStore(Files& files)
    : files_(files), keeper_(startThread<std::thread>(&PreferenceStore::keep, this)) {}

PreferenceStore::~PreferenceStore() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, or the keeper could test it just before the change and then sleep
        // through the wake-up.
        stopping_ = true;
    }
    wakeUp_.notify_all();
    keeper_.join();
}

template <class T> T PreferenceStore::get(std::string_view key) const {
    std::unique_lock lock(mutex_);
    wakeUp_.wait(lock, [this] { return loaded_; });
    const auto found = values_.find(key);
    // A value of another type reads like a missing key, since `get_if` gives null for it.
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

void PreferenceStore::set(std::string_view key, const Property& value) {
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    if (isNew || entry->second != value) {
        entry->second = value;
        unstored_.insert_or_assign(std::string(key), value);
        changed_ = true;
    }
}

bool PreferenceStore::getBool(std::string_view key) const { return get<bool>(key); }

float PreferenceStore::getFloat(std::string_view key) const { return static_cast<float>(get<double>(key)); }

void PreferenceStore::setBool(std::string_view key, bool value) { set(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) { set(key, double{value}); }

std::uint64_t PreferenceStore::requestWrite(const std::unique_lock<std::mutex>& /*lock*/) {
    // With nothing new to write, the latest request's number is returned, so a waiter still waits
    // for a write under way.
    if (std::exchange(changed_, false)) {
        ++asked_;
        wakeUp_.notify_all();
    }
    return asked_;
}

void PreferenceStore::flush() {
    const std::unique_lock lock(mutex_);
    requestWrite(lock);
}

bool PreferenceStore::flushAndWait() {
    std::unique_lock lock(mutex_);
    const std::uint64_t mine = requestWrite(lock);
    wakeUp_.wait(lock, [&] { return done_ >= mine; });
    // A later write that succeeded holds this one's values too.
    return stored_ >= mine;
}

void PreferenceStore::dropRefused(PropertyList& values) const {
    if (!rule_) {
        return;
    }
    // The rule runs with the mutex held, so it must not call back into the store.
    std::erase_if(values, [this](const auto& entry) {
        const auto refusal = rule_(entry.first, entry.second);
        if (refusal) {
            log(Priority::warning, "preferences", "a stored value is left out: " + *refusal);
        }
        return refusal.has_value();
    });
}

void PreferenceStore::keepOnly(Rule rule) {
    const std::scoped_lock lock(mutex_);
    rule_ = std::move(rule);
    if (loaded_) {
        dropRefused(values_);
    }
}

void PreferenceStore::keep() {
    PropertyList stored = files_.loadPreferences();
    std::unique_lock lock(mutex_);
    dropRefused(stored);
    values_.merge(stored); // keeps what was set meanwhile
    loaded_ = true;
    wakeUp_.notify_all();
    while (true) {
        wakeUp_.wait(lock, [this] { return asked_ > done_ || stopping_; });
        // Requests come before stopping: the thread leaves only when none is open.
        if (asked_ == done_) {
            return;
        }
        const std::uint64_t generation = asked_;
        // The values are copied out, so that a slow disk never holds up a frame's reads.
        const PropertyList snapshot = unstored_;
        lock.unlock();
        const bool written = files_.savePreferences(snapshot);
        lock.lock();
        // Not `asked_`, which may have grown during the write: if it went from 3 to 4, `done_`
        // becomes 3 and the loop writes again without sleeping.
        done_ = generation;
        if (written) {
            stored_ = generation;
            std::erase_if(unstored_, [&](const auto& entry) {
                const auto found = snapshot.find(entry.first);
                return found != snapshot.end() && found->second == entry.second; // not set again meanwhile
            });
        } else if (asked_ == generation) {
            changed_ = true; // for the next flush to try again; a write asked for since holds these values anyway
        }
        wakeUp_.notify_all();
    }
}

} // namespace engine
