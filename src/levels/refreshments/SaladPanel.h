#pragma once

#include "levels/common/PageArrows.h"

#include <span>

namespace pavilion {

/// One of the salad's picking panels. It waits off the left edge, and takes taps only while it stands in place.
class SaladPanel final : public Layer {
public:
    struct Design {
        const char* thumbPictures;
        const char* usedPictures;
        std::size_t thumbsPerPage;
        std::span<const Vec2> thumbSpots;
        bool needsAPick = false; ///< The done button is not there until `offerDone`.
    };

    explicit SaladPanel(const Design& design);

    void open(float wait);
    void close();
    [[nodiscard]] bool isActive() const { return position().x == 0 && !isBusy(); }

    [[nodiscard]] const Sprite& thumb(std::size_t index) const { return *panelThumbs[index]; }
    [[nodiscard]] std::optional<std::size_t> thumbAt(Vec2 touch) const;
    /// What a thumbnail's thing looks like on the table.
    [[nodiscard]] std::string usedPicture(std::size_t index) const;

    /// Whether an arrow took the tap, and turned the page.
    bool tapArrows(Vec2 touch);
    /// Whether the done button took the tap.
    bool tapDone(Vec2 touch);
    void offerDone();
    /// Back to the first page, at once.
    void reset();

private:
    void showNextPrev();
    [[nodiscard]] bool isOnPage(std::size_t thumb) const;

    const Design& design;
    int panelPage = 0;
    PageArrows arrows{.dimmed = 100};
    Sprite* doneButton = nullptr;
    std::vector<Sprite*> panelThumbs;
};

} // namespace pavilion
