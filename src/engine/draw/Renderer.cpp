#include "engine/draw/Renderer.h"

#include "engine/draw/GlDevice.h"
#include "engine/draw/TextureStore.h"

#include <algorithm>
#include <array>
#include <optional>

namespace wuxia {
namespace {

/// From this many pixels on, a cheaper way to fill a shape is worth a draw call of its own.
constexpr float kLargeArea = 250 * 250;
/// The decoded pixels that a frame hands to GL: a megabyte, well under a millisecond.
constexpr std::size_t kFrameUpload = 256 * 1024;

/// A convex shape on its way to GL: a triangle or a quad, plus the corners that clipping and the seams of a picture's
/// pieces add.
struct Polygon {
    std::array<Vertex, 12> corners;
    std::size_t count = 0;

    void add(const Vertex& corner)
    {
        if (count < corners.size())
            corners[count++] = corner;
    }
    std::span<const Vertex> vertices() const { return {corners.data(), count}; }
};

Vertex between(const Vertex& from, const Vertex& to, float t)
{
    const auto mix = [t](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * t + 0.5f); };
    return {from.position + (to.position - from.position) * t, from.texCoord + (to.texCoord - from.texCoord) * t,
            Pixel{mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
                  mix(from.color.a, to.color.a)},
            from.gray};
}

/// Keeps the side of `limit` on that axis of the corners' positions or texels to which `direction` (1 or -1) points.
Polygon cut(const Polygon& polygon, float Point::*axis, float limit, float direction,
            Point Vertex::*of = &Vertex::position)
{
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = ((from.*of).*axis - limit) * direction;
        const float toDepth = ((to.*of).*axis - limit) * direction;
        if (fromDepth >= 0)
            kept.add(from);
        if (fromDepth * toDepth < 0) {
            Vertex crossing = between(from, to, fromDepth / (fromDepth - toDepth));
            (crossing.*of).*axis = limit;
            kept.add(crossing);
        }
    }
    return kept;
}

void cutTo(Polygon& polygon, const Rect& bounds, const Rect& clip)
{
    if (bounds.x < clip.x)
        polygon = cut(polygon, &Point::x, clip.x, 1);
    if (bounds.maxX() > clip.maxX())
        polygon = cut(polygon, &Point::x, clip.maxX(), -1);
    if (bounds.y < clip.y)
        polygon = cut(polygon, &Point::y, clip.y, 1);
    if (bounds.maxY() > clip.maxY())
        polygon = cut(polygon, &Point::y, clip.maxY(), -1);
}

Rect boundsOf(const Polygon& polygon)
{
    Point low = polygon.corners[0].position;
    Point high = low;
    for (const Vertex& corner : polygon.vertices()) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The texels that the polygon shows, in the texture's pixels.
Rect texelBounds(const Polygon& polygon)
{
    Point low = polygon.corners[0].texCoord;
    Point high = low;
    for (const Vertex& corner : polygon.vertices()) {
        low = {std::min(low.x, corner.texCoord.x), std::min(low.y, corner.texCoord.y)};
        high = {std::max(high.x, corner.texCoord.x), std::max(high.y, corner.texCoord.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect unite(const Rect& a, const Rect& b)
{
    const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low.x, low.y, std::max(a.maxX(), b.maxX()) - low.x, std::max(a.maxY(), b.maxY()) - low.y};
}

Polygon polygonOf(const Rect& rect)
{
    return {{{{rect.origin()}, {{rect.maxX(), rect.y}}, {{rect.maxX(), rect.maxY()}}, {{rect.x, rect.maxY()}}}}, 4};
}

Pixel premultiplied(Color color, std::uint8_t opacity, Blend blend)
{
    return {multiplied(color.r, opacity), multiplied(color.g, opacity), multiplied(color.b, opacity),
            blend == Blend::Additive ? std::uint8_t{0} : opacity};
}

/// Black, of one opacity all over.
bool isShade(const Polygon& polygon)
{
    return std::ranges::all_of(polygon.vertices(), [&](const Vertex& corner) {
        return corner.color == Pixel{0, 0, 0, polygon.corners[0].color.a};
    });
}

bool isUprightRectangle(const Polygon& polygon)
{
    const Point& a = polygon.corners[0].position;
    const Point& b = polygon.corners[1].position;
    const Point& c = polygon.corners[2].position;
    return polygon.count == 4 && a.y == b.y && b.x == c.x;
}

/// Whether each pixel shows exactly one texel, so that filtering would change nothing.
bool matchesPixels(const Polygon& polygon)
{
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < 0.01f; };
    const Vertex& low = polygon.corners[0];
    const Vertex& high = polygon.corners[2];
    const Point pixels = high.position - low.position;
    const Point texels = high.texCoord - low.texCoord;
    return isUprightRectangle(polygon) && low.texCoord.y == polygon.corners[1].texCoord.y && whole(low.position.x) &&
           whole(low.position.y) && whole(low.texCoord.x) && whole(low.texCoord.y) &&
           std::abs(std::abs(pixels.x) - std::abs(texels.x)) < 0.01f &&
           std::abs(std::abs(pixels.y) - std::abs(texels.y)) < 0.01f;
}

/// Cuts off and returns what lies before the seam, in texture coordinates, leaving the rest. What reaches a hair's
/// breadth across a seam, as rounding leaves the edge of a clip that lies on it, is drawn from the piece on the other
/// side, which holds the texels beyond its seam.
Polygon splitAtSeam(Polygon& rest, float Point::*axis, float seam)
{
    constexpr float kHair = 1e-3f;
    const auto [low, high] =
        std::ranges::minmax(rest.vertices(), {}, [&](const Vertex& corner) { return corner.texCoord.*axis; });
    if ((high.texCoord.*axis) <= seam + kHair)
        return std::exchange(rest, Polygon{});
    if ((low.texCoord.*axis) >= seam - kHair)
        return Polygon{};
    Polygon before = cut(rest, axis, seam, -1, &Vertex::texCoord);
    rest = cut(rest, axis, seam, 1, &Vertex::texCoord);
    return before;
}

} // namespace

/// Works in the viewport's pixels. Scissors are cut out of the geometry here, so GL never sees them.
class Renderer::Impl {
public:
    Impl(Size screen, std::size_t largestWholePicture) : textures([this] { flush(); }, screen, largestWholePicture) {}

    bool rasterising = true;
    int drawCalls = 0;
    Affine toPixels;
    std::vector<Rect> clips{Rect{}};
    GlDevice device;
    TextureStore textures;

    void run(const Viewport& viewport, const Drawing& drawing, bool rasterise)
    {
        drawCalls = 0;
        if (viewport.visible.empty() || viewport.pixels.empty())
            return;
        m_live = rasterise;
        m_view = {{}, viewport.pixels.size()};
        toPixels = Affine::scaling(m_view.width / viewport.visible.width, m_view.height / viewport.visible.height);
        clips.assign(1, m_view);
        m_batches.reset(m_view.size());
        m_flushed = false;
        if (m_live) {
            // Pictures of a screen that has just gone, as after a change of scene, free their GL textures before
            // this frame uploads those of the screen that follows.
            textures.sweep();
            device.begin(viewport.pixels);
        }
        drawing();
        if (m_live)
            flush();
    }

    /// `polygon` has its texture coordinates in the texture's pixels.
    void draw(const Paint& paint, Polygon& polygon)
    {
        const Rect bounds = boundsOf(polygon);
        const Rect shown = bounds.intersection(clips.back());
        if (!(shown.width > 0 && shown.height > 0))
            return;
        if (m_cutting)
            return m_pieces.push_back({{.texture = paint.texture}, polygon, bounds});

        const bool large = shown.width * shown.height >= kLargeArea;
        DrawState state{.shader = paint.shader, .stencilLevel = m_stencilLevel};
        std::optional<TexturePlace> place;
        bool opaque = true;
        if (paint.texture || !large || paint.gray) {
            state.smooth = !(large && matchesPixels(polygon));
            place = placeOf(paint, polygon);
            // A picture still on its way to GL shows from the frame that has it.
            if (!place->handle)
                return;
            state.texture = place->handle;
            opaque = place->opaque;
        }
        state.blended = !(large && opaque && !paint.shader &&
                          std::ranges::all_of(polygon.vertices(), [](auto& corner) { return corner.color.a == 255; }));

        const bool fullScreen = shown == m_view && m_stencilLevel == 0 && isUprightRectangle(polygon);
        // A full-screen backdrop hides whatever was drawn before it.
        if (!state.blended && fullScreen)
            m_batches.clear();
        // A full-screen shade of black darkens what was drawn before it: their colours carry it instead, and the
        // frame blends one layer less.
        else if (fullScreen && !state.texture && isShade(polygon) && !m_flushed &&
                 m_batches.darken(polygon.corners[0].color.a))
            return;
        submit(state, polygon, bounds, place ? &*place : nullptr, paint.texture);
    }

    bool isLive() const { return m_live; }
    bool skips(const Paint& paint) const { return !m_live || (paint.opacity == 0 && !m_cutting); }

    void pushStencil(const StencilRule& rule, const Drawing& stencil)
    {
        // A stencil inside a stencil adds its content to the outer one, unclipped.
        if (m_cutting || !m_live)
            return pushClip(clips.back(), false);

        m_cutting = rule;
        m_pieces.clear();
        stencil();
        m_cutting.reset();

        Rect reach = m_pieces.empty() ? Rect{} : m_pieces.front().bounds;
        for (const StencilPiece& piece : m_pieces)
            reach = unite(reach, piece.bounds);
        if (rule.inverted)
            reach = clips.back();

        const bool isScissor = !rule.inverted && rule.alphaThreshold >= 1 && m_pieces.size() == 1 &&
                               isUprightRectangle(m_pieces.front().polygon);
        pushClip(reach, !isScissor && !m_pieces.empty());
        if (m_usesStencil.back())
            writeStencil(rule);
    }

    void popStencil()
    {
        if (m_usesStencil.back())
            fillClip({.stencilStep = StencilStep::Reset, .stencilLevel = --m_stencilLevel});
        m_usesStencil.pop_back();
        clips.pop_back();
    }

private:
    struct StencilPiece {
        Paint paint;
        Polygon polygon;
        Rect bounds;
    };

    void pushClip(const Rect& pixels, bool usesStencil)
    {
        clips.push_back(pixels.intersection(clips.back()));
        m_usesStencil.push_back(usesStencil);
    }

    void writeStencil(const StencilRule& rule)
    {
        DrawState state{.stencilStep = StencilStep::Raise, .stencilLevel = m_stencilLevel++};
        if (rule.inverted) {
            fillClip(state);
            state = {.stencilStep = StencilStep::Lower, .stencilLevel = m_stencilLevel};
        }
        for (StencilPiece& piece : m_pieces) {
            std::optional<TexturePlace> place;
            if (rule.alphaThreshold < 1) {
                state.alphaThreshold = rule.alphaThreshold;
                place = placeOf(piece.paint, piece.polygon);
                state.texture = place->handle;
                if (!state.texture)
                    continue;
            }
            submit(state, piece.polygon, piece.bounds, place ? &*place : nullptr, piece.paint.texture);
        }
    }

    void fillClip(const DrawState& state)
    {
        // A pixel wider than the clip: how its edges round must not leave a trace in the buffer.
        const Rect& clip = clips.back();
        const Rect area{clip.x - 1, clip.y - 1, clip.width + 2, clip.height + 2};
        m_batches.add(state, area, polygonOf(area).vertices());
    }

    TexturePlace placeOf(const Paint& paint, const Polygon& polygon)
    {
        const Texture& texture = paint.texture ? *paint.texture : m_white;
        return paint.shader    ? textures.ownPlace(texture)
               : paint.texture ? textures.place(texture, texelBounds(polygon))
                               : textures.place(texture);
    }

    /// Turns the corners' texels into coordinates of the GL texture at `origin` and `unit`; without a texture of the
    /// paint's own, they all take the middle of the white one.
    static void mapTexels(Polygon& polygon, Point origin, Point unit, bool ofPaint)
    {
        for (std::size_t i = 0; i < polygon.count; ++i) {
            Point& texCoord = polygon.corners[i].texCoord;
            const Point texel = origin + (ofPaint ? texCoord : kCenter);
            texCoord = {texel.x * unit.x, texel.y * unit.y};
        }
    }

    /// `polygon` has its texels in the pixels of the place's picture, if it has one. A picture in pieces is drawn a
    /// part from each piece: what the clip leaves is cut at each seam between their rows in turn, and each row's part
    /// at each seam within the row, so that the parts on either side of a seam meet exactly on it and no pixel there
    /// is drawn twice or left out.
    void submit(DrawState state, Polygon& polygon, const Rect& bounds, const TexturePlace* place, bool ofPaint)
    {
        cutTo(polygon, bounds, clips.back());
        if (polygon.count < 3)
            return;
        const Rect shown = bounds.intersection(clips.back());
        if (!place || place->pieces.empty()) {
            if (place)
                mapTexels(polygon, place->origin, place->unit, ofPaint);
            return m_batches.add(state, shown, polygon.vertices());
        }
        const std::span pieces = place->pieces;
        Polygon below = polygon;
        for (auto row = pieces.begin(); row != pieces.end() && below.count >= 3;) {
            const auto rowEnd =
                std::find_if(row, pieces.end(), [&](auto& piece) { return piece.texels.y != row->texels.y; });
            Polygon rest = rowEnd == pieces.end() ? below : splitAtSeam(below, &Point::y, row->texels.maxY());
            for (auto piece = row; piece != rowEnd && rest.count >= 3; ++piece) {
                Polygon part = piece + 1 == rowEnd ? rest : splitAtSeam(rest, &Point::x, piece->texels.maxX());
                if (part.count < 3)
                    continue;
                mapTexels(part, piece->origin, piece->unit, true);
                state.texture = piece->texture.get();
                m_batches.add(state, boundsOf(part).intersection(shown), part.vertices());
            }
            row = rowEnd;
        }
    }

    void flush()
    {
        m_flushed |= !m_batches.batches().empty();
        device.draw(m_batches.batches());
        drawCalls += m_batches.batches().size();
        m_batches.clear();
    }

    bool m_live = false;
    /// Whether some of this frame has gone to GL already.
    bool m_flushed = false;
    Rect m_view;
    BatchList m_batches;
    Texture m_white{Image(1, 1, {255, 255, 255, 255})};

    std::optional<StencilRule> m_cutting; ///< Set while a stencil draws itself.
    std::vector<StencilPiece> m_pieces;
    std::vector<bool> m_usesStencil;
    std::uint8_t m_stencilLevel = 0;
};

Renderer::Renderer(Size screen) : Renderer(screen, TextureStore::kLargestWhole) {}

Renderer::Renderer(Size screen, std::size_t largestWholePicture)
    : m_impl(std::make_unique<Impl>(screen, largestWholePicture))
{}

Renderer::~Renderer() = default;

void Renderer::drawFrame(const Viewport& viewport, const Drawing& drawing)
{
    m_impl->run(viewport, drawing, m_impl->rasterising && GlDevice::hasContext());
}

Image Renderer::capture(const Viewport& viewport, const Drawing& drawing)
{
    const Size size{std::max(1.f, viewport.pixels.width), std::max(1.f, viewport.pixels.height)};
    if (!GlDevice::hasContext())
        return Image(size.width, size.height, {.a = 255});
    // A capture shows every picture, decoded and handed to GL whole if need be.
    m_impl->textures.setWaitingForPictures(true);
    Image image = GlDevice::drawOffscreen(size.width, size.height, [&] {
        m_impl->run({viewport.visible, {{}, size}}, drawing, true);
    });
    m_impl->textures.setWaitingForPictures(false);
    return image;
}

TexturePtr Renderer::captureTexture(const Viewport& viewport, const Drawing& drawing)
{
    const Size size{std::max(1.f, viewport.pixels.width), std::max(1.f, viewport.pixels.height)};
    if (!GlDevice::hasContext())
        return std::make_shared<Texture>(Image(size.width, size.height, {.a = 255}), viewport.visible);
    m_impl->textures.setWaitingForPictures(true);
    GlTexture handle = GlDevice::drawIntoTexture(size.width, size.height, [&] {
        m_impl->run({viewport.visible, {{}, size}}, drawing, true);
    });
    m_impl->textures.setWaitingForPictures(false);
    return m_impl->textures.adopt(std::move(handle), size, viewport.visible);
}

void Renderer::takeDecoded()
{
    if (m_impl->rasterising && GlDevice::hasContext())
        m_impl->textures.upload(kFrameUpload);
}

bool Renderer::isLoading(const Texture& texture) const
{
    return TextureStore::isLoading(texture);
}

void Renderer::waitForLoader()
{
    m_impl->textures.waitForLoader();
}

void Renderer::setRasterising(bool on)
{
    m_impl->rasterising = on;
}

bool Renderer::prepare(const Texture& texture)
{
    return m_impl->rasterising && GlDevice::hasContext() && m_impl->textures.prepare(texture);
}

int Renderer::drawCalls() const
{
    return m_impl->drawCalls;
}

void Renderer::contextLost()
{
    m_impl->textures.abandon();
    m_impl->device.abandon();
}

bool Renderer::isRasterising() const
{
    return m_impl->isLive();
}

Point Renderer::pixelScale() const
{
    return {m_impl->toPixels.a, m_impl->toPixels.d};
}

Rect Renderer::clipBounds() const
{
    return m_impl->toPixels.inverse().bounds(m_impl->clips.back());
}

void Renderer::drawQuad(const Paint& paint, const Affine& toWorld, const Quad& quad)
{
    if (m_impl->skips(paint))
        return;
    const Rect& source = quad.source;
    const Point texels[] = {
        {source.x, source.maxY()}, {source.maxX(), source.maxY()}, {source.maxX(), source.y}, source.origin()};
    const Affine toPixels = m_impl->toPixels * toWorld;
    const Pixel color = premultiplied(paint.color, paint.opacity, paint.blend);

    Polygon polygon = polygonOf(quad.target);
    for (int i = 0; i < 4; ++i) {
        Vertex& corner = polygon.corners[i];
        corner = {toPixels * corner.position, texels[(i + (quad.rotated ? 3 : 0)) % 4], color, paint.gray ? 1.f : 0.f};
    }
    m_impl->draw(paint, polygon);
}

void Renderer::drawTriangles(const Paint& paint, const Affine& toWorld, std::span<const Corner> corners)
{
    if (m_impl->skips(paint))
        return;
    const Affine toPixels = m_impl->toPixels * toWorld;
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        Polygon polygon;
        for (const Corner& corner : corners.first(3)) {
            const Color color = tinted(corner.color, paint.color);
            polygon.add({toPixels * corner.position, corner.texel,
                         premultiplied(color, multiplied(corner.opacity, paint.opacity), paint.blend),
                         paint.gray ? 1.f : 0.f});
        }
        m_impl->draw(paint, polygon);
    }
}

void Renderer::pushScissor(const Rect& world)
{
    m_impl->clips.push_back(m_impl->toPixels.bounds(world).intersection(m_impl->clips.back()));
}

void Renderer::popScissor()
{
    m_impl->clips.pop_back();
}

void Renderer::pushStencil(const StencilRule& rule, const Drawing& stencil)
{
    m_impl->pushStencil(rule, stencil);
}

void Renderer::popStencil()
{
    m_impl->popStencil();
}

} // namespace wuxia
