#include "engine/RenderTexture.h"

#include "engine/Director.h"

namespace engine {

RenderTexture::Pen::~Pen() { director().painter().draw(&canvas_, list_); }

RenderTexture::RenderTexture(Size size) : canvas_(director().painter().makeCanvas(size)) { setSize(size); }

RenderTexture::Pen RenderTexture::open() {
    blank_ = false;
    return Pen(*canvas_);
}

void RenderTexture::clear(Color color) {
    blank_ = color == Color{};
    director().painter().clear(canvas_.get(), color);
}

void RenderTexture::paint(DrawList& list, const Transform& transform) const {
    if (!blank_) {
        list.addRect({canvas_, faded(opacity())}, {0, 0, size().width, size().height}, transform);
    }
}

} // namespace engine
