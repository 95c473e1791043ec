/*
 * Simulates particles and draws them. The constructor loads the recipe and its textures and ends
 * in restart, which turns updating on. From then on update moves and ages the motes, turns the
 * whole part of owed_ into new ones through emit, and switches itself off once emission is over
 * and the air is empty. If the recipe cannot be read, the constructor leaves the system without
 * textures, so it has nothing to emit.
 */
#include "engine/ParticleSystem.h"

#include "engine/Director.h"
#include "engine/DrawList.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

constexpr float mostParticles = 1000;

} // namespace

ParticleSystem::ParticleSystem(const std::string& file)
    : random_(static_cast<std::uint32_t>(director().time() * 1000)) {
    const auto properties = director().files().readPropertyList(file);
    const auto recipe = properties ? ParticleRecipe::from(*properties) : std::nullopt;
    if (!recipe) {
        director().journal().recordMissing(file);
        return;
    }
    director().journal().record("particles", file);
    recipe_ = *recipe;
    for (const std::string& picture : recipe_.pictures) {
        if (auto texture = director().pictures().get(picture)) {
            // Pictures that fail to load are left out, so a mote's picture is an index into
            // textures_, not into the recipe's list.
            textures_.push_back(std::move(texture));
        }
    }
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = recipe_.burst;
    // Without a texture, emit would have nothing to pick from.
    emitting_ = !textures_.empty();
    setUpdating(true);
}

void ParticleSystem::update(float seconds) {
    // Exponential drag slows equally over one long step or two halves: a drag of 2 over 0.5
    // seconds leaves about 0.37 of the speed.
    const float slowing = std::exp(-recipe_.drag * seconds);
    for (Mote& mote : particles_) {
        mote.age += seconds;
        mote.velocity = (mote.velocity - Vec2{0, recipe_.gravity * seconds}) * slowing;
        mote.offset = mote.offset + mote.velocity * seconds;
        mote.rotation += mote.spin * seconds;
    }
    std::erase_if(particles_, [](const Mote& mote) { return mote.age >= mote.life; });

    if (emitting_) {
        // The fraction left in owed_ carries over: a rate of 30 at 60 frames a second adds 0.5, so
        // a mote comes every second frame. The cap is the room left; with 990 in the air, at most
        // 10 are owed and the excess is lost.
        owed_ = std::min(owed_ + recipe_.rate * seconds, mostParticles - static_cast<float>(particles_.size()));
        while (owed_ >= 1) {
            emit();
            owed_ -= 1;
        }
        elapsed_ += seconds;
        // Tested after emitting, so a duration of 0 still lets the burst out in the first update.
        // A negative one runs until stop.
        emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
    } else if (particles_.empty()) {
        // A finished burst stays in its scene, so it gives its memory back.
        particles_.shrink_to_fit();
        setUpdating(false);
    }
}

void ParticleSystem::emit() {
    const auto vary = [this](float middle, float variance) { return middle + random_.real(-variance, variance); };
    const auto anyOf = [this](const auto& list) {
        return static_cast<std::size_t>(random_.integer(0, static_cast<int>(list.size()) - 1));
    };
    const Vec2 direction = heading(vary(recipe_.direction, recipe_.directionVariance));
    // The floor on life keeps age / life from dividing by zero.
    particles_.push_back({
        .birthplace = position(),
        .offset = {vary(0, recipe_.spreadX), vary(0, recipe_.spreadY)},
        .velocity = direction * vary(recipe_.speed, recipe_.speedVariance),
        .age = 0,
        .life = std::max(vary(recipe_.life, recipe_.lifeVariance), 0.01f),
        .size = vary(1, recipe_.sizeVariance),
        .rotation = recipe_.spin == 0 ? 0 : vary(0, 180),
        .spin = vary(0, recipe_.spin),
        .picture = anyOf(textures_),
        .color = recipe_.colors[anyOf(recipe_.colors)],
    });
}

Color ParticleSystem::tintOf(const Mote& mote) const {
    const float lifeLeft = 1 - mote.age / mote.life;
    // With a fade of 0.3 and 0.15 of life left, this is 0.5. A fade of 0 does not divide, as
    // update has removed motes past their life.
    const float fading = lifeLeft < recipe_.fade ? lifeLeft / recipe_.fade : 1;
    const float alpha = std::clamp(recipe_.opacity * fading * static_cast<float>(opacity()) / 255, 0.0f, 1.0f);
    const auto dim = [alpha](std::uint8_t level) {
        return static_cast<std::uint8_t>(static_cast<float>(level) * alpha);
    };
    // The colour is premultiplied: at alpha 0.5 a red of 200 becomes 100, and the alpha byte 127.
    return {dim(mote.color.red), dim(mote.color.green), dim(mote.color.blue), dim(255)};
}

void ParticleSystem::paint(DrawList& list, const Transform& /*transform*/) const {
    // Starting from the parent keeps the particles in view while the emitter is parked far away.
    const Transform parentToCanvas = parent() ? parent()->toCanvas() : Transform{};
    for (std::size_t picture = 0; picture < textures_.size(); ++picture) {
        const auto [width, height] = textures_[picture]->size;
        for (const Mote& mote : particles_) {
            if (mote.picture != picture) {
                continue;
            }
            const float across = std::lerp(recipe_.startSize, recipe_.endSize, mote.age / mote.life) * mote.size;
            // Taking x first measures clockwise from up, as heading does: a velocity of (1, 0)
            // gives 90.
            const float ahead = std::atan2(mote.velocity.x, mote.velocity.y) * 180 / std::numbers::pi_v<float>;
            // Uses the emitter's present scale and rotation, so changing them also moves motes
            // already in flight, about their birthplaces.
            const Transform emitter = Transform::placing({}, mote.birthplace, scale(), rotation());
            // One factor serves both axes and keeps the proportions: a 64 by 32 picture at 16
            // across becomes 16 by 8.
            const Transform own = Transform::placing({width / 2, height / 2}, mote.offset, across / width,
                                                     recipe_.pointsAhead ? ahead : mote.rotation);
            list.addRect({textures_[picture], tintOf(mote)}, {0, 0, width, height}, parentToCanvas * emitter * own);
        }
    }
}

} // namespace engine
