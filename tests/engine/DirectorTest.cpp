/*
 * Drives the director as its host would, with touches, keys, frames, pauses and scene changes, and
 * checks what listeners hear and which events the fixture records. Ear writes down the input and
 * timers that reach it, and can change the scene from inside a touch. The later tests turn to
 * sound effects and to PreferenceStore, whose disk work goes on beside its callers. There, fake
 * disks hold a load or a save until the test lets it go, so that the order of events is set by the
 * test and not by luck.
 */
#include "engine/Log.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

#include <future>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum Touch::Phase;

/// Writes down what it hears, as "phase x<previous x".
struct Ear final : Layer {
    explicit Ear(Touches touches = Touches::shared) {
        listenToTouches(touches);
        listenToKeys();
    }

    void onTouch(const Touch& touch) override {
        const char* phase = touch.phase == began ? "began" : touch.phase == moved ? "moved" : "ended";
        heard.push_back(fmt::format("{} {}<{}", phase, touch.location.x, touch.previous.x));
        // Comes after the event has been noted, so a reaction may look at what was heard or take a
        // listener out.
        reaction();
    }
    void onKeyReleased(int /*keyCode*/) override { heard.emplace_back("key"); }
    void ring() { heard.emplace_back("timer"); }

    std::vector<std::string> heard;
    std::function<void()> reaction = [] {};
};

struct Input : EngineTest {
    Ear& addEar(Layer::Touches touches = Layer::Touches::shared) {
        return *scene().add(std::make_unique<Ear>(touches));
    }
    void touch(Touch::Phase phase, float x, int finger = 0) { director.touch(phase, finger, {x, 0}); }
};

TEST_F(Input, OnlyTheFirstFingerCountsAndMovesComeOneAFrame) {
    const Ear& ear = addEar();
    // No finger is down yet, so this move is dropped.
    touch(moved, 5);
    touch(began, 10);
    touch(began, 500, 1);
    // Three moves within one frame arrive as one, with the last place, 13, and the place last
    // heard of, 10, as the previous one. The second finger's moves between them leave no trace.
    for (const float x : {11.0f, 12.0f, 13.0f}) {
        touch(moved, x);
        touch(moved, 600, 1);
    }
    touch(ended, 600, 1);
    frames(1);
    touch(moved, 9999);
    // Ends the touch without an "ended" from the host. The move still pending is delivered first,
    // with 9999 held back to 768, and the touch then ends at that place.
    director.cancelTouch();
    frames(1);
    EXPECT_THAT(ear.heard, ElementsAre("began 10<10", "moved 13<10", "moved 768<13", "ended 768<768"));
}

TEST_F(Input, ListenersComeAndGoBetweenEvents) {
    Ear& removed = addEar();
    Ear& front = addEar();
    const Ear* added = nullptr;
    removed.reaction = [] { ADD_FAILURE() << "heard after its removal"; };
    front.reaction = [&] {
        // The reaction runs again on "ended", so the pointer also serves to make the change just
        // once.
        if (!added) {
            removed.removeFromParent();
            added = &addEar();
        }
    };
    // During "began" one listener is removed before its turn and another is added. The removed one
    // must not hear this event any more, and the new one hears nothing before the next event.
    touch(began, 1);
    touch(ended, 1);
    frames(1);
    EXPECT_THAT(added->heard, ElementsAre("ended 1<1"));
}

TEST_F(Input, ASwallowedTouchStaysSwallowedAfterItsListenerHasGone) {
    const Ear& beneath = addEar();
    Ear& popup = addEar(Layer::Touches::swallowed);
    // The popup goes on "began", yet the move and the end of that touch must not fall through to
    // the layer beneath. The next touch, at 3, is a new one and does.
    popup.reaction = [&] { popup.removeFromParent(); };
    touch(began, 1);
    touch(moved, 2);
    touch(ended, 2);
    touch(began, 3);
    frames(2);
    EXPECT_THAT(beneath.heard, ElementsAre("began 3<3"));
}

using Scenes = Input;

TEST_F(Scenes, TheFirstRequestWinsAndTheLeftSceneKeepsOnlyItsActions) {
    Ear& ear = addEar();
    ear.scheduleOnce(&Ear::ring, 0.1f);
    // At 0.2 s the left scene is still there, as it goes halfway through the 0.5 s fade. Its
    // action runs, but its loop, scene request and input switch have no effect; the single sound
    // is still played. The timer due at 0.1 s has not rung.
    ear.run(after(0.2f, call([&] {
                      director.audio().loopEffect("late");
                      director.audio().playEffect("thud");
                      director.replaceScene(emptyScene("third"), 0.5f);
                      director.setInputEnabled(false);
                      EXPECT_THAT(ear.heard, IsEmpty());
                  })));
    director.audio().loopEffect("stove");
    director.replaceScene(emptyScene("winner"), 0.5f);
    director.replaceScene(emptyScene("loser"), 0.5f);
    wait(2);
    // The stove stops and "winner" is announced before the action at 0.2 s. The "thud" also proves
    // that the callback, and with it the expectation inside, has run.
    EXPECT_THAT(events, ElementsAre("loop stove", "stop stove", "scene winner", "sound thud"));
    EXPECT_TRUE(director.isInputEnabled());
}

TEST_F(Scenes, TheNewSceneRunsThroughTheFadeButHearsNothingUntilItEnds) {
    director.replaceScene(emptyScene("next"), 0.5f);
    // One frame after the request, scene() is already the new scene, so the ear below is added to
    // that one.
    frames(1);
    Ear& ear = addEar();
    ear.scheduleOnce(&Ear::ring, 0.1f);
    // About 0.47 s into a 0.5 s fade: the timer has rung, but the touch and the key that follow
    // are dropped, not kept for later. After another 0.1 s the fade is over and the second key is
    // heard.
    wait(0.45);
    touch(began, 1);
    director.keyReleased(backKey);
    wait(0.1);
    director.keyReleased(backKey);
    frames(1);
    EXPECT_THAT(ear.heard, ElementsAre("timer", "key"));
}

TEST_F(Scenes, PicturesAreLetGoWithTheirSceneAFewAFrame) {
    for (int width = 1; width <= 10; ++width) {
        scene().addSprite(fmt::format("{}x50", width), {});
    }
    director.replaceScene({"next",
                           [] {
                               auto next = std::make_unique<Scene>();
                               next->addSprite("1x50", {});
                               return next;
                           }},
                          0.5f);
    // The machine holds its textures weakly, so counting them does not keep them alive.
    const auto released = [&] { return std::ranges::count_if(machine.textures, &std::weak_ptr<Texture>::expired); };
    wait(0.3); // the left scene goes in the middle of the fade
    EXPECT_THAT(released(), testing::AllOf(testing::Gt(0), testing::Lt(9))) << "all at once would stall a frame";
    wait(0.5);
    // Ten pictures were shown and the next scene uses "1x50" as well, which leaves nine to let go.
    EXPECT_EQ(released(), 9);
    EXPECT_FALSE(machine.textures.at(0).expired()) << "the next scene shows it";
}

TEST_F(Scenes, AHintedPictureStaysAtHandUntilTheNextSceneChange) {
    PictureCache& pictures = director.pictures();
    pictures.prefetch({"7x50"});
    // The pointer from get() is dropped at once, so from here on nothing but the cache can keep
    // either picture alive.
    const std::weak_ptr<Texture> hinted = pictures.get("7x50");
    const std::weak_ptr<Texture> other = pictures.get("8x50");
    pictures.releaseUnused();
    frames(3);
    EXPECT_TRUE(other.expired());
    EXPECT_FALSE(hinted.expired()) << "the scene may well show it again";

    // A hint lasts until the scene changes, here without a fade.
    director.replaceScene(emptyScene("next"), 0);
    frames(3);
    EXPECT_TRUE(hinted.expired());
}

TEST_F(Scenes, AStallIsCappedAndAPauseEndsTheTouchAndDoesNotCount) {
    const Ear& ear = addEar();
    touch(began, 1);
    // A frame of 60 s counts as longestFrame. The 100 paused frames and the one of -5 s must add
    // nothing, so the time is compared exactly.
    frames(1, 60);
    // Pausing ends the touch where it was, which gives "ended 1<1". The touch begun during the
    // pause is not heard.
    director.setPaused(true);
    touch(began, 2);
    frames(100);
    director.setPaused(false);
    frames(1, -5);
    EXPECT_EQ(director.time(), Director::longestFrame);
    EXPECT_THAT(ear.heard, ElementsAre("began 1<1", "ended 1<1"));
}

using Services = EngineTest;

TEST_F(Services, StoppingNoEffectOrAFinishedOneDoesNothing) {
    Audio& audio = director.audio();
    const EffectId finished = audio.playEffect("short");
    wait(1.1);
    const EffectId playing = audio.playEffect("short");
    // 0 stands for no effect.
    audio.stopEffect(0);
    // The first sound is over after 1.1 s. Its id must not stop the second one, though both play
    // the same file.
    audio.stopEffect(finished);
    EXPECT_THAT(events, ElementsAre("sound short", "sound short"));
    audio.stopEffect(playing);
    EXPECT_EQ(events.back(), "stop short");
}

TEST_F(Services, PreferencesMayBeWrittenFromAnotherThread) {
    PreferenceStore& store = director.preferences();
    EXPECT_FALSE(store.getBool("done"));
    const std::jthread host([&] {
        for (int key = 0; key < 1000; ++key) {
            store.setFloat(std::to_string(key), 0.5f);
        }
        // Set last, so once the loop below sees it, the thousand values before it must be readable
        // too. The loop flushes all the while to make writing and setting overlap.
        store.setBool("done", true);
    });
    while (!store.getBool("done")) {
        store.flush();
    }
    EXPECT_EQ(store.getFloat("999"), 0.5f);
    EXPECT_FALSE(store.getBool("999")) << "a value of the wrong kind counts as missing";
}

/// Preferences on a disk whose reading waits until the test opens it.
struct SlowDisk final : Files {
    std::optional<PropertyList> readPropertyList(const std::string& /*file*/) override { return std::nullopt; }
    PropertyList loadPreferences() override {
        // Once opened, the disk stays open: a second store on the same disk loads without waiting.
        opened.wait();
        return stored;
    }
    bool savePreferences(const PropertyList& values) override {
        // The store saves from a thread of its own while the test reads the list.
        const std::scoped_lock lock(mutex);
        writes.push_back(values);
        return true;
    }
    std::vector<PropertyList> written() {
        const std::scoped_lock lock(mutex);
        return writes;
    }

    PropertyList stored;
    std::promise<void> open;
    // Made from `open`, which therefore has to be declared before it.
    std::shared_future<void> opened = open.get_future().share();
    std::mutex mutex;
    std::vector<PropertyList> writes;
};

TEST(PreferenceStore, AReadWaitsForTheStoredValuesAndAValueSetMeanwhileWins) {
    SlowDisk disk;
    disk.stored = {{"sound", true}, {"scale", 0.5}};
    PreferenceStore store(disk);
    // Set while the disk is still closed. The stored true, which is loaded later, must not replace
    // it.
    store.setBool("sound", false);
    // A thread of its own is required: a deferred call would not start until get(), and wait_for()
    // would not report a timeout.
    auto read = std::async(std::launch::async, [&] { return store.getFloat("scale"); });
    EXPECT_EQ(read.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    disk.open.set_value();
    EXPECT_EQ(read.get(), 0.5f);
    EXPECT_FALSE(store.getBool("sound"));
}

TEST(PreferenceStore, WhatIsFlushedIsWrittenByTheTimeTheStoreGoesAndAFlushOfNothingWritesNothing) {
    SlowDisk disk;
    disk.stored = {{"sound", true}};
    {
        // The store goes while the disk is still being read, before its thread could have written anything.
        const std::jthread opener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            disk.open.set_value();
        });
        // Declared after the opener, so it is destroyed first. Its destructor therefore runs while
        // the disk is still closed, and has to wait for the load and the write.
        PreferenceStore store(disk);
        store.setFloat("scale", 0.5f);
        store.flush();
    }
    // Only what this game set: the rest is the disk's to keep.
    const PropertyList set{{"scale", 0.5}};
    EXPECT_THAT(disk.written(), ElementsAre(set));

    disk.stored = {{"sound", true}, {"scale", 0.5}};
    {
        PreferenceStore store(disk);
        EXPECT_TRUE(store.getBool("sound"));
        // Nothing has been set, so nothing is written. The same holds for the flush below, since
        // 0.5 is the value the disk has already.
        store.flush();
        store.setFloat("scale", 0.5f);
        store.flush();
    }
    EXPECT_THAT(disk.written(), ElementsAre(set));
}

/// Preferences on a disk that holds each write back until the test lets it end, well or not.
class HeldDisk final : public Files {
public:
    std::optional<PropertyList> readPropertyList(const std::string& /*file*/) override { return std::nullopt; }
    PropertyList loadPreferences() override { return {}; }
    bool savePreferences(const PropertyList& values) override {
        std::unique_lock lock(mutex_);
        writes_.push_back(values);
        // Writes are numbered from 1, and release() number n decides write number n. The second
        // write, for example, waits for two outcomes and returns outcomes_[1].
        const std::size_t mine = writes_.size();
        // The saving thread and begun() wait on the same condition for different things, so all
        // are woken and each checks its own.
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_ || outcomes_.size() >= mine; });
        // An open disk reports success without looking at the outcomes, as there may be none for
        // this write.
        return open_ || outcomes_[mine - 1];
    }

    /// What write `number`, counted from 1, is writing, once it has begun.
    std::optional<PropertyList> begun(std::size_t number) {
        std::unique_lock lock(mutex_);
        // Only a guard against a hang.
        if (!changed_.wait_for(lock, std::chrono::seconds(10), [&] { return writes_.size() >= number; })) {
            return std::nullopt;
        }
        return writes_[number - 1];
    }
    std::size_t writes() {
        const std::scoped_lock lock(mutex_);
        return writes_.size();
    }
    /// Lets the oldest held write end.
    void release(bool stored) {
        const std::scoped_lock lock(mutex_);
        outcomes_.push_back(stored);
        changed_.notify_all();
    }
    /// Lets every write through from now on.
    void open() {
        const std::scoped_lock lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<PropertyList> writes_;
    std::vector<bool> outcomes_;
    bool open_ = false;
};

/// A store on a held disk, which lets every write through once the store is to go.
struct HeldStore {
    // Runs before the members are destroyed. A store that goes waits for its write, so without
    // this it would wait for good on one that is still held.
    ~HeldStore() { disk.open(); }

    HeldDisk disk;
    // Needs the disk for as long as it lives, so it comes after it and is destroyed before it.
    PreferenceStore store{disk};
};

class PreferenceWrites : public testing::Test {
protected:
    /// Runs `wait` meanwhile.
    template <class Wait> static auto meanwhile(Wait wait) { return std::async(std::launch::async, wait); }
    template <class Result> static bool isDone(std::future<Result>& waiting) {
        return waiting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    template <class Result> static bool endsSoon(std::future<Result>& waiting) {
        return waiting.wait_for(std::chrono::seconds(10)) == std::future_status::ready; // a guard, not a timing
    }

    // Comes first because the two references below are bound to its members.
    HeldStore held;
    HeldDisk& disk = held.disk;
    PreferenceStore& store = held.store;
};

TEST_F(PreferenceWrites, ASetIsWaitedForUntilItIsWrittenAndOneThatFailedIsWrittenByTheNextFlush) {
    store.setBool("sound", true);
    auto waiting = meanwhile([&] { return store.flushAndWait(); });
    // Waiting until the write has begun makes sure that the check below looks at a write in
    // progress.
    ASSERT_EQ(disk.begun(1), (PropertyList{{"sound", true}}));
    EXPECT_FALSE(isDone(waiting)) << "back before the write has ended";
    disk.release(false);
    ASSERT_TRUE(endsSoon(waiting));
    EXPECT_FALSE(waiting.get()) << "the write failed";

    // Nothing has been set since, so this write shows that the failed value was kept for another
    // try.
    store.flush();
    ASSERT_EQ(disk.begun(2), (PropertyList{{"sound", true}}));
    disk.release(true);
    EXPECT_TRUE(store.flushAndWait());
    EXPECT_TRUE(store.flushAndWait()) << "nothing is left to write";
    EXPECT_EQ(disk.writes(), 2);
}

TEST_F(PreferenceWrites, AWaiterIsNotWokenByAnOlderWrite) {
    // The waiter may begin to wait before the older write ends or after, so the race is run again and again.
    for (int run = 0; run < 20; ++run) {
        HeldStore fresh;
        fresh.store.setBool("sound", true);
        fresh.store.flush();
        ASSERT_EQ(fresh.disk.begun(1), (PropertyList{{"sound", true}}));
        // Set while the first write is held, so it has to go into a second one, and the waiter
        // must wait for that.
        fresh.store.setFloat("scale", 0.5f);
        auto waiting = meanwhile([&] { return fresh.store.flushAndWait(); });
        fresh.disk.release(true);
        ASSERT_EQ(fresh.disk.begun(2), (PropertyList{{"scale", 0.5}})) << "the sound is stored already";
        // The first write has ended by now and the second is held, so a waiter that is done came
        // back on the wrong one.
        ASSERT_FALSE(isDone(waiting)) << "woken by the write before its own";
        fresh.disk.release(true);
        ASSERT_TRUE(endsSoon(waiting));
        EXPECT_TRUE(waiting.get());
    }
}

TEST_F(PreferenceWrites, WhatAFailedWriteLeftIsWrittenAgainWithWhatIsSetSinceAndOnlyThat) {
    store.setBool("sound", true);
    store.flush();
    ASSERT_EQ(disk.begun(1), (PropertyList{{"sound", true}}));
    store.setBool("music", true);
    disk.release(false);
    auto waiting = meanwhile([&] { return store.flushAndWait(); });
    // The failed value and the one set during the failed write go out together.
    ASSERT_EQ(disk.begun(2), (PropertyList{{"music", true}, {"sound", true}}));
    disk.release(true);
    ASSERT_TRUE(endsSoon(waiting));
    EXPECT_TRUE(waiting.get());

    // Both values are stored by now. Changing one must write that one alone.
    store.setBool("sound", false);
    store.flush();
    ASSERT_EQ(disk.begun(3), (PropertyList{{"sound", false}}));
    disk.release(true);
}

TEST(PreferenceStore, KeepOnlyDropsTheStoredValuesThatItsRuleRefusesBeforeOrAfterTheyAreIn) {
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "before" : "after");
        std::vector<std::string> warnings;
        const auto formerSink = setLogSink([&](auto, auto, std::string_view text) { warnings.emplace_back(text); });
        SlowDisk disk;
        disk.stored = {{"scale", 0.5}, {"huge", 1e30}};
        PreferenceStore store(disk);
        // A text refuses the value and gives the reason for the warning; nullopt keeps it.
        const auto rule = [](std::string_view key, const Property& /*value*/) {
            return key == "huge" ? std::optional<std::string>("\"huge\" is too big") : std::nullopt;
        };
        if (before) {
            // The disk is opened by the next line of this same thread, so keepOnly() must not wait
            // for the values. It has to leave the rule to be applied once they are in.
            store.keepOnly(rule);
            disk.open.set_value();
        } else {
            disk.open.set_value();
            // This read returns after the load, so the rule below meets values that are already
            // in.
            EXPECT_EQ(store.getFloat("huge"), 1e30f);
            store.keepOnly(rule);
        }
        EXPECT_EQ(store.getFloat("huge"), 0);
        EXPECT_EQ(store.getFloat("scale"), 0.5f);
        // The sink writes to this round's list of warnings, so it has to be replaced before that
        // list goes.
        setLogSink(formerSink);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr("\"huge\" is too big")));
    }
}

} // namespace
} // namespace engine
