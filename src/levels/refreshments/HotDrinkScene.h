#pragma once

#include "levels/common/LevelMotions.h"
#include "levels/common/LevelScene.h"
#include "levels/refreshments/PourStream.h"
#include "levels/refreshments/ThumbPanel.h"
#include "shell/widgets/Hint.h"

namespace pavilion {

/// The numbers and pictures in which tea and coffee differ.
struct HotDrink {
    struct CupPart {
        Vec2 position;
        int z = 0;
    };

    Vec2 flavourHome; ///< Where the third tool goes when it is let go too soon.
    float smallCupTickSeconds;
    const char* cupPictures; ///< Takes the number of the set, then of the part.
    int firstCupSet;
    std::vector<CupPart> cupParts; ///< The last is the cup's front, on which things are dropped.
    const char* drinkInCup;
    Vec2 sugarSpoonHome;
    std::array<Vec2, 8> stirringPath;
    bool stirsBehindCupFront;
};

/// Tea and coffee. Water, milk and the flavour go into a machine, which is switched on and off and fills a small cup.
/// That is poured out on a tray and stirred with sugar, and a panel then offers the finishing touches.
class HotDrinkScene : public LevelScene {
protected:
    enum class MachineStep : std::uint8_t { waiting, water, milk, flavour, switchOn, switchOff, smallCup, done };
    enum class CupPhase : std::uint8_t { noTray, pouring, sugar, choosing };

    static constexpr Vec2 toolWaitingPos{1643, 279};
    static constexpr Vec2 toolRestPos{643, 269};
    static constexpr Vec2 packPourSpot{384, 734};
    static constexpr Vec2 offToTheRight{1500, 0};
    static constexpr int cupSetCount = 8;

    explicit HotDrinkScene(const HotDrink& drink) : LevelScene({.panelZ = 10}), drink(drink) {}

    // The set-up, back to front. The flavour is added between the machine and the small cup.

    void addCounter(int customer);
    void addMachine();
    void addSmallCup();
    void addTray();
    void addPanel(const std::vector<std::string>& thumbnails);

    void onTouchBegan(Vec2 touch) override;

    /// Starts the machine's steps.
    void bringTeapot(float wait);
    virtual void bringFlavour(float wait) = 0;
    virtual void onFlavourTaken() {}
    virtual void onFlavourCarried() {}
    virtual void pourFlavour(Vec2 droppedAt) = 0;
    virtual void chooseThumbnail(int number) = 0;
    virtual void onDone() {}

    /// A dropped tool's whole errand: to its spot, `pouring`, and away to the left.
    static Action pourAt(Vec2 spot, const Action& pouring, Vec2 droppedAt);
    static Action slideAfter(float wait, Vec2 position) { return after(wait, slideIn(0.3f, position)); }
    /// Hides the stream, with a sparkle on the machine.
    Action endOfPour(const PourStream& stream);
    void serveIn(int cupSet);

    Layer* machineLayer = nullptr;
    Sprite* flavourTool = nullptr;
    PourStream flavourStream;
    Layer* trayLayer = nullptr;
    std::vector<Sprite*> cupSetParts;
    ThumbPanel* panelLayer = nullptr;

private:
    void onTouchMoved(Vec2 touch) override;
    void onTouchEnded(Vec2 touch) override;
    bool take(const Sprite& tool, Vec2 touch);
    static Action leaveFrom(Vec2 droppedAt) { return moveTo(0.5f, droppedAt - Vec2{1000, 0}); }

    // At the machine.

    [[nodiscard]] Sprite* toolOfStep() const;
    void tapMachine(Vec2 touch);
    void dragToMachine(Vec2 touch);
    void releaseAtMachine();
    void pourWater(Vec2 droppedAt);
    void pourMilk(Vec2 droppedAt);
    void closeLid();
    void pressSwitch();
    void finishBrewing() { machineStep = MachineStep::switchOff; }
    void bringSmallCup();
    void fillSmallCup();

    // On the tray.

    void bringTray();
    void tapTray(Vec2 touch);
    void dragToCup(Vec2 touch);
    void releaseOnTray();
    void pourIntoCup(Vec2 droppedAt);
    void stir(Vec2 droppedAt);

    const HotDrink& drink;
    Hint* const hintLayer = add(Hint::create(), overlayZ);
    MachineStep machineStep = MachineStep::waiting;
    CupPhase cupPhase = CupPhase::noTray;
    bool toolHeld = false; ///< Also while the finger that switched the machine on is down.

    Sprite* machineBody = nullptr;
    Sprite* machineSwitch = nullptr;
    Sprite* machineLid = nullptr;
    Sprite* teapot = nullptr;
    Sprite* milkPack = nullptr;
    Sprite* smallCup = nullptr;
    PourStream waterStream;
    PourStream milkStream;
    PourStream smallCupStream;

    Sprite* drinkInCup = nullptr;
    Sprite* pouringCup = nullptr;
    Sprite* cupStream = nullptr;
    Sprite* sugarBowl = nullptr;
    Sprite* sugarInBowl = nullptr;
    Sprite* sugarSpoon = nullptr;
    Sprite* sugarBowlFront = nullptr;
};

} // namespace pavilion
