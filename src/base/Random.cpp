/*
 * Keeps one optional generator for the process: every draw passes through generator(), which seeds
 * an empty one from the clock, so calling seed() first makes the sequence repeatable until
 * reset().
 */
#include "base/Random.h"

#include "base/Clock.h"

#include <optional>

namespace wuxia::utilRandom {

namespace {

constinit std::optional<Random> shared;

} // namespace

void Init()
{
    if (!shared)
        seed(unixTime());
}

void seed(std::int64_t seed)
{
    shared = Random(seed);
}

void reset()
{
    shared.reset();
}

Random& generator()
{
    Init();
    return *shared;
}

int randInt(int low, int high)
{
    return generator().randInt(low, high);
}

float randFloat(float from, float to)
{
    return generator().randFloat(from, to);
}

double unit()
{
    return generator().unit();
}

} // namespace wuxia::utilRandom
