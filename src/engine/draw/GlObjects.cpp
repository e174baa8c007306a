/*
 * Supplies the GL calls with which GlObject deletes what it owns, and the functions that make such
 * owners.
 */
#include "engine/draw/GlObjects.h"

#include <GLES2/gl2.h>

namespace wuxia {

void deleteGlTexture(unsigned name)
{
    glDeleteTextures(1, &name);
}

void deleteGlFramebuffer(unsigned name)
{
    glDeleteFramebuffers(1, &name);
}

void deleteGlRenderbuffer(unsigned name)
{
    glDeleteRenderbuffers(1, &name);
}

void deleteGlProgram(unsigned name)
{
    glDeleteProgram(name);
}

GlTexture makeGlTexture(int width, int height, const Pixel* pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter wants mipmaps, and without them the texture would sample as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 by itself repeats only textures whose sides are powers of two; clamping lets other
    // sizes work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return GlTexture(name);
}

GlFramebuffer makeGlFramebuffer()
{
    // This only reserves a name; the framebuffer comes into being when first bound.
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return GlFramebuffer(name);
}

GlRenderbuffer makeGlRenderbuffer()
{
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    return GlRenderbuffer(name);
}

} // namespace wuxia
