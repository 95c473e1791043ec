#pragma once

#include "engine/DrawList.h"
#include "engine/Node.h"

namespace engine {

/// A picture. Its size is the picture's, and its children stand from its bottom left corner.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& picture) { setPicture(picture); }

    [[nodiscard]] const std::string& picture() const { return picture_; }
    void setPicture(const std::string& picture);
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

protected:
    void dress(Vec2 position, const Look& look) override;
    void paint(DrawList& list, const Transform& transform) const override;
    virtual void paintPicture(DrawList& list, const Brush& brush, const Transform& transform) const;

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
    BlendFunc blend_;
    bool flipX_ = false;
};

} // namespace engine
