/*
 * Drives the director and the SDL devices headlessly on a 200 × 200 canvas, and checks single
 * pixels, logged lines and journalled events. Pictures are painted as PNGs into a temporary asset
 * folder, loaded through the director's picture store or straight through the decoder, and placed
 * in the scene; at() then draws a frame and reads one pixel back. Later tests send damaged,
 * oversized and mislabelled files down the same paths, and the last ones play sound. The fixture
 * replaces the log sink while a test runs.
 */
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "platform/Devices.h"
#include "platform/PictureDecoder.h"
#include "platform/RegularFile.h"
#include "platform/Sdl.h"
#include "support/Printers.h"
#include "support/Silence.h"
#include "support/TemporaryFolder.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace engine {
namespace {

constexpr Color black{0, 0, 0, 255};
constexpr Color red{255, 0, 0, 255};
constexpr Color green{0, 255, 0, 255};
constexpr Color blue{0, 0, 255, 255};
// Green without alpha, so that colour leaking out of transparent pixels shows up as green.
constexpr Color clear{0, 255, 0, 0};

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Sums the differences of the three channels and leaves alpha out: {127, 1, 2} passes for {128, 0,
// 0}, being off by 4, while {125, 1, 1} is off by 5 and fails.
MATCHER_P(Looks, color, "") {
    return std::abs(arg.red - color.red) + std::abs(arg.green - color.green) + std::abs(arg.blue - color.blue) <= 4;
}

/// A canvas of 200 × 200 through the real renderer.
class Pixels : public testing::Test {
protected:
    Pixels() {
        director.setView({"test", {200, 200}});
        // Hands over the function that makes the scene. Tests call scene() without advancing
        // first, so the scene must exist once this returns.
        director.runScene({"test", std::make_unique<Scene>});
        director.journal().setListener([this](const std::string& event) { events.push_back(event); });
        writePicture("red.png", red, red);
        writePicture("blue.png", blue, blue);
        writePicture("red-green.png", red, green);
        writePicture("red-clear.png", red, clear);
    }
    // The sink holds `this` and writes to `warnings`, so it has to go before the members do.
    ~Pixels() override { setLogSink(formerSink); }

    /// As a PNG. It replaces any file of that name in one step, as a reader of the old one may still have it open.
    void writePicture(const std::string& name, Color left, Color right, Size size = {100, 100}) const {
        const auto width = static_cast<int>(size.width);
        const auto height = static_cast<int>(size.height);
        const platform::Owned<SDL_Surface> picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < height; ++y) {
            // Rows are found through the pitch, which may be more than four bytes times the width.
            auto* row = reinterpret_cast<Color*>(static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch);
            std::fill_n(row, width / 2, left);
            // An odd width gives its extra pixel to the right half.
            std::fill_n(row + width / 2, width - width / 2, right);
        }
        // The draft lies in the same folder, so the rename stays within one file system.
        const std::filesystem::path draft = assets.path() / ("draft-" + name);
        ASSERT_EQ(IMG_SavePNG(picture.get(), draft.c_str()), 0);
        std::filesystem::rename(draft, assets.path() / name);
    }

    Scene& scene() { return *director.scene(); }
    // The scene has y up while the display counts rows from the top: y = 10 is read from row 189.
    // Drawing first makes every change since the last call visible.
    Color at(float x, float y) {
        director.draw();
        return devices.display().readPixel({x, 199 - y});
    }

    // The order of the members matters: the devices take the folder's path and the director takes
    // the devices, so each is built after what it uses and destroyed before it.
    TemporaryFolder assets;
    platform::Devices devices{{platform::Surface::headless, {200, 200}, assets.path()}};
    Director director{devices.display(), devices.speaker(), devices.files(), 1};
    std::vector<std::string> warnings;
    std::vector<std::string> events;
    // Declared after `warnings`, since the sink may be called as soon as it is set. Lines of any
    // priority are recorded.
    LogSink formerSink = setLogSink([this](Priority /*priority*/, std::string_view /*tag*/, std::string_view text) {
        warnings.emplace_back(text);
    });
};

TEST_F(Pixels, SpritesAreDrawnInOrderWithYUp) {
    // Pictures are centred on their position. The child is placed from its parent's lower left
    // corner, so blue covers 50 to 150 both ways.
    scene().addSprite("red.png", {50, 50}, {.z = 1})->addSprite("blue.png", {100, 100}, {.z = -1});
    scene().addSprite("red-green.png", {150, 150}, {.flipX = true});
    EXPECT_THAT(at(10, 10), Looks(red));
    EXPECT_THAT(at(10, 190), Looks(black));
    EXPECT_THAT(at(90, 90), Looks(red));
    // The flipped sprite covers this point too, but blue is drawn with its parent at z = 1. Its
    // own -1 only puts it behind that parent.
    EXPECT_THAT(at(110, 110), Looks(blue));
    EXPECT_THAT(at(110, 190), Looks(green));
}

TEST_F(Pixels, ASpriteTurnsClockwiseAboutItsAnchor) {
    // Unturned, it would cover 100 to 200 both ways. The quarter turn swings its x axis downwards,
    // so it covers y from 0 to 100 with the left, red half on top.
    scene().addSprite("red-green.png", {100, 100}, {.rotation = 90, .anchor = {0, 0}});
    EXPECT_THAT(at(150, 75), Looks(red));
    EXPECT_THAT(at(150, 25), Looks(green));
    EXPECT_THAT(at(150, 150), Looks(black));
}

TEST_F(Pixels, AFadedOrStretchedEdgeHasNoFringe) {
    scene().addSprite("blue.png", {100, 100}, {.scale = 2});
    // Each texel becomes 40 pixels wide, so the blend from red to transparent runs from about x =
    // 80 to 120 and is halfway at 100.
    Sprite* edge = scene().addSprite("red-clear.png", {100, 100}, {.scale = 40});
    const Color mixed = at(100, 100);
    EXPECT_NEAR(mixed.red, 128, 10);
    EXPECT_NEAR(mixed.red + mixed.blue, 255, 3);
    EXPECT_EQ(mixed.green, 0) << "the colour of transparent pixels must not bleed";

    // 51 / 255 is a fifth, which leaves 255 × 0.2 = 51 of red over 255 × 0.8 = 204 of blue.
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
    // The picture covers 50 to 150, so 30% from the left ends at x = 80 and from the right at 120.
    // Radial sweeps run clockwise from the top: 20% ends at 72°, between points at about 58° and
    // 83°; 90% ends at 324°, between 315° and about 347°.
    for (const Case& test : {Case{fromLeft, 30, {75, 100}, {85, 100}}, Case{fromRight, 30, {125, 100}, {115, 100}},
                             Case{radial, 20, {140, 125}, {140, 105}}, Case{radial, 90, {55, 145}, {90, 145}}}) {
        auto* timer = scene().add(std::make_unique<ProgressTimer>("red.png", test.sweep), {100, 100}, {});
        EXPECT_THAT(at(test.shown.x, test.shown.y), Looks(black));
        timer->setPercentage(test.percentage);
        EXPECT_THAT(at(test.shown.x, test.shown.y), Looks(red));
        EXPECT_THAT(at(test.hidden.x, test.hidden.y), Looks(black));
        timer->removeFromParent();
    }
}

TEST_F(Pixels, ARenderTextureIsPaintedAndErased) {
    scene().addSprite("blue.png", {100, 100}, {.scale = 2});
    auto* layer = scene().add(std::make_unique<RenderTexture>(Size{200, 200}), {100, 100}, {});
    Sprite brush("red.png");
    brush.setPosition({100, 150});
    // The brush is not part of the scene. It is painted into the layer, over x from 50 to 150 and
    // y from 100 to 200, and stays there for the frames that follow.
    layer->open().draw(brush);
    EXPECT_THAT(at(75, 150), Looks(red));
    EXPECT_THAT(at(75, 50), Looks(blue));

    brush.setPicture("red-clear.png");
    // Adds nothing and multiplies the layer by one minus the brush's alpha: the opaque left half
    // wipes it, the clear right half leaves it alone.
    brush.setBlendFunc({BlendFactor::zero, BlendFactor::oneMinusSourceAlpha});
    layer->open().draw(brush);
    EXPECT_THAT(at(75, 150), Looks(blue));
    EXPECT_THAT(at(125, 150), Looks(red));

    brush.setBlendFunc({BlendFactor::one, BlendFactor::zero});
    layer->open().draw(brush);
    EXPECT_THAT(at(75, 150), Looks(red));
    EXPECT_THAT(at(125, 150), Looks(blue)) << "a stamp that replaces also brings its transparent pixels";
}

TEST_F(Pixels, ARenderTextureShowsWhatItWasClearedTo) {
    scene().addSprite("blue.png", {100, 100}, {.scale = 2});
    auto* layer = scene().add(std::make_unique<RenderTexture>(Size{200, 200}), {100, 100}, {});
    EXPECT_THAT(at(100, 100), Looks(blue)) << "transparent before anything is drawn into it";
    layer->clear(red);
    EXPECT_THAT(at(100, 100), Looks(red));
    layer->clear();
    EXPECT_THAT(at(100, 100), Looks(blue));
}

TEST_F(Pixels, AFadePassesThroughBlack) {
    scene().addSprite("red.png", {100, 100});
    director.replaceScene({"next", std::make_unique<Scene>}, 0.4f);
    // Starts the change without using up any of its time. From here on scene() is the incoming
    // scene, which is where the blue picture goes.
    director.advance(0);
    scene().addSprite("blue.png", {100, 100});
    // Four steps of 0.1 s: the old scene at half brightness, black, the new one at half, then in
    // full.
    for (const Color expected : {Color{128, 0, 0}, black, Color{0, 0, 128}, blue}) {
        director.advance(0.1);
        EXPECT_THAT(at(100, 100), Looks(expected));
    }
}

TEST_F(Pixels, APngIsLaidOutFromItsHeaderAndDrawnOnceDecoded) {
    writePicture("red-clear.png", red, {0, 255, 0, 0}, {100, 60});
    const std::shared_ptr<Texture> picture = director.pictures().get("red-clear.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size, (Size{100, 60}));
    // The size is known before this, but `inked` and `opaque` depend on the decoded pixels.
    picture->awaitPixels();
    // The red half is 50 × 60, and a margin of one pixel on each side makes it 52 × 62 from -1,
    // -1.
    EXPECT_EQ(picture->inked, (Rect{-1, -1, 52, 62})) << "only the red half needs drawing";
    EXPECT_FALSE(picture->opaque);
    scene().addSprite("red-clear.png", {100, 100});
    EXPECT_THAT(at(75, 100), Looks(red));
    EXPECT_THAT(at(125, 100), Looks(black));
}

TEST_F(Pixels, ADamagedPngLeavesAGapOfItsSizeAndOneWarning) {
    writePicture("whole.png", red, red, {100, 60});
    std::ifstream whole(assets.path() / "whole.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    // That is 8 bytes and 25, enough to tell the size.
    bytes.resize(33); // the signature and the header chunk
    assets.write("damaged.png", bytes + "and then no pixels at all");
    scene().addSprite("blue.png", {100, 100}, {.scale = 2});
    std::shared_ptr<Texture> damaged = director.pictures().get("damaged.png");
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->size, (Size{100, 60}));
    Sprite* sprite = scene().addSprite("damaged.png", {100, 100});
    EXPECT_THAT(at(100, 100), Looks(blue));
    // A second frame, to show that the warning does not come with each one.
    EXPECT_THAT(at(100, 100), Looks(blue));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged.png")));
    EXPECT_THAT(events, ElementsAre("missing damaged.png")) << "a replay that meets it fails";

    // As when a later scene lays it out afresh.
    sprite->removeFromParent();
    // Gives up the test's own reference; the weak one tells when the store has let go as well.
    const std::weak_ptr<Texture> former = std::exchange(damaged, nullptr);
    for (int frame = 0; frame < 3 && !former.expired(); ++frame) {
        director.pictures().releaseUnused();
        director.advance(0);
    }
    // Were the texture still alive, the new sprite could share it and the checks below would prove
    // nothing.
    ASSERT_TRUE(former.expired());
    scene().addSprite("damaged.png", {100, 100});
    EXPECT_THAT(at(100, 100), Looks(blue));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("damaged.png")));
    EXPECT_THAT(events, ElementsAre("missing damaged.png"));
}

TEST_F(Pixels, APictureTooLargeToDrawIsRefusedBeforeItIsDecoded) {
    // Whole and small on the disk, and wider than any renderer is asked to take.
    const std::string wide = "wide.png";
    writePicture(wide, red, red, {platform::largestPictureSide + 1, 1});
    platform::PictureDecoder hints({assets.path() / wide});
    EXPECT_FALSE(hints.take(assets.path() / wide).value().get().surface) << "as a hint";
    EXPECT_FALSE(platform::decodePicture(assets.path() / wide).surface);
    devices.display().prefetch({wide});
    EXPECT_FALSE(director.pictures().get(wide)) << "at layout";
    EXPECT_THAT(events, ElementsAre("missing " + wide));

    writePicture("narrow.png", red, red, {100, 2});
    // The limit itself is allowed: a width of 100 passes at 100 and fails at 99.
    EXPECT_TRUE(platform::decodePicture(assets.path() / "narrow.png", 100).surface);
    EXPECT_FALSE(platform::decodePicture(assets.path() / "narrow.png", 99).surface);
}

TEST_F(Pixels, APictureOfAnotherKindIsRefusedWhateverItsName) {
    // Each could claim any size in its header, and would be decoded before it could be refused.
    const platform::Owned<SDL_Surface> small(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(SDL_SaveBMP(small.get(), (assets.path() / "bitmap.png").c_str()), 0);
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    assets.write("gif.png", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00"
                                        "\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                                        35));
    for (const char* file : {"bitmap.png", "gif.png"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(platform::decodePicture(assets.path() / file).surface);
        EXPECT_FALSE(director.pictures().get(file));
    }
    EXPECT_THAT(events, ElementsAre("missing bitmap.png", "missing gif.png"));
}

TEST_F(Pixels, AnAssetFarLargerThanAnyTheGameShipsIsMissingWithoutBeingRead) {
    // Whole and valid, with more after it than any asset could hold.
    writePicture("padded.png", red, red);
    std::ofstream(assets.path() / "padded.png", std::ios::app | std::ios::binary)
        << std::string(platform::largestAsset, '\0');
    std::string list = "<plist><dict><key>maxParticles</key><integer>1</integer></dict></plist>";
    list.resize(platform::largestAsset + 1, ' ');
    assets.write("padded.plist", list);
    EXPECT_FALSE(platform::decodePicture(assets.path() / "padded.png").surface);
    EXPECT_FALSE(director.pictures().get("padded.png"));
    EXPECT_FALSE(devices.files().readPropertyList("padded.plist"));
    // These are the 71 characters of the list and 29 spaces, so it is the size and not the padding
    // that had the long one refused.
    assets.write("small.plist", list.substr(0, 100));
    EXPECT_TRUE(devices.files().readPropertyList("small.plist"));
}

TEST_F(Pixels, AHintedPictureIsHandedOverTheSameAsOneDecodedWhenAskedFor) {
    struct Case {
        std::string file;
        Size size;
        bool dropped;
        std::chrono::milliseconds wait;
        Color shown;
    };
    // The file turns blue once hinted at, so red shows that what was decoded for the hint was handed over. The large
    // one is asked for while it is still being decoded, given that its worker has begun by then.
    for (const Case& test :
         {Case{"ahead.png", {100, 100}, false, 100ms, red}, Case{"decoding.png", {2500, 2500}, false, 25ms, red},
          Case{"dropped.png", {100, 100}, true, 100ms, blue}}) {
        SCOPED_TRACE(test.file);
        writePicture(test.file, red, clear, test.size);
        // Painted beforehand, so that the swap is a mere rename and adds next to nothing to the
        // wait.
        writePicture("blue-" + test.file, blue, clear, test.size);
        writePicture("asked-" + test.file, test.shown, clear, test.size);
        director.pictures().prefetch({test.file});
        if (test.dropped) {
            director.pictures().dropPrefetched({test.file});
        }
        std::this_thread::sleep_for(test.wait);
        std::filesystem::rename(assets.path() / ("blue-" + test.file), assets.path() / test.file);

        const std::shared_ptr<Texture> hinted = director.pictures().get(test.file);
        // The control: a picture of the same shape that had no hint.
        const std::shared_ptr<Texture> asked = director.pictures().get("asked-" + test.file);
        ASSERT_TRUE(hinted && asked);
        Sprite* sprite = scene().addSprite(test.file, {100, 100});
        EXPECT_THAT(at(50, 100), Looks(test.shown));
        EXPECT_THAT(at(150, 100), Looks(black));
        // This one is not drawn, so its pixels must be waited for before the comparison.
        asked->awaitPixels();
        EXPECT_EQ(hinted->size, asked->size);
        EXPECT_EQ(hinted->inked, asked->inked);
        EXPECT_EQ(hinted->opaque, asked->opaque);
        sprite->removeFromParent();
    }
}

TEST_F(Pixels, CorruptAssetsAndPipesAreRefusedAtOnce) {
    assets.write("corrupt", "\x89PNG\r\n\x1a\n<plist><dict>");
    // Opening a pipe that nobody writes to waits for ever, so a slip shows as a hang, which the alarm ends.
    ASSERT_EQ(mkfifo((assets.path() / "pipe").c_str(), 0600), 0);
    alarm(10);
    devices.display().prefetch({"corrupt", "absent", "pipe"});
    for (const char* file : {"corrupt", "absent", "pipe"}) {
        SCOPED_TRACE(file);
        EXPECT_FALSE(devices.display().loadPicture(file));
        EXPECT_FALSE(devices.speaker().playEffect(1, file, false));
        EXPECT_FALSE(devices.speaker().playMusic(file));
        EXPECT_FALSE(devices.files().readPropertyList(file));
    }
    devices.display().dropPrefetched();
    // The decoder is destroyed within this statement, so its destructor is also held to the alarm.
    std::ignore = std::make_unique<platform::PictureDecoder>(platform::pathsIn(assets.path(), {"pipe"}));
    // Cancels the alarm, which would otherwise end the process during a later test.
    alarm(0);
}

using Sound = Pixels;

// `Sound` is the same fixture under another name, which gives these tests a suite of their own.
TEST_F(Sound, AnEffectPlaysAndPausesOnceTheDeviceIsOpen) {
    Speaker& speaker = devices.speaker();
    // Asked for as the device may still be opening; it must not wait for it, nor fail.
    speaker.pauseEffects(true);
    speaker.pauseEffects(false);
    assets.write("silence.wav", silence(0.5));
    const std::optional<double> seconds = speaker.playEffect(1, "silence.wav", false);
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, 0.5, 0.01);
    speaker.pauseEffects(true);
    // Given -1, SDL_mixer returns the number of paused channels, here that of the single effect.
    EXPECT_EQ(Mix_Paused(-1), 1);
    speaker.pauseEffects(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(Sound, NothingOfTheDeviceOpensBeforeTheFirstFrameIsShown) {
    director.draw();
    // This mask holds for the whole process, so audio opened by an earlier test must be closed
    // again by now.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    devices.display().present();
    assets.write("silence.wav", silence(0.5));
    EXPECT_TRUE(devices.speaker().playEffect(1, "silence.wav", false));
}

} // namespace
} // namespace engine
