#pragma once

#include "levels/common/PageArrows.h"

#include <span>

namespace pavilion {

/// The column from which a drink's fruit, straw, cream or cup is chosen: two pages of up to five thumbnails.
class ThumbPanel final : public Layer {
public:
    /// Thumbnails are numbered from 1.
    using OnChosen = std::function<void(Sprite& thumb, int number)>;

    ThumbPanel(const std::vector<std::string>& pictures, std::span<const Vec2> spots, OnChosen onChosen);

    /// A tick that sends the panel away.
    void addDoneButton(std::function<void()> whenDone);
    void slideInAfter(float wait);
    void slideOutAfter(float wait);
    /// Turns to the first page of other pictures, no more of them than it began with.
    void offer(const std::vector<std::string>& pictures);
    /// A touch in the parent's space.
    void tap(Vec2 touch);

    [[nodiscard]] const std::vector<Sprite*>& thumbs() const { return panelThumbs; }

private:
    void upDownClick();
    [[nodiscard]] bool isOnPage(std::size_t thumb) const;

    Sprite* const panelSprite;
    Sprite* doneButton = nullptr;
    PageArrows arrows;
    std::vector<Sprite*> panelThumbs;
    std::span<const Vec2> thumbHome;
    std::size_t offered;
    int panelPage = 0;
    OnChosen onChosen;
    std::function<void()> onDone;
};

} // namespace pavilion
