/*
 * Checks where nodes are, what they hit, and in which order and whether they are drawn. Pictures
 * named by their size, such as "100x50", make the expected boxes easy to work out. Changes made
 * from a node's own callback and pictures that cannot be found are covered as well.
 */
#include "engine/ProgressTimer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Nodes = EngineTest;
using testing::ElementsAre;

TEST_F(Nodes, ABoxIsTheUprightRectangleAroundTheNode) {
    const std::vector<std::pair<Look, Rect>> cases{
        {{}, {150, 275, 100, 50}},
        {{.visible = false}, {150, 275, 100, 50}},
        {{.scale = {2, -1}}, {100, 275, 200, 50}},
        {{.anchor = {1, 0}}, {100, 300, 100, 50}},
        {{.rotation = 90, .anchor = {0, 0}}, {200, 200, 50, 100}},
    };
    // The picture is 100 by 50. Turned by 90 about its corner at (200, 300), its long side runs
    // down to y = 200, which gives a box 50 wide and 100 high. The negative scale must not give a
    // negative height.
    for (const auto& [look, expected] : cases) {
        const Rect box = addSprite({200, 300}, look).box();
        EXPECT_LT((Vec2{box.x, box.y} - Vec2{expected.x, expected.y}).length(), 1e-3) << testing::PrintToString(box);
        // Corner and centre together settle the size too; the tolerance allows for rounding in the
        // rotation.
        EXPECT_LT((box.centre() - expected.centre()).length(), 1e-3) << testing::PrintToString(box);
    }

    Sprite& sprite = addSprite({200, 300});
    EXPECT_TRUE(sprite.contains({250, 325})) << "edges count";
    EXPECT_FALSE(sprite.contains({250.5f, 325}));
    // The box follows the new picture: it now reaches to (350, 450).
    sprite.setPicture("300x300");
    EXPECT_TRUE(sprite.contains({340, 440}));
}

TEST_F(Nodes, AtScaleZeroNothingIsHitButANodeWithoutSizeIsAPoint) {
    const Sprite& big = addSprite();
    const Sprite& vanished = addSprite({}, {.scale = 0});
    EXPECT_FALSE(vanished.contains({}));
    EXPECT_FALSE(vanished.meets(big) || big.meets(vanished));
    EXPECT_TRUE(scene().add(std::make_unique<Node>())->meets(big));

    Layer* flat = scene().addLayer({.scale = {1, 0}});
    // Undoing a scale of 0 would divide by zero. The result must still be a number, and must not
    // count as a hit.
    const Vec2 inside = flat->toLocal({384, 512});
    EXPECT_FALSE(std::isnan(inside.x) || std::isnan(inside.y));
    EXPECT_FALSE(flat->addSprite("768x1024", {384, 512})->contains(inside));
}

TEST_F(Nodes, ALayerScalesAboutItsAnchorWithoutMoving) {
    Layer* layer = scene().addLayer({.anchor = {0.5f, 1}});
    EXPECT_EQ(layer->toLocal({10, 20}), (Vec2{10, 20}));
    layer->setScale({1, 0.5f});
    EXPECT_EQ(layer->toLocal({10, 1024}), (Vec2{10, 1024}));
    // The anchor is at the top, y = 1024, and stays put. A point 512 below it on the screen lies
    // 512 / 0.5 = 1024 below it in the layer, at y = 0.
    EXPECT_EQ(layer->toLocal({10, 512}), (Vec2{10, 0}));
}

TEST_F(Nodes, ChildrenGoByZOrderThenByArrival) {
    Node* first = &addSprite({}, {.z = 7});
    Node* second = &addSprite();
    Node* under = &addSprite({}, {.z = -1});
    EXPECT_THAT(scene().inDrawingOrder(), ElementsAre(under, &scene(), second, first));
    // With equal z the order of arrival decides again, not the time at which z was set.
    first->setZOrder(0);
    EXPECT_THAT(scene().inDrawingOrder(), ElementsAre(under, &scene(), first, second));
}

TEST_F(Nodes, ANodeMayRemoveItselfInItsOwnCallback) {
    Sprite& parent = addSprite();
    bool ranOn = false;
    parent.run(sequence(call([&] { parent.removeFromParent(); }), call([&] { ranOn = true; })));
    // The child goes with its parent, so its action must not run either.
    parent.addSprite("1x1", {})->run(call([&] { ranOn = true; }));
    frames(2);
    EXPECT_FALSE(ranOn);
    EXPECT_THAT(scene().inDrawingOrder(), ElementsAre(&scene()));
}

TEST_F(Nodes, WhatCannotBeSeenIsNotDrawn) {
    // Half of 100 is 50, so the right edge is at -1, just out of view.
    addSprite({-51, 100});
    scene()
        .add(std::make_unique<ProgressTimer>("100x50", ProgressTimer::Sweep::radial), {-51, 100}, {})
        ->setPercentage(60);
    addSprite({100, 100}, {.scale = 0});
    // Hiding a node hides its children. Opacity 0 below takes away the node alone, so its child is
    // the one thing drawn.
    addSprite({100, 100}, {.visible = false}).addSprite("1x1", {});
    EXPECT_EQ(director.draw(), 0);
    addSprite({100, 100}, {.opacity = 0}).addSprite("1x1", {});
    EXPECT_EQ(director.draw(), 1) << "opacity is not handed down";
}

TEST_F(Nodes, AMissingPictureIsReportedOnceAndTheGameGoesOn) {
    scene().addSprite("absent.png", {10, 10});
    scene().addSprite("absent.png", {10, 10});
    EXPECT_EQ(director.draw(), 0);
    EXPECT_THAT(events, ElementsAre("missing absent.png"));
}

} // namespace
} // namespace engine
