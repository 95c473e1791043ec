#include "support/EngineTest.h"

#include <fmt/core.h>

#include <future>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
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
    touch(moved, 5);
    touch(began, 10);
    touch(began, 500, 1);
    for (const float x : {11.0f, 12.0f, 13.0f}) {
        touch(moved, x);
        touch(moved, 600, 1);
    }
    touch(ended, 600, 1);
    frames(1);
    touch(moved, 9999);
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
        if (!added) {
            removed.removeFromParent();
            added = &addEar();
        }
    };
    touch(began, 1);
    touch(ended, 1);
    frames(1);
    EXPECT_THAT(added->heard, ElementsAre("ended 1<1"));
}

TEST_F(Input, ASwallowedTouchStaysSwallowedAfterItsListenerHasGone) {
    const Ear& beneath = addEar();
    Ear& popup = addEar(Layer::Touches::swallowed);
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
    EXPECT_THAT(events, ElementsAre("loop stove", "stop stove", "scene winner", "sound thud"));
    EXPECT_TRUE(director.isInputEnabled());
}

TEST_F(Scenes, TheNewSceneRunsThroughTheFadeButHearsNothingUntilItEnds) {
    director.replaceScene(emptyScene("next"), 0.5f);
    frames(1);
    Ear& ear = addEar();
    ear.scheduleOnce(&Ear::ring, 0.1f);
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
    const auto released = [&] { return std::ranges::count_if(machine.textures, &std::weak_ptr<Texture>::expired); };
    wait(0.3); // the left scene goes in the middle of the fade
    EXPECT_THAT(released(), testing::AllOf(testing::Gt(0), testing::Lt(9))) << "all at once would stall a frame";
    wait(0.5);
    EXPECT_EQ(released(), 9);
    EXPECT_FALSE(machine.textures.at(0).expired()) << "the next scene shows it";
}

TEST_F(Scenes, AHintedPictureStaysAtHandUntilTheNextSceneChange) {
    PictureCache& pictures = director.pictures();
    pictures.prefetch({"7x50"});
    const std::weak_ptr<Texture> hinted = pictures.get("7x50");
    const std::weak_ptr<Texture> other = pictures.get("8x50");
    pictures.releaseUnused();
    frames(3);
    EXPECT_TRUE(other.expired());
    EXPECT_FALSE(hinted.expired()) << "the scene may well show it again";

    director.replaceScene(emptyScene("next"), 0);
    frames(3);
    EXPECT_TRUE(hinted.expired());
}

TEST_F(Scenes, AStallIsCappedAndAPauseEndsTheTouchAndDoesNotCount) {
    const Ear& ear = addEar();
    touch(began, 1);
    frames(1, 60);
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
    audio.stopEffect(0);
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
        opened.wait();
        return stored;
    }
    void savePreferences(const PropertyList& values) override {
        const std::scoped_lock lock(mutex);
        writes.push_back(values);
        stored = values;
    }
    std::vector<PropertyList> written() {
        const std::scoped_lock lock(mutex);
        return writes;
    }

    PropertyList stored;
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();
    std::mutex mutex;
    std::vector<PropertyList> writes;
};

TEST(PreferenceStore, AReadWaitsForTheStoredValuesAndAValueSetMeanwhileWins) {
    SlowDisk disk;
    disk.stored = {{"sound", true}, {"scale", 0.5}};
    PreferenceStore store(disk);
    store.setBool("sound", false);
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
        PreferenceStore store(disk);
        store.setFloat("scale", 0.5f);
        store.flush();
    }
    const PropertyList both{{"scale", 0.5}, {"sound", true}};
    EXPECT_THAT(disk.written(), ElementsAre(both));

    {
        PreferenceStore store(disk);
        EXPECT_TRUE(store.getBool("sound"));
        store.flush();
        store.setFloat("scale", 0.5f);
        store.flush();
    }
    EXPECT_THAT(disk.written(), ElementsAre(both));
}

} // namespace
} // namespace engine
