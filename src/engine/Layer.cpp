/*
 * Gives a layer the window's size and makes it deaf when it retires.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer::Layer() { setSize(director().windowSize()); }

void Layer::retire() {
    Node::retire();
    touches_ = Touches::ignored;
    hearsKeys_ = false;
}

} // namespace engine
