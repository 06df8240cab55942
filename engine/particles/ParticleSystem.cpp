/*
 * Runs an effect from the ages of its particles: `update` ages them, drops the dead and emits new
 * ones, while `draw` works out place, turn, size and opacity afresh from each age. The first
 * update after a start goes through `begin`, which seeds the generator and emits the burst.
 * Emission then follows the rate until the duration ends or `stop` is called.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/assets/Field.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace vx {

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return readAsset(file, [&] { return make<ParticleSystem>(ParticleEffect(file)); });
}

void ParticleSystem::restart() {
    particles.clear();
    phase = Phase::Waiting;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Ageing comes before the births below, so a new particle is first drawn at age 0.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles,
                  [](const Particle& particle) { return particle.age >= particle.life; });
    if (phase == Phase::Waiting) begin();
    if (phase == Phase::Emitting) emitAtRate(seconds);
    if (phase == Phase::Stopped && particles.empty() && removeWhenFinished) removeFromParent();
}

void ParticleSystem::begin() {
    // From the time and the place: no two look alike, and a run that is repeated looks the same.
    const Vec2 place = getWorldPosition();
    std::seed_seq seed{std::lround(Engine::get().getTime() / STEP_SECONDS), std::lround(place.x),
                       std::lround(place.y)};
    generator.seed(seed);
    elapsed = 0;
    bornAtRate = 0;
    phase = effect.rate > 0 ? Phase::Emitting : Phase::Stopped;
    emit(effect.burst);
}

void ParticleSystem::emitAtRate(float seconds) {
    elapsed += seconds;
    if (effect.duration >= 0 && elapsed + TIME_TOLERANCE >= effect.duration) {
        elapsed = effect.duration;
        // This step's last births still follow below, counted up to the duration and no further.
        stop();
    }
    // `due` is the total since the start, so fractions carry over. At 25 a second and steps of 0.1
    // s the totals 2, 5 and 7 give 2, 3 and 2 births. The tolerance keeps a sum that rounding left
    // just short from delaying one.
    const auto due = static_cast<long>((elapsed + TIME_TOLERANCE) * effect.rate);
    emit(static_cast<int>(due - std::exchange(bornAtRate, due)));
}

void ParticleSystem::emit(int count) {
    const Vec2 birthplace = toWorld({});
    for (int i = 0; i < count; ++i) {
        // 0 degrees points along +y and 90 along +x, hence the sine for x.
        const float direction = toRadians(pick(effect.direction));
        const float size = pick(effect.startSize);
        // Braced initialisers are evaluated in order, so one seed gives the same particles; moving
        // a field changes which numbers it draws. The life has a floor because a file may give 0
        // as its least, and `draw` divides by it.
        particles.push_back({
            .birthplace = birthplace,
            .start = effect.area.at({pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})}),
            .velocity = Vec2{std::sin(direction), std::cos(direction)} * pick(effect.speed),
            .life = std::max(pick(effect.life), static_cast<float>(TIME_TOLERANCE)),
            .startSize = size,
            .endSize = effect.endSize ? pick(*effect.endSize) : size,
            .rotation = pick(effect.rotation),
            .spin = pick(effect.spin),
            .color = effect.colors[generator() % effect.colors.size()],
        });
    }
}

float ParticleSystem::pick(ParticleEffect::Range range) {
    const float share = static_cast<float>(generator()) / static_cast<float>(generator.max());
    return std::lerp(range.least, range.most, share);
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld, float alpha) {
    if (!renderer.isRasterising()) return;
    const Size picture = effect.texture->getSize();
    const Quad quad{.place = {-picture.center(), picture}};
    for (const Particle& particle : particles) {
        const float age = particle.age;
        const float progress = age / particle.life;
        const float scale =
            std::lerp(particle.startSize, particle.endSize, progress) / picture.width;
        // Start plus velocity times age plus half of gravity times age squared. On one axis,
        // velocity 10, gravity -4 and age 2 give (10 - 4) * 2 = 12.
        const Vec2 place = particle.start + (particle.velocity + effect.gravity * (age / 2)) * age;
        const Affine toSystem =
            Affine::from(place, particle.rotation + particle.spin * age, {scale, scale});
        // With a trail the particle stays by its birthplace when the system moves on, yet still
        // turns and scales with it.
        const Affine system{toWorld.xAxis, toWorld.yAxis,
                            effect.trail ? particle.birthplace : toWorld.origin};
        const float left = 1 - progress;
        // With a fade of 0.5, a particle at three quarters of its life has 0.25 left and half its
        // opacity. A fade of 0 never divides, since `update` has removed those with nothing left.
        const float opacity = left < effect.fade ? left / effect.fade : 1;
        renderer.draw(*effect.texture, system * toSystem, quad,
                      {particle.color, alpha * opacity, effect.additive});
    }
}

}  // namespace vx
