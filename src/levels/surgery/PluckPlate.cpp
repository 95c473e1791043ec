#include "levels/surgery/PluckPlate.h"

namespace pavilion {
namespace {

constexpr std::array<Vec2, 3> pieceSpots{{{71, 54}, {142, 51}, {107, 43}}};

} // namespace

PluckPlate::PluckPlate(const std::string& picture, const char* piecePictures) : Sprite(picture) {
    setPosition(parkingSpot);
    for (std::size_t i = 0; i < pieceSpots.size(); ++i) {
        const std::string piece = fmt::format(fmt::runtime(piecePictures), i + 1);
        plateCopies.at(i) = addSprite(piece, pieceSpots.at(i), {.visible = false});
    }
}

void PluckPlate::slideTo(Vec2 spot, float seconds, float wait) {
    stopActions();
    run(after(wait, moveTo(seconds, spot)));
}

void PluckPlate::showPiece(std::size_t piece, float wait) const { plateCopies.at(piece)->run(after(wait, show())); }

} // namespace pavilion
