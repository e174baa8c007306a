/*
 * Draws batches of triangles with OpenGL ES 2, compiling shader programs on first use and keeping
 * them by name. A frame starts with begin(), which sets the state that the draws rely on and, in a
 * fresh context, warms up the driver. draw() then passes each batch through apply(), which picks
 * the program and sets uniforms, texture, blending and stencil. The off-screen functions run a
 * drawing callback inside a temporary framebuffer and then bind the previous one again. After a
 * lost context, abandon() has to come before the next begin(), or dead names would be used.
 */
#include "engine/draw/GlDevice.h"

#include "base/Check.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace wuxia {
namespace {

// These are the attribute locations. linkProgram() gives them to each program, so the arrays
// enabled in begin() and the pointers set in draw() fit whichever program is in use.
enum Attribute : GLuint { kPosition, kTexCoord, kColor, kGray };

// Positions come in viewport pixels with y upwards, and u_pixelSize is 2 / size: in a view 800
// wide, x = 600 becomes 600 * 0.0025 - 1 = 0.5.
constexpr std::string_view kVertexSource = R"(
    uniform vec2 u_pixelSize;
    attribute vec2 a_position;
    attribute vec2 a_texCoord;
    attribute vec4 a_color;
    attribute float a_gray;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    varying float v_gray;
    void main() {
        gl_Position = vec4(a_position * u_pixelSize - 1.0, 0.0, 1.0);
        v_texCoord = a_texCoord;
        v_color = a_color;
        v_gray = a_gray;
    })";

// Medium precision cannot address every pixel of a large texture.
constexpr std::string_view kFragmentPrologue = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
)";

constexpr std::string_view kFlatSource = R"(
    varying vec4 v_color;
    void main() { gl_FragColor = v_color; })";

// Texel and colour are both premultiplied, so their product is too, as the blend function in
// begin() expects.
constexpr std::string_view kTexturedSource = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })";

// The gray share comes with each vertex, so gray and coloured triangles can lie in one batch. The
// weights add up to 1, which leaves white as it is.
constexpr std::string_view kGraySource = R"(
    uniform sampler2D u_texture;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    varying float v_gray;
    void main() {
        vec4 color = texture2D(u_texture, v_texCoord) * v_color;
        gl_FragColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_gray), color.a);
    })";

constexpr std::string_view kAlphaTestSource = R"(
    uniform sampler2D u_texture;
    uniform float u_alphaThreshold;
    varying vec2 v_texCoord;
    varying vec4 v_color;
    void main() {
        if (texture2D(u_texture, v_texCoord).a * v_color.a <= u_alphaThreshold)
            discard;
        gl_FragColor = v_color;
    })";

/// What GL said of a shader or program that failed, for the log.
std::string infoLog(GLuint object, void (*getLength)(GLuint, GLenum, GLint*),
                    void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*))
{
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so that GL has room for its terminator even when there is no log.
    std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    GLsizei written = 0;
    getLog(object, static_cast<GLsizei>(text.size()), &written, text.data());
    // GL's count leaves out the terminator, so this cuts it off the text.
    text.resize(static_cast<std::size_t>(std::clamp<GLsizei>(written, 0, static_cast<GLsizei>(text.size()))));
    return text;
}

/// False when the shader does not compile, with GL's reasons in `error`.
bool attachShader(GLuint program, GLenum type, const std::string& source, std::string& error)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (!status)
        error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
    else
        glAttachShader(program, shader);
    // An attached shader lives on until its program is deleted; one that failed was never attached
    // and goes at once.
    glDeleteShader(shader);
    return status != GL_FALSE;
}

/// Empty when a shader does not compile or the program does not link, with GL's reasons in `error`.
GlProgram linkProgram(std::string_view fragmentSource, std::string& error)
{
    GlProgram linked(glCreateProgram());
    const GLuint program = linked.get();
    // A failed vertex shader ends the chain, so `error` keeps its reasons. The prologue has to
    // come first because GLSL ES gives floats in fragment shaders no default precision.
    const bool compiled =
        attachShader(program, GL_VERTEX_SHADER, std::string(kVertexSource), error) &&
        attachShader(program, GL_FRAGMENT_SHADER, std::string(kFragmentPrologue).append(fragmentSource), error);
    if (!compiled) {
        linked.reset();
        return linked;
    }
    // Locations bound here take effect only when the program is linked, so this cannot move below
    // glLinkProgram().
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kGray, "a_gray");
    glLinkProgram(program);

    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (!status) {
        error = "link: " + infoLog(program, glGetProgramiv, glGetProgramInfoLog);
        linked.reset();
    }
    return linked;
}

// The number of values picks the setter: three values take index 2, glUniform3fv. Empty lists and
// those of more than four are skipped, and GL ignores a name that the program lacks. The program
// must be in use already.
void setUniforms(GLuint program, const Shader& shader)
{
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (const auto& [name, values] : shader.uniforms)
        if (!values.empty() && values.size() <= setters.size())
            setters[values.size() - 1](glGetUniformLocation(program, name.c_str()), 1, values.data());
}

void setEnabled(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

// Raise and Lower touch only pixels that stand exactly at `level`, so overlapping shapes count
// once: after a Raise at 0 the pixel holds 1 and no longer matches. Reset takes pixels above
// `level` back to it, so at level 1 a 2 becomes 1 while 0 and 1 stay.
void applyStencil(StencilStep step, GLint level)
{
    const bool shows = step == StencilStep::Test;
    // Steps that write the stencil leave no colour behind.
    glColorMask(shows, shows, shows, shows);
    setEnabled(GL_STENCIL_TEST, !shows || level > 0);
    // Indexed by the value of StencilStep, so the order here must follow the enum's.
    constexpr GLenum kOperations[] = {GL_KEEP, GL_INCR, GL_DECR, GL_REPLACE};
    glStencilFunc(step == StencilStep::Reset ? GL_LESS : GL_EQUAL, level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, kOperations[static_cast<int>(step)]);
}

} // namespace

// GL returns no version string when no context is current.
bool GlDevice::hasContext()
{
    return glGetString(GL_VERSION) != nullptr;
}

void GlDevice::abandon()
{
    // The names are forgotten before the map is cleared; otherwise the destructors would delete
    // programs by names that may mean something else in a new context.
    for (auto& [name, program] : m_programs)
        program.handle.abandon();
    m_programs.clear();
    // An empty texture also tells the next begin() to warm up again.
    m_warmUpTexture.abandon();
}

void GlDevice::begin(const Rect& pixels)
{
    glDisable(GL_DITHER);
    // For premultiplied colours. One with alpha 0 but colour above 0 is simply added to what lies
    // below.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {kPosition, kTexCoord, kColor, kGray})
        glEnableVertexAttribArray(attribute);
    // The driver compiles a program, and its code for each state it is drawn in, when first drawn: tens of
    // milliseconds in all, which the first frame of a context takes rather than a frame of play.
    if (!m_warmUpTexture) {
        m_viewPixels = {1, 1};
        glViewport(0, 0, 1, 1);
        warmUp();
    }
    // Set after the warm-up, which has used a view of one pixel and marked the stencil as cleared.
    m_viewPixels = pixels.size();
    m_stencilCleared = false;
    glViewport(pixels.x, pixels.y, pixels.width, pixels.height);
    glClearColor(0, 0, 0, 1);
    // The clear ignores the viewport, so the framebuffer outside `pixels` turns black too.
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::warmUp()
{
    const Pixel white{255, 255, 255, 255};
    m_warmUpTexture = makeGlTexture(1, 1, &white);
    // Makes a batch of one triangle whose corners have an all-zero colour; `gray` selects the gray
    // program through hasGray.
    const auto batch = [&](DrawState state, bool gray = false) {
        // A clear pixel, which the clear after it wipes anyway.
        Batch drawn{.state = state, .hasGray = gray};
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}})
            drawn.vertices.push_back({corner, {}, {}, gray ? 1.f : 0});
        return drawn;
    };
    const unsigned texture = m_warmUpTexture.get();
    const Batch batches[] = {
        batch({.blended = true}),
        batch({.blended = false}),
        batch({.texture = texture, .blended = true}),
        batch({.texture = texture, .blended = false}),
        batch({.texture = texture, .blended = false, .smooth = false}),
        batch({.texture = texture, .blended = true}, true),
        batch({.stencilStep = StencilStep::Raise}),
        batch({.texture = texture, .alphaThreshold = 0.5f, .stencilStep = StencilStep::Raise}),
        batch({.stencilStep = StencilStep::Lower, .stencilLevel = 1}),
        batch({.texture = texture, .stencilLevel = 1, .blended = true}),
        batch({.stencilStep = StencilStep::Reset}),
    };
    draw(batches);
    // The same for a capture's framebuffer, whose code differs from the screen's.
    drawIntoTexture(1, 1, [&] { draw(batches); });
}

// The attribute pointers point straight into each batch's vertices, which GL reads during
// glDrawArrays(), so the batches must stay unchanged until then. A batch whose program failed is
// skipped; any other needs at least one vertex, since front() is taken from it.
void GlDevice::draw(std::span<const Batch> batches)
{
    for (const Batch& batch : batches) {
        if (!apply(batch))
            continue;
        const Vertex& first = batch.vertices.front();
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        // Normalised, so that bytes from 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(kGray, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.gray);
        glDrawArrays(GL_TRIANGLES, 0, batch.vertices.size());
    }
    // Turns colour writes back on, without which the glClear() of the next begin() would leave the
    // old colours standing.
    applyStencil(StencilStep::Test, 0);
}

// False when the batch's program did not compile, with GL's state left as it was.
bool GlDevice::apply(const Batch& batch)
{
    const DrawState& state = batch.state;
    const Program& program = programFor(batch);
    if (!program.handle)
        return false;
    // glUniform calls act on the program in use, so this comes before them.
    glUseProgram(program.handle.get());
    glUniform2f(program.pixelSize, 2 / m_viewPixels.width, 2 / m_viewPixels.height);
    // In programs without this uniform the location is -1, which GL ignores.
    glUniform1f(program.alphaThreshold, state.alphaThreshold);
    if (state.shader)
        setUniforms(program.handle.get(), *state.shader);

    if (state.texture) {
        glBindTexture(GL_TEXTURE_2D, state.texture);
        // Filtering belongs to the texture and not to the draw, so it is set each time: another
        // batch may have used the same texture with the other filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, state.smooth ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, state.smooth ? GL_LINEAR : GL_NEAREST);
    }
    setEnabled(GL_BLEND, state.blended);

    // The exchange returns the old flag, so the first step of a frame that writes the stencil
    // clears it and later ones do not. Test steps leave the flag alone.
    if (state.stencilStep != StencilStep::Test && !std::exchange(m_stencilCleared, true))
        glClear(GL_STENCIL_BUFFER_BIT);
    applyStencil(state.stencilStep, state.stencilLevel);
    return true;
}

// A shader of the batch's own goes before the built-in ones, whatever the texture or threshold.
const GlDevice::Program& GlDevice::programFor(const Batch& batch)
{
    const DrawState& state = batch.state;
    if (state.shader)
        return program(state.shader->name, state.shader->fragmentSource);
    if (!state.texture)
        return program("flat", kFlatSource);
    // Alpha never exceeds 1, so a threshold of 1 would discard each fragment; it stands for no
    // test instead.
    if (state.alphaThreshold < 1)
        return program("alphaTest", kAlphaTestSource);
    return batch.hasGray ? program("gray", kGraySource) : program("textured", kTexturedSource);
}

// Looks the program up by name alone, so a different source under a known name is not compiled.
// The reference stays valid while others are added, as map entries do not move, but not beyond
// abandon().
const GlDevice::Program& GlDevice::program(std::string_view name, std::string_view fragmentSource)
{
    if (const auto found = m_programs.find(name); found != m_programs.end())
        return found->second;

    // The entry is made before linking, so a source that fails stays in the map with an empty
    // handle and is not compiled again for each batch.
    Program& program = m_programs[std::string(name)];
    std::string error;
    program.handle = linkProgram(fragmentSource, error);
    if (check(static_cast<bool>(program.handle), "the shader %s does not compile (%s)", name, error)) {
        program.pixelSize = glGetUniformLocation(program.handle.get(), "u_pixelSize");
        program.alphaThreshold = glGetUniformLocation(program.handle.get(), "u_alphaThreshold");
    }
    return program;
}

Image GlDevice::drawOffscreen(int width, int height, const std::function<void()>& render)
{
    // Opaque black is what the caller gets when the framebuffer cannot be used and `render` never
    // runs.
    Image image(width, height, {.a = 255});
    drawIntoTexture(width, height, [&] {
        render();
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        // GL hands over the bottom row first, while an Image starts at the top. Of 5 rows, 0 swaps
        // with 4 and 1 with 3, and row 2 stays.
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    });
    return image;
}

GlTexture GlDevice::drawIntoTexture(int width, int height, const std::function<void()>& render)
{
    // The framebuffer to return to need not be 0: the platform may draw its screen through one of
    // its own.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);

    // No pixels are given, so the contents are undefined until `render` clears or covers them.
    GlTexture color = makeGlTexture(width, height, nullptr);
    // The stencil and framebuffer live only for this call; the colour texture outlives them and
    // goes to the caller.
    const GlRenderbuffer stencil = makeGlRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, stencil.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    const GlFramebuffer framebuffer = makeGlFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil.get());

    if (check(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE, "cannot draw off screen"))
        render();

    // Done before the temporary framebuffer is deleted, since deleting a bound one would make GL
    // fall back to 0.
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    return color;
}

} // namespace wuxia
