#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "platform/Devices.h"
#include "support/Printers.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr Color black{0, 0, 0, 255};
constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};

MATCHER_P(Looks, color, "") {
    return std::abs(arg.red - color.red) + std::abs(arg.green - color.green) + std::abs(arg.blue - color.blue) <= 4;
}

/// A canvas of 200 × 200 through the real renderer.
class Pixels : public testing::Test {
protected:
    Pixels() {
        director.setView({"test", {200, 200}});
        director.runScene({"test", std::make_unique<Scene>});
        writePicture("red", red, red);
        writePicture("blue", blue, blue);
        writePicture("red-green", red, green);
        writePicture("red-clear", red, {0, 255, 0, 0});
    }

    /// 100 × 100, as a TGA, which is the simplest of the formats that have transparency.
    void writePicture(const std::string& name, Color left, Color right) const {
        std::string bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0, 32, 8};
        for (int pixel = 0; pixel < 100 * 100; ++pixel) {
            const Color color = pixel % 100 < 50 ? left : right;
            for (const std::uint8_t level : {color.blue, color.green, color.red, color.alpha}) {
                bytes.push_back(static_cast<char>(level));
            }
        }
        assets.write(name + ".tga", bytes);
    }

    Scene& scene() { return *director.scene(); }
    Color at(float x, float y) {
        director.draw();
        return devices.display().readPixel({x, 199 - y});
    }

    TemporaryFolder assets;
    platform::Devices devices{{platform::Surface::headless, {200, 200}, assets.path()}};
    Director director{devices.display(), devices.speaker(), devices.files(), 1};
};

TEST_F(Pixels, SpritesAreDrawnInOrderWithYUp) {
    scene().addSprite("red.tga", {50, 50}, {.z = 1})->addSprite("blue.tga", {100, 100}, {.z = -1});
    scene().addSprite("red-green.tga", {150, 150}, {.flipX = true});
    EXPECT_THAT(at(10, 10), Looks(red));
    EXPECT_THAT(at(10, 190), Looks(black));
    EXPECT_THAT(at(90, 90), Looks(red));
    EXPECT_THAT(at(110, 110), Looks(blue));
    EXPECT_THAT(at(110, 190), Looks(green));
}

TEST_F(Pixels, ASpriteTurnsClockwiseAboutItsAnchor) {
    scene().addSprite("red-green.tga", {100, 100}, {.rotation = 90, .anchor = {0, 0}});
    EXPECT_THAT(at(150, 75), Looks(red));
    EXPECT_THAT(at(150, 25), Looks(green));
    EXPECT_THAT(at(150, 150), Looks(black));
}

TEST_F(Pixels, AFadedOrStretchedEdgeHasNoFringe) {
    scene().addSprite("blue.tga", {100, 100}, {.scale = 2});
    Sprite* edge = scene().addSprite("red-clear.tga", {100, 100}, {.scale = 40});
    const Color mixed = at(100, 100);
    EXPECT_NEAR(mixed.red, 128, 10);
    EXPECT_NEAR(mixed.red + mixed.blue, 255, 3);
    EXPECT_EQ(mixed.green, 0) << "the colour of transparent pixels must not bleed";

    edge->setOpacity(51);
    EXPECT_THAT(at(10, 100), Looks(Color{51, 0, 204}));
}

TEST_F(Pixels, ProgressTimersShowTheirShare) {
    using enum ProgressTimer::Sweep;
    struct Case {
        ProgressTimer::Sweep sweep;
        float percentage;
        Vec2 shown;
        Vec2 hidden;
    };
    for (const Case& test : {Case{fromLeft, 30, {75, 100}, {85, 100}}, Case{fromRight, 30, {125, 100}, {115, 100}},
                             Case{radial, 20, {140, 125}, {140, 105}}, Case{radial, 90, {55, 145}, {90, 145}}}) {
        auto* timer = scene().add(std::make_unique<ProgressTimer>("red.tga", test.sweep), {100, 100}, {});
        EXPECT_THAT(at(test.shown.x, test.shown.y), Looks(black));
        timer->setPercentage(test.percentage);
        EXPECT_THAT(at(test.shown.x, test.shown.y), Looks(red));
        EXPECT_THAT(at(test.hidden.x, test.hidden.y), Looks(black));
        timer->removeFromParent();
    }
}

TEST_F(Pixels, ARenderTextureIsPaintedAndErased) {
    scene().addSprite("blue.tga", {100, 100}, {.scale = 2});
    auto* layer = scene().add(std::make_unique<RenderTexture>(Size{200, 200}), {100, 100}, {});
    Sprite brush("red.tga");
    brush.setPosition({100, 150});
    layer->open().draw(brush);
    EXPECT_THAT(at(75, 150), Looks(red));
    EXPECT_THAT(at(75, 50), Looks(blue));

    brush.setPicture("red-clear.tga");
    brush.setBlendFunc({BlendFactor::zero, BlendFactor::oneMinusSourceAlpha});
    layer->open().draw(brush);
    EXPECT_THAT(at(75, 150), Looks(blue));
    EXPECT_THAT(at(125, 150), Looks(red));

    brush.setBlendFunc({BlendFactor::one, BlendFactor::zero});
    layer->open().draw(brush);
    EXPECT_THAT(at(75, 150), Looks(red));
    EXPECT_THAT(at(125, 150), Looks(blue)) << "a stamp that replaces also brings its transparent pixels";
}

TEST_F(Pixels, AFadePassesThroughBlack) {
    scene().addSprite("red.tga", {100, 100});
    director.replaceScene({"next", std::make_unique<Scene>}, 0.4f);
    director.advance(0);
    scene().addSprite("blue.tga", {100, 100});
    for (const Color expected : {Color{128, 0, 0}, black, Color{0, 0, 128}, blue}) {
        director.advance(0.1);
        EXPECT_THAT(at(100, 100), Looks(expected));
    }
}

TEST_F(Pixels, APictureDecodedAheadIsTheSameAsOneDecodedWhenAskedFor) {
    Painter& painter = devices.display();
    painter.prefetch({"red-green.tga", "red-clear.tga", "blue.tga"});
    painter.dropPrefetched({"blue.tga"});
    scene().addSprite("red-green.tga", {50, 50});
    scene().addSprite("blue.tga", {150, 150});
    const std::shared_ptr<Texture> clear = painter.loadPicture("red-clear.tga");
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->size, (Size{100, 100}));
    EXPECT_EQ(clear->inked, (Rect{-1, -1, 52, 102})) << "only the red half needs drawing";
    EXPECT_FALSE(clear->opaque);
    EXPECT_THAT(at(25, 50), Looks(red));
    EXPECT_THAT(at(75, 50), Looks(green));
    EXPECT_THAT(at(150, 150), Looks(blue));
}

TEST_F(Pixels, CorruptAssetsAreRefused) {
    assets.write("corrupt", "\x89PNG\r\n\x1a\n<plist><dict>");
    devices.display().prefetch({"corrupt", "absent"});
    for (const char* file : {"corrupt", "absent"}) {
        EXPECT_FALSE(devices.display().loadPicture(file));
        EXPECT_FALSE(devices.speaker().playEffect(1, file, false));
        EXPECT_FALSE(devices.speaker().playMusic(file));
        EXPECT_FALSE(devices.files().readPropertyList(file));
    }
}

} // namespace
} // namespace engine
