/*
 * Steps the nodes in passes over one list, taken before any callback can change the tree.
 */
#include "engine/Scene.h"

namespace engine {

void Scene::advance(double seconds) {
    const std::vector<Node*> nodes = inDrawingOrder();
    for (Node* node : nodes) {
        node->timeline_.beginFrame();
    }
    for (Node* node : nodes) {
        node->timeline_.stepActions(seconds);
    }
    for (Node* node : nodes) {
        if (node->updating_) {
            node->update(static_cast<float>(seconds));
        }
        // `left_` goes by reference, so a timer that leaves the scene also silences the timers
        // after it.
        node->timeline_.stepTimers(seconds, left_);
    }
}

} // namespace engine
