/*
 * Turns a touch into a page step, and dims the arrow at either end.
 */
#include "levels/common/PageArrows.h"

#include "shell/Idioms.h"

namespace pavilion {

int PageArrows::stepAt(Vec2 touch) const {
    if (isReadyAt(*nextArrow, touch)) {
        return +1;
    }
    return isReadyAt(*prevArrow, touch) ? -1 : 0;
}

void PageArrows::showPage(int page, int pageCount) const {
    prevArrow->setOpacity(page > 0 ? opacityReady : dimmed);
    // With 3 pages, page 2 dims it, as 2 < 2 fails.
    nextArrow->setOpacity(page < pageCount - 1 ? opacityReady : dimmed);
}

} // namespace pavilion
