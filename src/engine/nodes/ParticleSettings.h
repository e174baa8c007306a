#pragma once

#include "engine/assets/SpriteFrame.h"

#include <array>

namespace wuxia {

/// What a particle property list describes. ParticleSettings.cpp lists the keys.
struct ParticleSettings {
    /// Each particle draws its own value from mean ± variance.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    static constexpr float kEndless = -1;
    /// As an end size or radius: the same as at the start.
    static constexpr float kUnchanged = -1;

    Picture picture;
    Blend blend = Blend::Normal;
    int maxParticles = 0;
    float duration = 0; ///< Seconds of emitting, or kEndless.

    Spread life, angle, x, y;
    Spread startSize, endSize, startSpin, endSpin;
    std::array<Spread, 4> startColor, endColor; ///< Red, green, blue and alpha, from 0 to 1.

    /// Particles either fly under gravity or circle the emitter.
    bool circles = false;
    Point gravity;
    Spread speed, radialAcceleration, tangentialAcceleration;
    Spread startRadius, endRadius, degreesPerSecond;

    /// A file that cannot be read is a failed check and gives settings that emit nothing.
    static ParticleSettings load(std::string_view file);
};

} // namespace wuxia
