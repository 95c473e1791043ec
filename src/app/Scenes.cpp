/*
 * Holds the one table that ties scene ids to names and to the functions that make the scenes.
 * Nothing is created here: the rows only store the functions, for whoever reads the table to call.
 * startHook hands the table to the application through routes(), and the look-ups by name walk it
 * from top to bottom. A scene without a row cannot be found by name, even if its class and id
 * exist.
 */
#include "app/App.h"

#include "levels/grooming/BeardView.h"
#include "levels/grooming/Boy_DressUp.h"
#include "levels/grooming/CharacterSelectScreen.h"
#include "levels/refreshments/CoffeeView.h"
#include "levels/refreshments/FoodDrinkSubView.h"
#include "levels/refreshments/JuiceView.h"
#include "levels/refreshments/SaladView.h"
#include "levels/refreshments/TeaView.h"
#include "levels/surgery/HandSurgry.h"
#include "levels/surgery/KneePopup.h"
#include "levels/surgery/LegSurgery.h"
#include "levels/surgery/LoadingScreen.h"
#include "levels/venue/ChairCleaning.h"
#include "levels/venue/LightView.h"
#include "levels/venue/StadiumView.h"
#include "levels/venue/TrophyCleaningView.h"
#include "levels/venue/TrophyDecore.h"
#include "levels/workshop/BallMaker.h"
#include "levels/workshop/BallMaker2.h"
#include "levels/workshop/BatView1.h"
#include "levels/workshop/BatView2.h"
#include "levels/workshop/BatView3.h"
#include "shell/LevelScreen.h"
#include "shell/MainScreen.h"
#include "shell/StartScreen.h"

namespace pavilion {
namespace {

// Looking up a name takes the first row that matches exactly, so names must be unique and keep
// their spelling: HandSurgry is found, HandSurgery is not. The row order is also the order of
// sceneNames(). The array counts its own rows, so adding one needs no size changed.
constexpr std::array table = std::to_array<Route>({
    {SceneId::StartScreen, "StartScreen", StartScreen::createScene, StartScreen::pictures},
    {SceneId::MainScreen, "MainScreen", MainScreen::createScene},
    {SceneId::LevelScreen, "LevelScreen", LevelScreen::createScene},

    // The equipment workshop.
    {SceneId::BallMaker, "BallMaker", BallMaker::createScene},
    {SceneId::BallMaker2, "BallMaker2", BallMaker2::createScene},
    {SceneId::BatView1, "BatView1", BatView1::createScene},
    {SceneId::BatView2, "BatView2", BatView2::createScene},
    {SceneId::BatView3, "BatView3", BatView3::createScene},

    // The venue.
    {SceneId::LightView, "LightView", LightView::createScene},
    {SceneId::ChairCleaning, "ChairCleaning", ChairCleaning::createScene},
    {SceneId::StadiumView, "StadiumView", StadiumView::createScene},
    {SceneId::TrophyCleaningView, "TrophyCleaningView", TrophyCleaningView::createScene},
    {SceneId::TrophyDecore, "TrophyDecore", TrophyDecore::createScene},

    // Refreshments.
    {SceneId::FoodDrinkSubView, "FoodDrinkSubView", FoodDrinkSubView::createScene},
    {SceneId::JuiceView, "JuiceView", JuiceView::createScene},
    {SceneId::SaladView, "SaladView", SaladView::createScene},
    {SceneId::TeaView, "TeaView", TeaView::createScene},
    {SceneId::CoffeeView, "CoffeeView", CoffeeView::createScene},

    // Grooming and dress-up.
    {SceneId::CharacterSelectScreen, "CharacterSelectScreen", CharacterSelectScreen::createScene},
    {SceneId::BeardView, "BeardView", BeardView::createScene},
    {SceneId::Boy_DressUp, "Boy_DressUp", Boy_DressUp::createScene},

    // The first-aid room, which the map does not lead to.
    {SceneId::LoadingScreen, "LoadingScreen", LoadingScreen::createScene},
    {SceneId::LegSurgery, "LegSurgery", LegSurgery::createScene},
    {SceneId::KneePopup, "KneePopup", KneePopup::createScene},
    {SceneId::HandSurgry, "HandSurgry", HandSurgry::createScene},
});

} // namespace

// The table lives as long as the program, so the span never dangles. Every call must view the same
// array, since sceneNamed compares iterators from two calls.
std::span<const Route> routes() { return table; }

} // namespace pavilion
