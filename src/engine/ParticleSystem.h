#pragma once

#include "engine/Node.h"
#include "engine/ParticleRecipe.h"
#include "engine/Random.h"

namespace engine {

/// An emitter, running from the moment it is made. Particles stay where they were born when it moves on.
class ParticleSystem final : public Node {
public:
    static constexpr float endless = -1;

    explicit ParticleSystem(const std::string& file);

    /// How long it emits, in seconds.
    void setDuration(float seconds) { recipe_.duration = seconds; }
    /// Emits no more; the particles in the air play out.
    void stop() { emitting_ = false; }
    /// Clears the air and emits anew.
    void restart();

    [[nodiscard]] bool isEmitting() const { return emitting_; }

private:
    struct Mote {
        Vec2 birthplace; ///< In the parent's space.
        Vec2 offset;
        Vec2 velocity;
        float age;
        float life;
        float size; ///< As a factor on the recipe's sizes.
        float rotation;
        float spin;
        std::size_t picture;
        Color color;
    };

    void update(float seconds) override;
    void paint(DrawList& list, const Transform& transform) const override;
    void emit();
    [[nodiscard]] Color tintOf(const Mote& mote) const;

    ParticleRecipe recipe_;
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<Mote> particles_;
    Random random_; ///< Its own, so that a change to a burst never changes the game's luck.
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

} // namespace engine
