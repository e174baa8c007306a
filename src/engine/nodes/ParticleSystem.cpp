/*
 * Simulates particles and draws each as a turned, scaled and tinted quad. An update first moves
 * and removes the old particles, then emits new ones into the room that is left. A particle keeps
 * its birthplace in world space and its offset from there apart, and draw joins the two.
 */
#include "engine/nodes/ParticleSystem.h"

#include "engine/nodes/NodePaint.h"

namespace wuxia {
namespace {

// Keeps the emission rate and the progress, which both divide by a life, finite.
constexpr float kShortestLife = 0.001f;

Point direction(float degrees)
{
    const float angle = radians(degrees);
    return {std::cos(angle), std::sin(angle)};
}

std::uint8_t dimmed(std::uint8_t channel, float share)
{
    return static_cast<std::uint8_t>(channel * std::clamp(share, 0.f, 1.f));
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : m_settings(std::move(settings))
{
    m_particles.reserve(m_settings.maxParticles);
    scheduleUpdate();
}

void ParticleSystem::update(float dt)
{
    for (Particle& particle : m_particles)
        move(particle, dt);
    // Survivors have age below life, so their progress in draw stays below 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // An emitter that stops within emit is removed in a later update at the earliest. Removal is
    // the last step, so nothing here uses the node after it.
    if (m_emitting)
        emit(dt);
    else if (m_removesWhenFinished && m_particles.empty())
        removeFromParent();
}

void ParticleSystem::emit(float dt)
{
    // At this rate the system is full just as its first particles die.
    const float capacity = m_settings.maxParticles;
    // With 100 particles and a mean life of 2 seconds, 0.1 seconds owe 5. The fraction left after
    // the loop carries over to the next update.
    m_owed += dt * capacity / std::max(m_settings.life.mean, kShortestLife);
    // Limits the debt to the free places, so the count never passes maxParticles and a full system
    // saves up no burst.
    m_owed = std::min(m_owed, capacity - m_particles.size());
    const Point birthplace = toWorld({});
    for (; m_owed >= 1; --m_owed)
        m_particles.push_back(makeParticle(birthplace));

    m_elapsed += dt;
    // A negative duration never ends.
    if (m_settings.duration >= 0 && m_elapsed > m_settings.duration)
        stop();
}

float ParticleSystem::pick(ParticleSettings::Spread spread)
{
    return spread.mean + spread.variance * std::uniform_real_distribution(-1.f, 1.f)(m_random);
}

ParticleSystem::Particle ParticleSystem::makeParticle(Point birthplace)
{
    const ParticleSettings& settings = m_settings;
    const auto extent = [this](ParticleSettings::Spread start, ParticleSettings::Spread end) {
        const float from = std::max(0.f, pick(start));
        // The unchanged end copies the value already picked, since a second pick could differ from
        // it.
        return Ramp{from, end.mean == ParticleSettings::kUnchanged ? from : std::max(0.f, pick(end))};
    };

    const float angle = pick(settings.angle);
    const float life = std::max(pick(settings.life), kShortestLife);
    Particle particle{
        .birthplace = birthplace,
        .position = {pick(settings.x), pick(settings.y)},
        .velocity = direction(angle) * pick(settings.speed),
        .life = life,
        .radialAcceleration = pick(settings.radialAcceleration),
        .tangentialAcceleration = pick(settings.tangentialAcceleration),
        .size = extent(settings.startSize, settings.endSize),
        .spin = {pick(settings.startSpin), pick(settings.endSpin)},
        .radius = extent(settings.startRadius, settings.endRadius),
        .angle = {angle, angle + pick(settings.degreesPerSecond) * life},
    };
    for (std::size_t i = 0; i < particle.color.size(); ++i)
        particle.color[i] = {pick(settings.startColor[i]), pick(settings.endColor[i])};
    // A step of no time puts a circling particle on its start radius; a flying one keeps its
    // place.
    move(particle, 0);
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const
{
    particle.age += dt;
    if (m_settings.circles) {
        const float progress = particle.age / particle.life;
        // Follows from the age alone, so velocity and the accelerations play no part when
        // circling.
        particle.position = -direction(particle.angle.at(progress)) * particle.radius.at(progress);
        return;
    }
    const float reach = particle.position.length();
    // Right at the birthplace there is no outward direction; zero avoids a division by zero and
    // drops both the radial and the tangential pull.
    const Point outward = reach > 0 ? particle.position / reach : Point{};
    const Point sideways{-outward.y, outward.x};
    const Point acceleration =
        m_settings.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration;
    particle.velocity += acceleration * dt;
    particle.position += particle.velocity * dt;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld)
{
    const Picture& picture = m_settings.picture;
    if (!picture || !renderer.isRasterising())
        return;

    const Paint tint = paintOf(*this, picture->texture.get());
    // One unit wide and centred on the origin, so that scaling by the particle's size and turning
    // happen about its middle.
    const Quad unitQuad = picture->quad({{}, picture.size()}, {-0.5, -0.5, 1, 1});
    const Affine toLocal = toWorld.inverse();
    Paint paint = tint;
    paint.blend = m_settings.blend;
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const auto& [red, green, blue, alpha] = particle.color;
        paint.color = {dimmed(tint.color.r, red.at(progress)), dimmed(tint.color.g, green.at(progress)),
                       dimmed(tint.color.b, blue.at(progress))};
        paint.opacity = dimmed(tint.opacity, alpha.at(progress));

        // toLocal cancels toWorld for the birthplace, which therefore stays put when the node
        // moves; the offset still follows the node's present rotation and scale.
        const Point at = particle.position + toLocal * particle.birthplace;
        // The cosine and sine, already scaled by the size, form the matrix below. The minus sign
        // makes positive spin turn clockwise.
        const Point axis = direction(-particle.spin.at(progress)) * particle.size.at(progress);
        renderer.drawQuad(paint, toWorld * Affine{axis.x, axis.y, -axis.y, axis.x, at.x, at.y}, unitQuad);
    }
}

} // namespace wuxia
