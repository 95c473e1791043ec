#include "shell/widgets/ViewScale.h"

#include "engine/PreferenceStore.h"

namespace pavilion {

ViewScale::ViewScale() {
    listen();
    setUpdating(true);
    TouchOn();
}

void ViewScale::scaleViewY(Node& scene) {
    scaleView(scene);
    squeezeTo(1);
}

void ViewScale::update(float /*seconds*/) {
    if (!squeezeTarget) {
        return;
    }
    const PreferenceStore& store = preferenceStore();
    const float rate = store.getBool(preference::viewScale) ? store.getFloat(preference::scaleRate) : 0;
    // A host that has not yet said how much room it needs must not make the scene vanish.
    if (rate > 0 && std::isfinite(rate)) {
        squeezeTarget->setAnchor({0.5f, store.getBool(preference::bannerPosTop) ? 0.0f : 1.0f});
        squeezeTo(rate);
    } else {
        squeezeTo(1);
    }
}

void ViewScale::squeezeTo(float share) { squeezeTarget->setScale({squeezeTarget->scale().x, share}); }

} // namespace pavilion
