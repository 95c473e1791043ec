/*
 * Takes a thorn out of the scene and makes it reappear on the dish. The copies lie there hidden
 * from the start, and one is shown when the tweezers finish carrying its thorn, so the thorn seems
 * to travel.
 */
#include "levels/surgery/PluckPlate.h"

namespace pavilion {
namespace {

constexpr std::array<Vec2, 3> copySpots{{{71, 54}, {142, 51}, {107, 43}}};
/// Where the tweezers stand to let go.
constexpr Vec2 dropSpot{189, 331};

} // namespace

PluckPlate::PluckPlate(const Pictures& scenePictures) : Sprite(scenePictures.dish), pictures(scenePictures) {
    setPosition(parkingSpot);
    for (std::size_t i = 0; i < copySpots.size(); ++i) {
        const std::string thorn = fmt::format(fmt::runtime(pictures.thorns), i + 1);
        plateCopies.at(i) = addSprite(thorn, copySpots.at(i), {.visible = false});
    }
}

void PluckPlate::slideTo(Vec2 spot, float seconds, float wait) {
    stopActions();
    run(after(wait, moveTo(seconds, spot)));
}

void PluckPlate::collect(Node& thorn, std::size_t index, Sprite& tweezers) const {
    thorn.setScale(0);
    playEffect("plucker pick.mp3");
    tweezers.setPicture(fmt::format(fmt::runtime(pictures.fullTweezers), index + 1));
    tweezers.run(sequence(moveTo(carrySeconds, dropSpot), changePicture(pictures.emptyTweezers)));
    // Index 1 shows the copy at {142, 51} after 0.8 s, as the tweezers arrive. An index above 2
    // makes at() throw.
    plateCopies.at(index)->run(after(carrySeconds, show()));
}

} // namespace pavilion
