#pragma once

#include "levels/common/PageArrows.h"
#include "shell/GameLayer.h"

#include <set>
#include <span>

namespace pavilion {

/// A column of icons on two pages. A tapped category flies aside, and its items take the column until it is tapped
/// again. Categories and items are numbered from 1, like their pictures.
class CategoryPanel final : public GameLayer {
public:
    struct Piece {
        const char* picture;
        Vec2 spot;
    };

    struct Design {
        Piece board;
        Piece upArrow;
        Piece downArrow;
        int dimmed;      ///< The opacity of an arrow that leads nowhere…
        int firstDimmed; ///< …and of the up arrow until the first tap.
        int categoryCount;
        const char* categoryPictures; ///< A pattern for the category's number.
        const char* itemPictures;     ///< A pattern for the category's number and the item's.
        const char* shownPictures;    ///< The same for what an item puts in the scene.
        std::span<const Vec2> slots;  ///< One for each item; the first five are the first page.
        Vec2 openSpot;                ///< Where the open category's icon waits.
    };

    explicit CategoryPanel(const Design& design);

    // The scene passes its touches on. Each of these says whether, or what, the touch hit.

    bool tapArrow(Vec2 touch);
    bool tapCategory(Vec2 touch);
    std::optional<int> tapItem(Vec2 touch);

    [[nodiscard]] bool isOpen() const { return panelOpen; }
    /// The category tapped last.
    [[nodiscard]] int category() const { return static_cast<int>(selectedCategory) + 1; }
    [[nodiscard]] bool hasChosenFromAll() const { return categoryUsed.size() == categoryIcons.size(); }

private:
    void openCategory();
    void closeCategory();
    void spinOtherIcons(float seconds, float scale);
    /// Of every category, or of the one given.
    [[nodiscard]] std::vector<std::string> pictures(const char* pattern, std::optional<int> category = {}) const;

    Design design;
    PageArrows arrows;
    std::vector<Sprite*> categoryIcons;
    std::vector<Sprite*> itemSlots;
    int catPage = 0; ///< The page of categories, kept while the tray is open.
    bool panelOpen = false;
    std::size_t selectedCategory = 0;
    std::set<std::size_t> categoryUsed;
};

} // namespace pavilion
