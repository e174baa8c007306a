/*
 * Turns a tree of layers into the bytes of a WAV file. synthesise lets play add each named layer
 * to one shared mix, where a voice from kVoices renders every note as its own run of samples.
 * Echoes follow, then the folding of a loop, and wavOf packs the result last. Until then samples
 * are floats that may grow past 1.
 */
#include "demo/pack/sound/Synthesiser.h"

#include "demo/pack/art/Paint.h"

#include <algorithm>

namespace wuxia::demo {

namespace {

constexpr int kRate = 22050;
constexpr double kTonic = 293.66;

using Samples = std::vector<float>;

struct Note {
    double pitch;
    double seconds;
    /// The factor by which the pitch changes over the note.
    double glide;
};

/// A string: a burst of noise that circles in a delay line and mellows with each round.
Samples pluck(Note note, Dice& dice)
{
    const double period = kRate / note.pitch;
    // At least 2, so that the smoothing below reads only samples before the current one.
    const size_t whole = std::max<size_t>(2, static_cast<size_t>(period));
    const double part = period - whole;
    // The factor for one round, chosen so that it alone brings the string down to 0.03 after
    // seconds + 1. At 293.66 Hz and 0.2 seconds that is 352 rounds of about 0.99 each.
    const double loss = std::pow(0.03, 1 / (note.pitch * (note.seconds + 1)));
    Samples samples(static_cast<size_t>((note.seconds + 1.2) * kRate));
    double noise = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        const auto back = [&](size_t by) { return at >= by ? samples[at - by] : 0.0f; };
        const auto smooth = [&](size_t by) { return 0.15 * (back(by - 1) + back(by + 1)) + 0.7 * back(by); };
        noise += 0.45 * (dice.around(1) - noise);
        // The first round is noise with some sine, and later rounds reread it. The blend of two
        // delays stands for the fraction of the period; whole samples alone would put the string
        // out of tune.
        samples[at] = at < whole ? noise + 0.5 * std::sin(kTurn * at / period)
                                 : loss * std::lerp(smooth(whole), smooth(whole + 1), part);
    }
    return samples;
}

/// Calls `wave(phase, share of the note, seconds)` for each sample.
template <typename Wave>
Samples oscillate(Note note, Wave wave)
{
    Samples samples(static_cast<size_t>(note.seconds * kRate));
    double phase = 0;
    for (size_t at = 0; at < samples.size(); ++at) {
        const double share = 1.0 * at / samples.size();
        // Adding up steps lets a glide bend the tone without jumps, and lets wind read the current
        // pitch from the growth of the phase.
        phase += kTurn * note.pitch * (1 + (note.glide - 1) * share) / kRate;
        samples[at] = wave(phase, share, 1.0 * at / kRate);
    }
    return samples;
}

Samples flute(Note note, Dice& dice)
{
    return oscillate(note, [&](double phase, double share, double seconds) {
        // The vibrato reaches its full depth after half a second. It shifts a copy of the phase,
        // not the sum that oscillate keeps.
        phase += std::min(seconds * 2, 1.0) * 0.7 * std::sin(seconds * kTurn * 5);
        const double breath = std::min({1.0, seconds * 14, (1 - share) * 4});
        return 0.4 * breath *
               (std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase) + dice.around(0.03));
    });
}

Samples bell(Note note, Dice&)
{
    return oscillate(note, [](double phase, double share, double) {
        // The upper partials are multiplied by this once and twice more, so they die sooner than
        // the base tone.
        const double ring = std::exp(-5 * share);
        return 0.5 * ring *
               (std::sin(phase) + ring * (0.5 * std::sin(2.76 * phase) + 0.25 * ring * std::sin(5.4 * phase)));
    });
}

Samples drum(Note note, Dice& dice)
{
    return oscillate(note, [&](double phase, double share, double seconds) {
        // The added phase rises fast and levels off, so the drum starts high and drops. The noise
        // is a click that fades sooner still.
        return std::exp(-6 * share) * std::sin(phase + 9 * (1 - std::exp(-seconds * 40))) +
               dice.around(0.5) * std::exp(-seconds * 90);
    });
}

/// Noise through a resonant filter that follows the pitch.
Samples wind(Note note, Dice& dice)
{
    // The filter's memory from one sample to the next, which relies on oscillate calling the wave
    // in order.
    double low = 0, band = 0, before = 0;
    return oscillate(note, [&](double phase, double share, double) {
        const double cutoff = std::min(phase - before, 1.0);
        before = phase;
        band += cutoff * (dice.around(1) - low - 0.6 * band);
        low += cutoff * band;
        return band * std::min(share * 5, 1.0) * (1 - share) * 0.8 / std::sqrt(cutoff + 0.02);
    });
}

/// A nasal voice, for shouts and beasts.
Samples cry(Note note, Dice&)
{
    return oscillate(note, [](double phase, double share, double seconds) {
        const double swell = std::min(share * 10, 1.0) * (1 - share) * (0.85 + 0.15 * std::sin(seconds * kTurn * 17));
        return 0.6 * swell * std::sin(phase + (1 + 2 * swell) * std::sin(phase) + 0.6 * std::sin(3 * phase));
    });
}

const std::map<std::string, Samples (*)(Note, Dice&)> kVoices = {{"pluck", pluck}, {"flute", flute}, {"bell", bell},
                                                                 {"drum", drum},   {"wind", wind},   {"cry", cry}};

/// Reads cipher notation: the degrees 1 to 7, with ' for an octave up and , for an octave down.
double pitchOf(std::string_view note)
{
    constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    const auto octaves = std::ranges::count(note, '\'') - std::ranges::count(note, ',');
    // "5'" lies 7 semitones and an octave above the tonic, at about 880 Hz. The first character
    // must be 1 to 7, which play checks before it calls.
    return kTonic * std::exp2(kSemitones[note[0] - '1'] / 12.0 + octaves);
}

/// Mixes a layer into `mix`, and returns the sample at which its last beat ends.
size_t play(const Layer& layer, Samples& mix, Words& problems)
{
    size_t end = 0;
    for (const Layer& part : layer.layers)
        end = std::max(end, play(part, mix, problems));
    if (layer.name.empty())
        return end;
    if (!kVoices.contains(layer.name)) {
        problems.push_back(layer.name + " makes a picture, not a sound");
        return end;
    }

    const auto number = [&](std::string_view key) { return std::atof(layer[key].c_str()); };
    const Words notes = splitWords(layer["notes"]);
    const double beat = number("beat");
    const double volume = number("volume");
    // Without notes this is 0, so the loop never takes a remainder by zero.
    const size_t count = notes.size() * static_cast<size_t>(number("times"));
    const auto sampleOf = [&](size_t index) { return static_cast<size_t>((number("start") + index * beat) * kRate); };
    Dice dice(1);
    for (size_t index = 0; index < count; ++index) {
        const std::string& note = notes[index % notes.size()];
        // Any other sign is a rest. A "-" is skipped here too, as the note before it has already
        // counted it.
        if (note.empty() || note[0] < '1' || note[0] > '7')
            continue;
        // With the notes "1 - 3" and a beat of 0.2, the first note lasts 0.4 seconds. The search
        // runs on into the next repeat, but not past the last.
        size_t beats = 1;
        while (index + beats < count && notes[(index + beats) % notes.size()] == "-")
            ++beats;
        const Samples samples = kVoices.at(layer.name)(
            {pitchOf(note) * std::exp2(number("octave")), beats * beat + number("ring"), number("glide")}, dice);
        size_t at = sampleOf(index);
        mix.resize(std::max(mix.size(), at + samples.size()));
        for (float sample : samples)
            mix[at++] += sample * volume;
    }
    // Counts beats only, without ring or the tail of a string, so that a loop keeps its rhythm.
    return sampleOf(count);
}

void addEchoes(Samples& mix, double strength)
{
    mix.resize(mix.size() + kRate / 4);
    // Each pass reads samples that it has already changed, so an echo echoes again, weaker each
    // time. The longest delay fits into the 5512 samples added above.
    for (size_t delay : {1499, 2663, 4111})
        for (size_t at = delay; at < mix.size(); ++at)
            mix[at] += strength * mix[at - delay];
}

std::string wavOf(const Samples& mix)
{
    std::string bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += static_cast<char>(value >> 8 * byte);
    };
    bytes += "RIFF";
    // The bytes after this field: 36 of header and two for each sample.
    put(36 + 2 * mix.size(), 4);
    bytes += "WAVEfmt ";
    // Uncompressed, one channel, 16 bits.
    for (auto [value, size] : {std::pair{16, 4}, {1, 2}, {1, 2}, {kRate, 4}, {2 * kRate, 4}, {2, 2}, {16, 2}})
        put(value, size);
    bytes += "data";
    put(2 * mix.size(), 4);
    // tanh bends loud sums towards 30000, so they cannot overflow 16 bits. A sample of 1 becomes
    // 16111.
    for (float sample : mix)
        put(static_cast<int>(std::tanh(sample * 0.6) * 30000), 2);
    return bytes;
}

} // namespace

void addVoices(Cookbook& cookbook)
{
    // These are the keys that play reads, so a voice named without arguments still sounds as one
    // short note.
    for (const auto& [name, voice] : kVoices)
        cookbook.addBuiltIn(name, "notes=1 beat=0.2 octave=0 volume=1 start=0 ring=0 glide=1 times=1");
}

std::string synthesise(const Sound& sound, Words& errors)
{
    Samples mix;
    Words problems;
    const size_t end = play(sound.recipe, mix, problems);
    for (const std::string& problem : problems)
        errors.push_back(sound.origin + ": " + problem);
    addEchoes(mix, sound.loops ? 0.22 : 0.08);
    // Comes after the echoes, so that their tail is folded in as well. The remainder wraps a tail
    // that is longer than the loop several times. An end of 0 could not divide and is left alone.
    if (sound.loops && end > 0) {
        for (size_t at = end; at < mix.size(); ++at)
            mix[at % end] += mix[at];
        mix.resize(end);
    }
    return wavOf(mix);
}

} // namespace wuxia::demo
