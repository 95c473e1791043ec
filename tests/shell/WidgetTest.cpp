/*
 * Checks the settings panel and the exit popup inside a running level, and the particle, hint and
 * advertisement widgets alone on a bare scene. The level tests work by taps, the back key and the
 * journal of events, with the popup's state read from a preference and from `game`. The widget
 * tests call the widgets directly and use `play` mainly to let time pass. Many waits stop just
 * short of a moment and then just past it, so changing a delay in a widget means changing the
 * numbers here.
 */
#include "shell/SkeletonScene.h"
#include "shell/widgets/ExitPopoupView.h"
#include "shell/widgets/Hint.h"
#include "shell/widgets/InHouseAds.h"
#include "shell/widgets/Particle.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace pavilion {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

bool rectads() { return preferenceStore().getBool(preference::rectads); }

using SettingsPanel = GameTest;

TEST_F(SettingsPanel, AsksForAdvertisementsOnlyInTheFreeLevels) {
    play("start TrophyDecore 4 \n wait 5");
    // ElementsAre with one matcher also demands that the event came exactly once in the five
    // seconds; times count from the launch.
    EXPECT_THAT(timesOf("host showInterstitial"), ElementsAre(DoubleNear(0.3, 0.001)));
    EXPECT_THAT(timesOf("host cacheInterstitial"), ElementsAre(DoubleNear(1, 0.001)));
    for (const int level : {0, 5}) {
        quit();
        play(fmt::format("start TrophyDecore {} \n wait 5 \n refuse host", level));
    }
}

TEST_F(SettingsPanel, ADoubleTapActsOnceAndTheDropDownNeverShows) {
    play("start TrophyDecore 10 \n wait 2 \n tap 720 870 \n tap 720 870 \n wait 1");
    EXPECT_EQ(countOf("host showMore"), 1);
    play("tap 50 870 \n tap 50 870 \n back \n wait 1");
    // `sprites` finds hidden pictures too, so a second popup would be counted even if it were
    // invisible.
    EXPECT_EQ(sprites("exit_yes.png").size(), 1);
    EXPECT_FALSE(isShown("Setting_1.png"));
}

using ExitPopup = GameTest;

TEST_F(ExitPopup, OpensByButtonOrKeyAndClosesByNoOrYes) {
    play("start TrophyDecore 10 \n tap 50 870 \n wait 0.15");
    // After the button the flag is still down at 0.15 s; after the key, further down, it is read
    // with no wait in between.
    EXPECT_FALSE(rectads());
    play("wait 0.05 \n back \n tap 94 729 \n refuse sound tool_pick_up");
    EXPECT_TRUE(isShown("exit_yes.png") && rectads());

    play("tap 564 108");
    EXPECT_FALSE(isShown("exit_yes.png") || rectads());
    play("tap 94 729 \n expect sound tool_pick_up \n back");
    EXPECT_TRUE(rectads());
    play("tap 204 108 \n expect scene LevelScreen");
    EXPECT_FALSE(rectads() || game.isExitShow);
}

TEST_F(ExitPopup, UnderABannerSqueezeItsButtonsAreWhereTheyAreDrawn) {
    play("start TrophyDecore 10");
    preferenceStore().setFloat(preference::scaleRate, 0.8f);
    preferenceStore().setBool(preference::viewScale, true);
    // The banner is at the bottom, so the scene keeps its top edge: y 108 is drawn at 1024 - (1024 - 108) * 0.8.
    play("wait 0.1 \n back \n tap 564 108");
    EXPECT_TRUE(isShown("exit_yes.png"));
    // 1024 - 916 * 0.8 is 291.2. Both buttons stand at y 108, so the same sum serves for YES
    // below, and x stays as it was.
    play("tap 564 291");
    EXPECT_FALSE(isShown("exit_yes.png"));
    play("back \n tap 204 108 \n wait 1 \n refuse scene LevelScreen \n tap 204 291 \n expect scene LevelScreen");
}

TEST_F(ExitPopup, MoreAppsWaitsASecondAndCanBeCutOff) {
    play("start TrophyDecore 10 \n back \n tap 384 108 \n wait 0.9 \n refuse host \n wait 0.1 \n expect host showMore");
    // Two ways to cut the second short, the back key and NO. The `expect` above has passed the
    // first showMore, so one `refuse` at the end covers both.
    play("tap 384 108 \n back \n wait 2 \n tap 384 108 \n tap 564 108 \n wait 2 \n refuse host");
}

TEST_F(ExitPopup, TheTouchThatClosesItGoesNoFurther) {
    play("start TrophyDecore 10");
    // Two things that can be picked up are laid exactly under NO and YES; a touch that went
    // through would be heard.
    sprite("TD_Main_1.png").setPosition({564, 108});
    sprite("TD_Main_2.png").setPosition({204, 108});
    play("back \n tap 564 108 \n back \n tap 204 108 \n refuse sound");
}

TEST_F(ExitPopup, YesEndsTheLevelsLoops) {
    play("start TrophyDecore 10");
    loopEffect("stove_burning.mp3");
    // The `refuse` before YES shows that opening the popup alone leaves the loop running.
    play("back \n refuse stop \n tap 204 108 \n expect stop stove_burning.mp3");
}

TEST_F(ExitPopup, NothingOfALevelIsDrawnOverIt) {
    play("start TrophyDecore 10");
    Node& panel = *sprite("SettingBack.png").parent();
    panel.setZOrder(10);
    // A picture at overlayZ and a raised panel both compete with the popup. The colour where YES
    // stands must still change when it opens.
    sceneLayer().addSprite("TrophyDecore_Bg.png", canvasCentre, {.z = overlayZ});
    const Color level = rig().colorAt({204, 108});
    play("back");
    EXPECT_NE(rig().colorAt({204, 108}), level);
    play("tap 564 108");
    EXPECT_EQ(panel.zOrder(), 10);
}

/// Widgets on a bare scene.
struct Widgets : GameTest {
    // The empty script launches the game with its defaults, and the wait lets the new scene take
    // over. If it had not, the cast to a reference would throw. The scene's own touch handling is
    // switched off so that taps are left to the widget under test.
    void SetUp() override {
        play("");
        director().replaceScene({"SkeletonScene", SkeletonScene::createScene}, 0);
        play("wait 0.1");
        dynamic_cast<SkeletonScene&>(sceneLayer()).disableTouches();
    }
};

TEST_F(Widgets, PendingBurstsShareTheLatestPosition) {
    director().setInputEnabled(false);
    Particle* layer = sceneLayer().add(Particle::create());
    EXPECT_TRUE(director().isInputEnabled());

    layer->showParticle({1, 1}, true, 2);
    layer->showParticle({2, 2}, false, 1);
    play("wait 0.5");
    // Made at 0.5 s with a delay of 1, yet no second fruit burst comes at 1.5 s: it joins the one
    // pending for 1 s and only moves it. The success burst, due at 2 s, moves as well, hence two
    // nodes at {3, 3}.
    layer->showParticle({3, 3}, false, 1);
    play("wait 0.5 \n expect particles fruit.plist \n refuse sound \n wait 1 \n refuse particles fruit");
    play("expect particles success (7).plist \n expect sound GameComplete.mp3");
    EXPECT_THAT(layer->inDrawingOrder(), testing::Contains(testing::Property(&Node::position, Vec2{3, 3})).Times(2));
}

TEST_F(Widgets, HintsWaitGestureAndHide) {
    const Hint* hint = sceneLayer().add(Hint::create());
    const Sprite& hand = *hint->handHintSprite;
    hint->ShowRoundHint(1.5f, {50, 60});
    hint->OneWayHint(0.5f, {100, 100}, {300, 100});
    play("wait 1.4");
    EXPECT_FALSE(isShown("RoundHint.png"));
    play("wait 1.6");
    EXPECT_EQ(hint->roundHintSprite->position(), (Vec2{50, 60}));
    EXPECT_NEAR(hint->roundHintSprite->scale().x, 0.5, 1e-3);
    // The hand set out at 0.5 s, so 2.5 s into its hint it is a quarter of the way along: 100 +
    // 200 / 4.
    EXPECT_NEAR(hand.position().x, 150, 0.1);

    hint->HideRoundHint();
    hint->HideHandHint();
    play("wait 1");
    EXPECT_FALSE(isShown("RoundHint.png") || isShown("HandHint.png"));

    // Both hints drive the same hand at once: one moves it, the other scales it, and neither may
    // undo the other.
    hint->TwoWayHint(0, {100, 100}, {300, 100});
    hint->pressHint(0, {100, 100});
    play("wait 2.5");
    EXPECT_NEAR(hand.position().x, 250, 0.1);
    EXPECT_NEAR(hand.scale().x, 0.9, 1e-3);
}

TEST_F(Widgets, TheExitPopupsDotActionLeavesItAsItIs) {
    const ExitPopoupView* popup = sceneLayer().add(ExitPopoupView::create());
    // Comparing whole lists in drawing order also catches a node that was added, removed or moved
    // to another depth.
    const auto looks = [&] {
        std::vector<std::tuple<Rect, int, bool, bool>> looks;
        for (const Node* node : sceneLayer().inDrawingOrder()) {
            looks.emplace_back(node->box(), node->opacity(), node->isVisible(), node->isBusy());
        }
        return looks;
    };
    const auto before = looks();
    popup->dotAction();
    EXPECT_EQ(looks(), before);
    play("wait 0.2");
    EXPECT_EQ(looks(), before);
}

TEST_F(Widgets, InHouseAdvertisementsNoteTapsAndClose) {
    InHouseAds* ads = sceneLayer().add(InHouseAds::create());
    play("tap 384 512");
    EXPECT_EQ(game.Whichadsclick, 0);
    play("tap 512 46");
    EXPECT_EQ(game.Whichadsclick, 1);

    ads->FullAdsShow();
    play("wait 1 \n tap 384 512");
    EXPECT_EQ(game.Whichadsclick, 2);
    EXPECT_EQ(game.whichAdds_open, 1);

    game.isRectAds = true;
    play("tap 640 470 \n wait 1.2");
    EXPECT_TRUE(isShown("FullAd_and_por_9.png"));
    play("wait 0.2");
    EXPECT_FALSE(isShown("FullAd_and_por_9.png"));

    ads->randomAds();
    // 0 lies outside 1 to 7, so a number in that range proves that a new one was drawn during the
    // wait.
    game.AdsNo = 0;
    play("wait 13.1");
    EXPECT_THAT(game.AdsNo, testing::AllOf(testing::Ge(1), testing::Le(7)));
}

} // namespace
} // namespace pavilion
