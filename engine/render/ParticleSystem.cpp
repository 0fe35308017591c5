/*
 * Ages, moves and emits particles and draws each as a quad. A step in simulate() moves the live
 * particles, drops the expired ones and only then emits, so a new particle stays at the emitter
 * until the next step.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::play() {
    // Calling this while particles are still alive resumes emission without rewinding the random
    // sequence or the owed fraction.
    if (!playing_ && particles_.empty()) {
        random_ = Random(seed);
        emitDebt_ = 0;
    }
    playing_ = true;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() {
    particles_.clear();
    emitDebt_ = 0;
}

void ParticleSystem::start() {
    if (playOnAwake) play();
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

void ParticleSystem::emit() {
    const float angle = random_.range(0.0f, 6.2831853f);
    Particle p;
    p.position = transform().position();
    p.velocity = Vec3{std::cos(angle), std::sin(angle), 0} * startSpeed;
    particles_.push_back(p);
}

void ParticleSystem::simulate(float seconds) {
    // The negated test refuses NaN as well as zero and negative steps.
    if (!(seconds > 0)) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
    if (!playing_ || !(emissionRate > 0)) return;
    // Fractions carry over: at 10 a second, a 0.25 s step owes 2.5, emits two and keeps 0.5, so
    // the next emits three.
    emitDebt_ += emissionRate * seconds;
    while (emitDebt_ >= 1.0f) {
        emitDebt_ -= 1.0f;
        // The debt is paid even at the cap, so no burst of overdue particles follows when room
        // appears.
        if (static_cast<int>(particles_.size()) < maxParticles) emit();
    }
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), {}};
    std::vector<Vec3> points;
    points.reserve(particles_.size());
    for (const Particle& p : particles_) points.push_back(p.position);
    Bounds b = Bounds::around(points);
    b.extents += Vec3{startSize * 0.5f, startSize * 0.5f, 0};
    return b;
}

void ParticleSystem::collect(DrawList& list) {
    if (particles_.empty() || !(startSize > 0)) return;
    list.beginItem(nullptr, startColor * materialColor());
    const float h = startSize * 0.5f;
    for (const Particle& p : particles_) {
        const Vec3 c = p.position;
        list.addQuad({c + Vec3{-h, -h, 0}, {}}, {c + Vec3{h, -h, 0}, {}}, {c + Vec3{h, h, 0}, {}},
                     {c + Vec3{-h, h, 0}, {}});
    }
}

} // namespace engine
