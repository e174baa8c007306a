#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wuxia {

/// Decodes a mono or stereo sound file of the resources, piece by piece.
class SoundReader {
public:
    /// Null, and logged, when the file is missing or holds no such sound.
    static std::unique_ptr<SoundReader> open(const std::string& file);
    ~SoundReader();

    int channels() const;
    int sampleRate() const;

    /// The next samples, interleaved; fewer than asked for at the end.
    std::vector<std::int16_t> read(float seconds);
    void rewind();

private:
    struct Source;

    SoundReader();

    std::unique_ptr<Source> m_source;
};

} // namespace wuxia
