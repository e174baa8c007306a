#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"

#include <functional>
#include <memory>
#include <span>

namespace wuxia {

enum class Blend : std::uint8_t { Normal, Additive };

/// A channel or an opacity through another, each out of 255.
constexpr std::uint8_t multiplied(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / 255);
}

/// One colour seen through another.
constexpr Color tinted(Color color, Color tint)
{
    return {multiplied(color.r, tint.r), multiplied(color.g, tint.g), multiplied(color.b, tint.b)};
}

/// How a shape is filled.
struct Paint {
    const Texture* texture = nullptr; ///< Null fills with the plain colour.
    Color color = kWhite;
    std::uint8_t opacity = 255;
    bool gray = false;
    Blend blend = Blend::Normal;
    const Shader* shader = nullptr;
};

/// A rectangle of a node filled from a rectangle of a texture.
struct Quad {
    Rect target;          ///< In the node's space. A negative width or height mirrors the picture.
    Rect source;          ///< In pixels from the texture's top-left corner, as the region lies there.
    bool rotated = false; ///< The picture lies in `source` turned a quarter clockwise.
};

/// A corner of a triangle. Its colour and opacity multiply the paint's.
struct Corner {
    Point position;
    Point texel;
    Color color = kWhite;
    std::uint8_t opacity = 255;
};

/// What a frame shows and where.
struct Viewport {
    Size visible; ///< The world from (0, 0) to here, in design points...
    Rect pixels;  ///< ...fills these pixels of the surface. The rest is black.
};

struct StencilRule {
    bool inverted = false;
    /// Below 1, only texels of a greater alpha belong to the stencil; otherwise all of its geometry does.
    float alphaThreshold = 1;
};

/// Gathers the shapes of a frame and draws them in as few OpenGL ES 2 calls as their overlaps allow.
/// Without a current GL context everything still works, but nothing is rasterised and captures are black.
class Renderer {
public:
    using Drawing = std::function<void()>;

    /// `screen` is what a screen shows of the world, the design size: see the other constructor.
    explicit Renderer(Size screen);
    /// One that holds a picture of more pixels than `largestWholePicture` in GL in pieces, each made in the frame
    /// that hands it its first rows, so that no frame waits for GL to make more than that at once. An opaque one keeps
    /// a middle of at least `screen`'s size whole where it can, since screens show such backdrops centred.
    Renderer(Size screen, std::size_t largestWholePicture);
    /// The GL context that it drew with must still be current.
    ~Renderer();

    /// Draws one frame into the bound framebuffer: `drawing` makes the draw calls below.
    void drawFrame(const Viewport& viewport, const Drawing& drawing);
    /// Draws off screen, at the viewport's resolution, also while rasterising is off. Not from inside a drawing.
    Image capture(const Viewport& viewport, const Drawing& drawing);
    /// The same as a picture of the viewport's size in points that lives in GL alone, such as a still of the screen:
    /// nothing is read back. Should GL lose it, it is black.
    TexturePtr captureTexture(const Viewport& viewport, const Drawing& drawing);

    /// While off, frames are walked but no picture is decoded and GL is left alone.
    void setRasterising(bool on);
    /// Hands the texture to GL, or for a picture of a file asks the loader for it, as its first drawing would, so
    /// that no frame that shows it has to wait for it. Does nothing when it is there already, or while nothing is
    /// rasterised. Says whether it did something.
    ///
    /// A picture of a file is decoded by a worker, and each frame, as it begins, hands GL a bounded slice of the rows
    /// decoded, in the order asked for. Until it is all in GL, drawing it shows nothing, and a capture decodes and
    /// hands it to GL whole.
    bool prepare(const Texture& texture);
    /// Whether the texture waits for the loader or for its rows to go to GL.
    bool isLoading(const Texture& texture) const;
    /// Hands GL a frame's slice of what the loader has decoded; the director calls it as each frame begins.
    void takeDecoded();
    /// Returns once the loader has decoded what it may, so that on the stepped clock of the tests each frame finds
    /// the same pictures ready on every machine.
    void waitForLoader();
    /// The GL draw calls of the last frame or capture.
    int drawCalls() const;
    /// Forgets all GL objects of a context that was lost; they are made again on demand.
    void contextLost();

    /// Whether the frame being drawn reaches GL; if not, a node may skip work that only its looks need.
    bool isRasterising() const;
    /// Pixels per design point, across and up, in the frame being drawn.
    Point pixelScale() const;
    /// The part of the world in which drawing can still show: the view, cut by all scissors.
    Rect clipBounds() const;

    void drawQuad(const Paint& paint, const Affine& toWorld, const Quad& quad);
    /// Three corners to a triangle.
    void drawTriangles(const Paint& paint, const Affine& toWorld, std::span<const Corner> corners);

    /// Until the matching pop, drawing shows only inside this world rectangle and all enclosing ones. Costs no call.
    void pushScissor(const Rect& world);
    void popScissor();

    /// Until the matching pop, drawing shows only where `stencil` draws. The stencil itself stays unseen.
    void pushStencil(const StencilRule& rule, const Drawing& stencil);
    void popStencil();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace wuxia
