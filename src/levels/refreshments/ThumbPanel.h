#pragma once

#include "levels/common/PageArrows.h"

namespace pavilion {

/// The column of thumbnails from which cups and cream patterns are chosen, five to a page. It waits off to the left.
class CupPanel final : public Layer {
public:
    explicit CupPanel(const std::vector<std::string>& pictures);

    void slideInAfter(float wait);
    /// Turns to the first page of other pictures, no more of them than it began with.
    void offer(const std::vector<std::string>& pictures);
    /// A touch in the parent's space. Done also sends the panel away.
    void tap(Vec2 touch);

    std::function<void()> onDone = [] {};
    /// Thumbnails are numbered from 1.
    std::function<void(int number)> onChosen;

private:
    void upDownClick();

    Sprite* const panelSprite = addSprite("Tea_panel.png", {67, 589});
    Sprite* const doneButton = addSprite("SaladView_Done.png", {131, 839});
    PageArrows arrows;
    std::vector<Sprite*> panelThumbs;
    std::size_t offered;
    int panelPage = 0;
};

} // namespace pavilion
