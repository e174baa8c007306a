/*
 * Decodes sounds to 16-bit samples with libsndfile, from a copy of the whole file in memory. open
 * connects the decoder to that copy through the callbacks of Source and returns a reader only if
 * the sound is usable. After that, each read goes on where the last one ended, until rewind.
 */
#include "engine/audio/SoundReader.h"

#include "base/Files.h"
#include "base/Log.h"

#include <sndfile.h>

#include <algorithm>

namespace wuxia {

/// The file's bytes, which libsndfile reads through callbacks.
struct SoundReader::Source {
    std::string bytes;
    sf_count_t position = 0;
    SF_INFO info{};
    // Declared last and so destroyed first, while the bytes and the position that its callbacks
    // use still exist.
    std::unique_ptr<SNDFILE, decltype(&sf_close)> decoder{nullptr, sf_close};

    static Source& of(void* self) { return *static_cast<Source*>(self); }
    static sf_count_t length(void* self) { return std::ssize(of(self).bytes); }
    static sf_count_t tell(void* self) { return of(self).position; }

    static sf_count_t seek(sf_count_t offset, int whence, void* self)
    {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(self) : length(self);
        // Keeps the position between 0 and the length: in 1000 bytes, seeking 50 past the end
        // gives 1000. read relies on this, since std::string::copy throws for a position beyond
        // the end.
        return of(self).position = base + std::clamp(offset, -base, length(self) - base);
    }

    static sf_count_t read(void* into, sf_count_t count, void* self)
    {
        // Copies no more than is left, and 0 bytes at the end, which tells the decoder that the
        // file is over.
        const auto copied = static_cast<sf_count_t>(of(self).bytes.copy(static_cast<char*>(into), count, tell(self)));
        of(self).position += copied;
        return copied;
    }
};

SoundReader::SoundReader() : m_source(std::make_unique<Source>()) {}
SoundReader::~SoundReader() = default;

std::unique_ptr<SoundReader> SoundReader::open(const std::string& file)
{
    std::unique_ptr<SoundReader> reader(new SoundReader);
    Source& source = *reader->m_source;
    source.bytes = utilFile::getFileData(file).value_or("");
    SF_VIRTUAL_IO io{Source::length, Source::seek, Source::read, nullptr, Source::tell};
    // The decoder keeps the address of source, which stays valid because Source lives on the heap,
    // owned by the reader.
    source.decoder.reset(sf_open_virtual(&io, SFM_READ, &source.info, &source));
    // More than two channels are refused, as SoundDevice fills its buffers as mono or stereo only.
    if (!source.decoder || source.info.channels > 2) {
        debugLog("cannot play the sound %s", file);
        return nullptr;
    }
    // Compressed formats decode to floats, which would otherwise wrap around at their peaks.
    sf_command(source.decoder.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return reader;
}

int SoundReader::channels() const
{
    return m_source->info.channels;
}

int SoundReader::sampleRate() const
{
    return m_source->info.samplerate;
}

std::vector<std::int16_t> SoundReader::read(float seconds)
{
    // Capped at the file's length, so asking 60 seconds of a one-second sound at 44100 Hz makes
    // room for 44100 frames, not 2646000.
    const auto frames = std::min(static_cast<sf_count_t>(seconds * sampleRate()), m_source->info.frames);
    std::vector<std::int16_t> samples(frames * channels());
    // The decoder counts frames, one sample per channel: 22050 stereo frames are 44100 samples. At
    // the end of the file it returns 0 and the result is empty.
    samples.resize(sf_readf_short(m_source->decoder.get(), samples.data(), frames) * channels());
    return samples;
}

void SoundReader::rewind()
{
    // The offset counts frames of sound, not bytes of the file.
    sf_seek(m_source->decoder.get(), 0, SEEK_SET);
}

} // namespace wuxia
