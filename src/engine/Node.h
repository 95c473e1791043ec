#pragma once

#include "engine/Timeline.h"

#include <limits>

namespace engine {

class DrawList;
class Layer;
class ParticleSystem;
class Sprite;

/// How a node starts out, for the `add…` functions: `addSprite("up.png", {73, 777}, {.z = 2, .opacity = 150})`.
struct Look {
    int z = 0;
    Scale scale = 1;
    float rotation = 0;
    int opacity = 255;
    bool visible = true;
    bool flipX = false;
    Vec2 anchor{0.5f, 0.5f};
};

/// A place in the scene graph. A parent owns its children, so scenes keep plain pointers to theirs.
class Node {
public:
    static constexpr std::uint64_t endlessly = std::numeric_limits<std::uint64_t>::max();

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    // Where it stands and how it looks.

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    [[nodiscard]] Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    /// In degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// From 0 to 255; not handed down to children.
    [[nodiscard]] int opacity() const { return opacity_; }
    void setOpacity(int opacity);
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// What the node turns and scales about, as a share of its size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Children are drawn by z-order, then in the order added; below 0 they go under their parent.
    [[nodiscard]] int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    [[nodiscard]] int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    [[nodiscard]] Size size() const { return size_; }

    // Hit tests, all in the parent's space, whether the node is visible or not. At scale 0 it is never hit.

    [[nodiscard]] Rect box() const;
    [[nodiscard]] bool contains(Vec2 point) const { return box().contains(point); }
    [[nodiscard]] bool meets(const Rect& rect) const { return box().meets(rect); }
    [[nodiscard]] bool meets(const Node& sibling) const { return meets(sibling.box()); }
    /// A point of the canvas in the space of this node's children; at scale 0, a point that hits nothing.
    [[nodiscard]] Vec2 toLocal(Vec2 onCanvas) const;
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toCanvas() const;

    // Children.

    template <std::derived_from<Node> Child> Child* add(std::unique_ptr<Child> child, int z = 0) {
        Child* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    template <std::derived_from<Node> Child> Child* add(std::unique_ptr<Child> child, Vec2 position, const Look& look) {
        static_cast<Node&>(*child).dress(position, look);
        return add(std::move(child), look.z);
    }
    Sprite* addSprite(const std::string& picture, Vec2 position, const Look& look = {});
    ParticleSystem* addParticles(const std::string& file, Vec2 position, const Look& look = {});
    Layer* addLayer(const Look& look = {});

    /// Ends the actions, timers and listeners of the node and its children. Safe inside any callback.
    void removeFromParent();
    [[nodiscard]] Node* parent() const { return parent_; }
    /// This node and all below it, back to front.
    [[nodiscard]] std::vector<Node*> inDrawingOrder();

    // Actions. Several may run at once: they step in the order started, so the later wins.

    void run(const Action& action) { timeline_.run(*this, action); }
    void stopActions() { timeline_.stopActions(); }
    [[nodiscard]] bool isBusy() const { return timeline_.hasActions(); }

    // Timers, keyed by method: asking for one that is pending changes nothing. A delay of 0 is the next frame.

    template <class Self> void scheduleOnce(void (Self::*method)(), float delay) {
        scheduleRepeating(method, delay, 0, 1);
    }
    template <class Self>
    void scheduleRepeating(void (Self::*method)(), float firstDelay, float interval, std::uint64_t runs = endlessly) {
        if (!timeline_.isPending(method)) {
            Self& self = dynamic_cast<Self&>(*this);
            timeline_.schedule({method, [&self, method] { (self.*method)(); }, firstDelay, interval, runs});
        }
    }
    /// Has `update` called every frame, or no longer.
    void setUpdating(bool updating) { updating_ = updating; }
    /// Drops every timer and the per-frame update.
    void unscheduleAll();

    /// Draws the node and its children as they stand in a parent that `outer` maps onto the canvas.
    void draw(DrawList& list, const Transform& outer) const;

protected:
    void setSize(Size size) { size_ = size; }
    virtual void dress(Vec2 position, const Look& look);
    virtual void update(float /*seconds*/) {}
    virtual void paint(DrawList& /*list*/, const Transform& /*transform*/) const {}
    /// The point of the parent that the anchor stands on.
    [[nodiscard]] virtual Vec2 anchorPosition() const { return position_; }
    [[nodiscard]] Vec2 anchorOffset() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void retire();

private:
    friend class Scene;

    void adopt(std::unique_ptr<Node> child, int z);
    void sortChildren();
    void collect(std::vector<Node*>& nodes);
    template <class Self, class Child> void visitInOrder(Self visitSelf, Child visitChild) const;

    Vec2 position_;
    Scale scale_ = 1;
    float rotation_ = 0;
    int opacity_ = 255;
    bool visible_ = true;
    bool updating_ = false;
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    int zOrder_ = 0;
    int tag_ = 0;

    Node* parent_ = nullptr;
    int arrival_ = 0;
    int childrenAdded_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    Timeline timeline_;
};

} // namespace engine
