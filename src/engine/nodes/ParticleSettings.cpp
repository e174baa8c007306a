/*
 * Reads a particle property list into a ParticleSettings value. Fields with a rule of their own
 * are set in one initialiser, and the plain mean and variance pairs follow from a table that ties
 * each field to its two keys.
 */
#include "engine/nodes/ParticleSettings.h"

#include "base/Strings.h"
#include "engine/assets/AssetLists.h"
#include "engine/assets/TextureCache.h"

namespace wuxia {
namespace {

// Upper bound on what a file may ask for; ParticleSystem reserves memory for this many at once.
constexpr int kMostParticles = 10'000;
/// GL_ONE as the destination factor.
constexpr int kAddingFactor = 1;
constexpr int kCirclingEmitter = 1;

// The member pointer lets one loop in load fill every field named in the table.
struct SpreadKeys {
    ParticleSettings::Spread ParticleSettings::*field;
    const char* mean;
    const char* variance;
};

// Circling particles travel from maxRadius to minRadius, so the larger key feeds the start. A mean
// of -1 for finishParticleSize or minRadius arrives as kUnchanged.
constexpr SpreadKeys kSpreads[] = {
    {&ParticleSettings::life, "particleLifespan", "particleLifespanVariance"},
    {&ParticleSettings::angle, "angle", "angleVariance"},
    {&ParticleSettings::startSize, "startParticleSize", "startParticleSizeVariance"},
    {&ParticleSettings::endSize, "finishParticleSize", "finishParticleSizeVariance"},
    {&ParticleSettings::startSpin, "rotationStart", "rotationStartVariance"},
    {&ParticleSettings::endSpin, "rotationEnd", "rotationEndVariance"},
    {&ParticleSettings::speed, "speed", "speedVariance"},
    {&ParticleSettings::radialAcceleration, "radialAcceleration", "radialAccelVariance"},
    {&ParticleSettings::tangentialAcceleration, "tangentialAcceleration", "tangentialAccelVariance"},
    {&ParticleSettings::startRadius, "maxRadius", "maxRadiusVariance"},
    {&ParticleSettings::endRadius, "minRadius", "minRadiusVariance"},
    {&ParticleSettings::degreesPerSecond, "rotatePerSecond", "rotatePerSecondVariance"},
};

/// From keys such as "startColorRed" and "startColorVarianceRed".
std::array<ParticleSettings::Spread, 4> readColor(const PlistValue& list, const std::string& prefix)
{
    const auto channel = [&](const char* name) {
        return ParticleSettings::Spread{list[prefix + name].asFloat(), list[prefix + "Variance" + name].asFloat()};
    };
    // ParticleSystem::draw unpacks the channels in this order.
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

} // namespace

ParticleSettings ParticleSettings::load(std::string_view file)
{
    const std::optional<PlistValue> read = readAssetList(file);
    // The defaults have maxParticles at 0, so an emitter made from them has no room for a
    // particle.
    if (!read)
        return {};
    const PlistValue& list = *read;

    const std::string texture = besideFile(file, utilString::GetFileName(list["textureFileName"].asString()));
    // Only the destination factor decides the blend. The means of x and y stay 0, so particles
    // spread evenly about the node itself, and a negative particle count becomes 0.
    ParticleSettings settings{
        .picture = TextureCache::instance()->load(texture),
        .blend = list["blendFuncDestination"].asInt() == kAddingFactor ? Blend::Additive : Blend::Normal,
        .maxParticles = std::clamp(list["maxParticles"].asInt(), 0, kMostParticles),
        .duration = list["duration"].asFloat(),
        .x = {0, list["sourcePositionVariancex"].asFloat()},
        .y = {0, list["sourcePositionVariancey"].asFloat()},
        .startColor = readColor(list, "startColor"),
        .endColor = readColor(list, "finishColor"),
        .circles = list["emitterType"].asInt() == kCirclingEmitter,
        .gravity = {list["gravityx"].asFloat(), list["gravityy"].asFloat()},
    };
    // Runs after the initialiser, which leaves these fields at zero.
    for (const SpreadKeys& keys : kSpreads)
        settings.*keys.field = {list[keys.mean].asFloat(), list[keys.variance].asFloat()};
    return settings;
}

} // namespace wuxia
