/*
 * Collects what a pen draws into a canvas made on first need, and paints that canvas as a single
 * rectangle, or nothing while `blank_` holds.
 */
#include "engine/RenderTexture.h"

#include "engine/Director.h"

namespace engine {

RenderTexture::Pen::~Pen() { director().painter().draw(&canvas_, list_); }

RenderTexture::RenderTexture(Size size) { setSize(size); }

Texture& RenderTexture::canvas() {
    if (!canvas_) {
        canvas_ = director().painter().makeCanvas(size());
    }
    return *canvas_;
}

RenderTexture::Pen RenderTexture::open() {
    blank_ = false;
    return Pen(canvas());
}

void RenderTexture::clear(Color color) {
    blank_ = color == Color{};
    // Clearing to transparent makes no canvas, but one that exists must still be wiped of its old
    // pixels.
    if (canvas_ || !blank_) { // a canvas is made transparent
        director().painter().clear(&canvas(), color);
    }
}

void RenderTexture::paint(DrawList& list, const Transform& transform) const {
    if (!blank_) {
        list.addRect({canvas_, faded(opacity())}, {0, 0, size().width, size().height}, transform);
    }
}

} // namespace engine
