#pragma once
// A minimal particle emitter: while playing it emits `emissionRate`
// particles a second at the object's position, each flying in a random
// direction in the xy plane at startSpeed for `lifetime` seconds, drawn as a
// square of startSize world units in startColor. Particles live in world
// space. The same seed gives the same particles. It advances with the
// frame's scaled time, or by simulate().

#include "engine/render/Renderer.h"
#include "engine/util/Random.h"

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem : public Renderer {
public:
    bool playOnAwake = true; // starts playing before its first update
    float emissionRate = 10;
    float lifetime = 1;
    float startSize = 0.1f;
    Color startColor{};
    float startSpeed = 1;
    uint64_t seed = 1;
    int maxParticles = 1000;

    // Starts emitting; from a stopped, empty system the random sequence restarts from the seed.
    void play();
    // Stops emitting; live particles fly on until they expire.
    void stop();
    // Removes every particle.
    void clear();
    bool isPlaying() const { return playing_; }
    size_t particleCount() const { return particles_.size(); }
    void simulate(float seconds);

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
    };
    const std::vector<Particle>& particles() const { return particles_; }

    void start() override;
    void update() override;
    Bounds bounds() const override;
    void collect(DrawList& list) override;

private:
    void emit();

    std::vector<Particle> particles_;
    Random random_{1};
    float emitDebt_ = 0;
    bool playing_ = false;
};

} // namespace engine
