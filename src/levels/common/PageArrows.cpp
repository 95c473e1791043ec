#include "levels/common/PageArrows.h"

#include "shell/Idioms.h"

namespace pavilion {

int PageArrows::stepAt(Vec2 touch) const {
    if (isReadyAt(*forward, touch)) {
        return +1;
    }
    return isReadyAt(*back, touch) ? -1 : 0;
}

void PageArrows::showPage(int page, int pageCount) const {
    back->setOpacity(page > 0 ? opacityReady : dimmed);
    forward->setOpacity(page < pageCount - 1 ? opacityReady : dimmed);
}

} // namespace pavilion
