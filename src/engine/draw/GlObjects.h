#pragma once

#include "engine/draw/Image.h"

#include <utility>

namespace wuxia {

/// Owns the name of a GL object and deletes it, in the context in which it was made. What GL has lost with its context
/// is let go of instead.
template <void (*Delete)(unsigned)>
class GlObject {
public:
    GlObject() = default;
    explicit GlObject(unsigned name) : m_name(name) {}
    GlObject(GlObject&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_name = std::exchange(other.m_name, 0);
        }
        return *this;
    }
    ~GlObject() { reset(); }

    unsigned get() const { return m_name; }
    explicit operator bool() const { return m_name != 0; }
    void reset()
    {
        if (m_name)
            Delete(std::exchange(m_name, 0));
    }
    /// Forgets it without deleting it, as after a lost context.
    void abandon() { m_name = 0; }

private:
    unsigned m_name = 0;
};

void deleteGlTexture(unsigned name);
void deleteGlFramebuffer(unsigned name);
void deleteGlRenderbuffer(unsigned name);
void deleteGlProgram(unsigned name);

using GlTexture = GlObject<deleteGlTexture>;
using GlFramebuffer = GlObject<deleteGlFramebuffer>;
using GlRenderbuffer = GlObject<deleteGlRenderbuffer>;
using GlProgram = GlObject<deleteGlProgram>;

/// Makes a GL texture, smoothly filtered and clamped, and leaves it bound. `pixels` may be null.
GlTexture makeGlTexture(int width, int height, const Pixel* pixels);
GlFramebuffer makeGlFramebuffer();
GlRenderbuffer makeGlRenderbuffer();

} // namespace wuxia
