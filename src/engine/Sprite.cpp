/*
 * Draws a cached picture as a rectangle of its own size, leaving the shape to an override of
 * `paintPicture`.
 */
#include "engine/Sprite.h"

#include "engine/Director.h"

namespace engine {

void Sprite::setPicture(const std::string& picture) {
    picture_ = picture;
    texture_ = director().pictures().get(picture);
    // A picture that cannot be loaded leaves an empty box, and `paint` then draws nothing.
    setSize(texture_ ? texture_->size : Size{});
}

void Sprite::dress(Vec2 position, const Look& look) {
    Node::dress(position, look);
    flipX_ = look.flipX;
}

void Sprite::paint(DrawList& list, const Transform& transform) const {
    if (texture_) {
        // Maps x to width - x, so in a picture 100 wide, 30 lands on 70 and the box stays put.
        const Transform mirror{{-1, 0}, {0, 1}, {size().width, 0}};
        paintPicture(list, {texture_, faded(opacity()), blend_}, flipX_ ? transform * mirror : transform);
    }
}

void Sprite::paintPicture(DrawList& list, const Brush& brush, const Transform& transform) const {
    list.addRect(brush, {0, 0, size().width, size().height}, transform);
}

} // namespace engine
