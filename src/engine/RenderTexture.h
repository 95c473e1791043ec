#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

/// A picture that nodes can be drawn into, transparent at first.
class RenderTexture final : public Node {
public:
    /// The texture, open for drawing. All that was drawn lands in one go when the pen is let go.
    class Pen {
    public:
        explicit Pen(Texture& canvas) : canvas_(canvas), list_(canvas.size) {}
        Pen(const Pen&) = delete;
        Pen& operator=(const Pen&) = delete;
        ~Pen();

        /// Draws the node as it is now, with the texture's bottom left corner as its parent's origin.
        void draw(const Node& node) { node.draw(list_, {}); }

    private:
        Texture& canvas_;
        DrawList list_;
    };

    explicit RenderTexture(Size size);

    [[nodiscard]] Pen open();
    void clear(Color color = {});

private:
    void paint(DrawList& list, const Transform& transform) const override;
    /// Made when first drawn into: a canvas the screen's size takes milliseconds to make, which would all fall in
    /// the frame that lays the scene out.
    Texture& canvas();

    std::shared_ptr<Texture> canvas_;
    bool blank_ = true;
};

} // namespace engine
