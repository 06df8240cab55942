#pragma once

#include <random>

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Node.h"

namespace vx {

/// Emits the particles that a ".plist" file describes, from its position, while it is on stage.
class ParticleSystem : public Node {
public:
    explicit ParticleSystem(ParticleEffect effect) : effect(std::move(effect)) {}
    /// Null when the file or its picture is missing.
    static ParticleSystem* create(const std::string& file);

    /// Whether it removes itself once it has stopped and its last particle has died.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished = remove; }
    /// Emits no more; the living particles live on.
    void stop() { phase = Phase::Stopped; }
    /// Starts again from nothing.
    void restart();
    std::size_t getParticleCount() const { return particles.size(); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld, float alpha) override;

private:
    /// The burst waits for the first step, by when the system has been put in its place.
    enum class Phase { Waiting, Emitting, Stopped };

    struct Particle {
        Vec2 birthplace;  ///< Where the system was, in the world.
        Vec2 start;
        Vec2 velocity;
        float life;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Color color;
        float age = 0;
    };

    void begin();
    void emitAtRate(float seconds);
    void emit(int count);
    float pick(ParticleEffect::Range range);

    ParticleEffect effect;
    std::vector<Particle> particles;
    std::minstd_rand generator;  ///< Its own, so that effects never disturb the game's dice.
    Phase phase = Phase::Waiting;
    double elapsed = 0;
    long bornAtRate = 0;
    bool removeWhenFinished = false;
};

}  // namespace vx
