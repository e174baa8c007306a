#pragma once

#include "engine/graph/Node.h"
#include "engine/nodes/ParticleSettings.h"

#include <random>

namespace wuxia {

/// Emits particles from its position while it is on stage. They stay where they were born when it or an ancestor moves.
class ParticleSystem : public Node {
public:
    /// From a particle property list.
    explicit ParticleSystem(std::string_view file) : ParticleSystem(ParticleSettings::load(file)) {}
    explicit ParticleSystem(ParticleSettings settings);

    /// Seconds of emitting, or ParticleSettings::kEndless.
    void setDuration(float seconds) { m_settings.duration = seconds; }
    /// Has the node remove itself once it has stopped and its last particle is gone.
    void setRemovesWhenFinished(bool removes) { m_removesWhenFinished = removes; }

    /// Emits no more; the living particles play out.
    void stop() { m_emitting = false; }
    bool isEmitting() const { return m_emitting; }

    void update(float dt) override;
    std::string_view shownPicture() const override { return m_settings.picture.name(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// A value that runs evenly over a particle's life.
    struct Ramp {
        float from = 0;
        float to = 0;

        float at(float progress) const { return from + (to - from) * progress; }
    };

    struct Particle {
        Point birthplace; ///< The emitter's world position then.
        Point position;
        Point velocity;
        float age = 0;
        float life = 0;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        Ramp size, spin, radius, angle;
        std::array<Ramp, 4> color;
    };

    float pick(ParticleSettings::Spread spread);
    void emit(float dt);
    Particle makeParticle(Point birthplace);
    void move(Particle& particle, float dt) const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    /// Its own, so that looks never disturb the game's random numbers.
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removesWhenFinished = false;
};

} // namespace wuxia
