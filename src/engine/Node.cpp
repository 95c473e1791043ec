/*
 * Keeps a tree of nodes: places, orders, draws and removes them. Children stay sorted by z-order
 * and then by arrival, which the binary searches in adopt and visitInOrder rely on. toCanvas
 * climbs through the parents to build its map, while draw hands the product down.
 */
#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <utility>

namespace engine {

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

void Node::setZOrder(int z) {
    zOrder_ = z;
    if (parent_) {
        parent_->sortChildren();
    }
}

void Node::dress(Vec2 position, const Look& look) {
    position_ = position;
    scale_ = look.scale;
    rotation_ = look.rotation;
    setOpacity(look.opacity);
    visible_ = look.visible;
    anchor_ = look.anchor;
}

Transform Node::toParent() const { return Transform::placing(anchorOffset(), anchorPosition(), scale_, rotation_); }

Transform Node::toCanvas() const { return parent_ ? parent_->toCanvas() * toParent() : toParent(); }

Rect Node::box() const {
    // With a scale of 0 the box would shrink to a line or a point, which could still be hit
    // because edges count as inside.
    return scale_.x == 0 || scale_.y == 0 ? Rect::nowhere() : toParent().around({0, 0, size_.width, size_.height});
}

Vec2 Node::toLocal(Vec2 onCanvas) const {
    constexpr Vec2 beyondEverything{-1e30f, -1e30f};
    return toCanvas().undo(onCanvas).value_or(beyondEverything);
}

Sprite* Node::addSprite(const std::string& picture, Vec2 position, const Look& look) {
    return add(std::make_unique<Sprite>(picture), position, look);
}

ParticleSystem* Node::addParticles(const std::string& file, Vec2 position, const Look& look) {
    return add(std::make_unique<ParticleSystem>(file), position, look);
}

Layer* Node::addLayer(const Look& look) { return add(std::make_unique<Layer>(), {}, look); }

void Node::adopt(std::unique_ptr<Node> child, int z) {
    if (!child) {
        return;
    }
    child->parent_ = this;
    child->zOrder_ = z;
    child->arrival_ = childrenAdded_++;
    // upper_bound places the child behind siblings of the same z: a new 0 among 0, 0, 1 goes in at
    // index 2.
    const auto behind = std::ranges::upper_bound(children_, z, {}, &Node::zOrder_);
    children_.insert(behind, std::move(child));
}

void Node::sortChildren() {
    // The sort is not stable, so the arrival number has to settle ties.
    std::ranges::sort(children_, {}, [](const auto& child) { return std::pair(child->zOrder_, child->arrival_); });
}

void Node::removeFromParent() {
    if (!parent_) {
        return;
    }
    for (Node* node : inDrawingOrder()) {
        node->retire();
    }
    // Clearing parent_ makes a second call return early.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership moves to the director before the slot is erased; erasing first would destroy this
    // node inside its own method.
    director().destroyAfterFrame(std::move(*self));
    siblings.erase(self);
}

void Node::retire() {
    stopActions();
    unscheduleAll();
}

void Node::unscheduleAll() {
    timeline_.dropTimers();
    updating_ = false;
}

template <class Self, class Child> void Node::visitInOrder(Self visitSelf, Child visitChild) const {
    // The children are split at the first z of 0 or more: with -2, -1, 0, 3 two go under the node
    // and two over it.
    const auto firstAbove = std::ranges::lower_bound(children_, 0, {}, &Node::zOrder_);
    std::for_each(children_.begin(), firstAbove, visitChild);
    visitSelf();
    std::for_each(firstAbove, children_.end(), visitChild);
}

std::vector<Node*> Node::inDrawingOrder() {
    std::vector<Node*> nodes;
    collect(nodes);
    return nodes;
}

void Node::collect(std::vector<Node*>& nodes) {
    visitInOrder([&] { nodes.push_back(this); }, [&](const auto& child) { child->collect(nodes); });
}

void Node::draw(DrawList& list, const Transform& outer) const {
    // Hiding a node or scaling it to 0 hides its children too, whereas an opacity of 0 skips just
    // its own paint.
    if (!visible_ || scale_.x == 0 || scale_.y == 0) {
        return;
    }
    const Transform transform = outer * toParent();
    visitInOrder(
        [&] {
            if (opacity_ > 0) {
                paint(list, transform);
            }
        },
        [&](const auto& child) { child->draw(list, transform); });
}

} // namespace engine
