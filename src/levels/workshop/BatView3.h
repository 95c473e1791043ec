#pragma once

#include "levels/common/LevelScene.h"
#include "levels/common/PageArrows.h"

namespace pavilion {

/// Level 2 ends in the shop, where the bat is given a sticker and a grip. The first time that it has both, the level
/// is complete.
class BatView3 final : public LevelScene, public Factories<BatView3> {
public:
    BatView3();

private:
    /// Stickers or grips.
    struct Category {
        int number;
        const char* pictures; ///< A pattern for the item's number.
        Sprite* overlay = nullptr;
        Sprite* tab = nullptr;

        [[nodiscard]] std::string picture(int item) const { return fmt::format(fmt::runtime(pictures), item); }
        [[nodiscard]] std::string thumbnail(std::size_t slot) const;
        [[nodiscard]] bool isChosen() const { return overlay->opacity() > 0; }
    };

    void CreateObjects();

    void onTouchBegan(Vec2 touch) override;
    void turnTo(int page);
    void open(const Category& category);
    void choose(std::size_t slot);

    Category stickers{1, "BV3_Sticker_{}.png"};
    Category grips{2, "BV3_Grip_{}.png"};
    std::vector<Sprite*> thumbnails;
    PageArrows arrows;

    const Category* currentCategory = &stickers;
    int currentPage = 0;
    bool isLevelDone = false;
};

} // namespace pavilion
