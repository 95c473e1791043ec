#pragma once

#include "engine/Platform.h"

#include <span>

namespace engine {

enum class BlendFactor { zero, one, sourceAlpha, oneMinusSourceAlpha };

/// What is drawn times `source`, plus what was there times `destination`.
struct BlendFunc {
    BlendFactor source = BlendFactor::one;
    BlendFactor destination = BlendFactor::oneMinusSourceAlpha;

    friend constexpr bool operator==(BlendFunc, BlendFunc) = default;
};

struct Vertex {
    Vec2 position;
    Color color;
    Vec2 texel; ///< From (0, 0) at the texture's top left to (1, 1).
};

/// How a texture is put down.
struct Brush {
    std::shared_ptr<Texture> texture; ///< Null for plain colour.
    Color tint{255, 255, 255, 255};
    BlendFunc blend{};
};

/// White at the given opacity, as a tint that only fades.
constexpr Color faded(int opacity) {
    const auto level = static_cast<std::uint8_t>(opacity);
    return {level, level, level, level};
}

/// The triangles of one frame, back to front, without those that could not be seen.
class DrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;
        BlendFunc blend;
        std::vector<Vertex> triangles;
    };

    explicit DrawList(Size canvas) : canvas_{0, 0, canvas.width, canvas.height} {}

    /// `part` is in the texture's own units, y up.
    void addRect(const Brush& brush, Rect part, const Transform& transform);
    /// The triangles between the first of `corners` and each further pair.
    void addFan(const Brush& brush, std::span<const Vec2> corners, const Transform& transform);

    [[nodiscard]] Size canvas() const { return {canvas_.width, canvas_.height}; }
    [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }
    [[nodiscard]] int shapeCount() const { return shapeCount_; }

private:
    void append(const Brush& brush, std::span<const Vec2> corners, const Transform& transform);
    [[nodiscard]] bool coversCanvas(const Rect& part, const Transform& transform) const;

    Rect canvas_;
    std::vector<Batch> batches_;
    int shapeCount_ = 0;
};

} // namespace engine
