#include "levels/common/RubDown.h"

namespace pavilion {

bool rubDown(Node& blemish, int step, int threshold) {
    // With step 50 and threshold 100, opacity 255 goes to 205, 155, 105 and 55; the fifth rub
    // wipes it.
    if (blemish.opacity() > threshold) {
        blemish.setOpacity(blemish.opacity() - step);
        return false;
    }
    wipeAway(blemish);
    return true;
}

void wipeAway(Node& blemish) {
    blemish.setOpacity(0);
    blemish.setScale(0);
}

} // namespace pavilion
