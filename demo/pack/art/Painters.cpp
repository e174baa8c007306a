/*
 * Paints a picture by walking its tree of layers. paintLayer hands a named layer to its painter
 * and an unnamed one to paintGroup, which passes through paintTiles, paintCopies and paintInBox
 * and so back to paintLayer for the children. Groups with filters or blending take a detour over a
 * bitmap of their own. Problems gather in one list for the whole picture, and painting goes on
 * after them.
 */
#include "demo/pack/art/Painters.h"

namespace wuxia::demo {

namespace {

// The operators act on whatever the target bitmap already holds: "erase" removes it where the new
// layer is opaque, while "mask" keeps it only there.
const std::map<std::string_view, cairo_operator_t> kModes = {
    {"add", CAIRO_OPERATOR_ADD},        {"atop", CAIRO_OPERATOR_ATOP},    {"behind", CAIRO_OPERATOR_DEST_OVER},
    {"erase", CAIRO_OPERATOR_DEST_OUT}, {"mask", CAIRO_OPERATOR_DEST_IN}, {"multiply", CAIRO_OPERATOR_MULTIPLY}};

// The map is built on the first call. If two painters share a name, the first one stays, and the
// names must point to text that outlives the map, such as literals.
const std::map<std::string_view, Painter>& painters()
{
    static const auto byName = [] {
        std::map<std::string_view, Painter> all;
        for (auto family :
             {shapePainters, letteringPainters, effectPainters, landscapePainters, buildingPainters, figurePainters})
            for (const Painter& painter : family())
                all.emplace(painter.name, painter);
        return all;
    }();
    return byName;
}

void paintLayer(const Canvas& canvas);

/// The size of a layer's box, and its centre in the parent's.
std::pair<Spot, Spot> boxOf(const Canvas& canvas)
{
    Spot size = canvas.size;
    if (canvas.has("size")) {
        const Words parts = splitAt(canvas.text("size"), 'x');
        // A single value is measured against side() for both axes, which gives a square box.
        const Spot whole = parts.size() == 1 ? Spot{canvas.side(), canvas.side()} : canvas.size;
        size = {canvas.measure(parts.front(), whole.x), canvas.measure(parts.back(), whole.y)};
    }
    const Words insets = splitAt(canvas.text("inset"), ',');
    // Edges run left, top, right, bottom, and the values repeat: "3,5" puts 3 at left and right
    // and 5 at top and bottom. There must be at least one value.
    const auto inset = [&](size_t edge) { return canvas.measure(insets[edge % insets.size()], canvas.side()); };
    const Spot before{inset(0), inset(1)};
    const Spot after{inset(2), inset(3)};
    // The centre moves by half the difference of opposite insets, so an inset of 10 on the left
    // alone moves it 5 to the right and the right edge stays put.
    return {size - before - after, (canvas.has("at") ? canvas.spot("at") : canvas.centre()) + (before - after) * 0.5};
}

// The pen is passed separately because it may draw on a group's own bitmap instead of the
// canvas's. Cairo applies the last transform first: children count from the box's top left corner,
// and flip, scale and rotate then act about its centre.
void paintInBox(const Canvas& canvas, Pen& pen)
{
    const auto [size, centre] = boxOf(canvas);
    if (size.x <= 0 || size.y <= 0)
        return;
    const auto saved = pen.save();
    pen.translate(centre).rotate(canvas.number("rotate"));
    if (canvas.has("scale")) {
        const Words factors = splitAt(canvas.text("scale"), ',');
        pen.scale(canvas.measure(factors.front()), canvas.measure(factors.back()));
    }
    pen.scale(canvas.text("flip").starts_with('x') ? -1 : 1, canvas.text("flip").ends_with('y') ? -1 : 1);
    pen.translate(size * -0.5);
    for (const Layer& layer : canvas.layer.layers)
        paintLayer({pen, layer, size, canvas.time, canvas.problems});
}

/// Paints the layer once for each of its mirror images and turns about the parent's centre.
void paintCopies(const Canvas& canvas, Pen& pen)
{
    std::vector<Spot> mirrors = {{1, 1}};
    if (canvas.text("mirror").starts_with('x'))
        mirrors.push_back({-1, 1});
    if (canvas.text("mirror").ends_with('y'))
        mirrors.push_back({1, -1});
    if (canvas.text("mirror") == "xy")
        mirrors.push_back({-1, -1});
    // A fraction is dropped, so 2.7 gives two turns, and anything below 1 gives one.
    const int turns = std::max(1.0, canvas.number("around"));
    for (Spot mirror : mirrors) {
        for (int turn = 0; turn < turns; ++turn) {
            const auto saved = pen.save();
            pen.translate(canvas.centre()).scale(mirror.x, mirror.y).rotate(360.0 * turn / turns);
            paintInBox(canvas, pen.translate(canvas.centre() * -1));
        }
    }
}

// Each cell gets a shrunken canvas, so the layer is fitted to the cell. A fractional count runs
// over the edge: 2.5 columns on a width of 100 start at 0, 40 and 80, and the last ends at 120.
void paintTiles(const Canvas& canvas, Pen& pen)
{
    const Words counts = splitAt(canvas.text("tile"), 'x');
    const Spot tiles{std::max(1.0, canvas.measure(counts.front())), std::max(1.0, canvas.measure(counts.back()))};
    Canvas tile = canvas;
    tile.size = {canvas.size.x / tiles.x, canvas.size.y / tiles.y};
    for (double row = 0; row < tiles.y; ++row) {
        for (double column = 0; column < tiles.x; ++column) {
            const auto saved = pen.save();
            paintCopies(tile, pen.translate({column * tile.size.x, row * tile.size.y}));
        }
    }
}

// The shape is taken by value, so that blurring it spares the picture. Each pass goes behind what
// is there and thickens the halo: two passes at alpha 0.5 add up to 0.75.
void addHalo(Pen& pen, Bitmap shape, Ink ink, double radius, Spot offset, int strength)
{
    shape.blur(static_cast<int>(radius));
    cairo_set_operator(pen.cairo(), CAIRO_OPERATOR_DEST_OVER);
    for (int pass = 0; pass < strength; ++pass)
        pen.stencil(shape, ink, offset);
}

// The order matters: the tint colours what is already grey, and a shadow also falls from the glow,
// as it copies the bitmap after the glow was added.
void applyFilters(const Canvas& canvas, Bitmap& bitmap)
{
    Pen pen(bitmap);
    if (canvas.number("grey") > 0)
        bitmap.desaturate();
    if (canvas.has("tint")) {
        // This operator keeps the bitmap's alpha, so empty pixels stay empty.
        cairo_set_operator(pen.cairo(), CAIRO_OPERATOR_ATOP);
        pen.wash(canvas.ink("tint"));
    }
    if (canvas.length("blur") >= 1)
        bitmap.blur(static_cast<int>(canvas.length("blur")));
    if (canvas.has("glow")) {
        const Words glow = splitAt(canvas.text("glow"), ',');
        const double radius = glow.size() > 1 ? canvas.measure(glow[1], canvas.side()) : 5;
        addHalo(pen, bitmap, canvas.inkOf(glow[0]), radius, {}, 2);
    }
    if (const double drop = canvas.length("shadow"); drop > 0)
        addHalo(pen, bitmap, kSoot.faded(0.6), drop, {0, std::ceil(drop / 2)}, 1);
}

/// Whether the layer must be painted on a bitmap of its own before it joins the others.
bool needsOwnBitmap(const Canvas& canvas)
{
    constexpr std::string_view kFilters[] = {"alpha", "glow", "shadow", "blur", "grey", "tint", "mode"};
    // A direct child group with a mode must blend with its siblings alone, not with what the
    // picture already holds behind them.
    const auto blends = [](const Layer& layer) { return layer.name.empty() && !layer["mode"].empty(); };
    return std::ranges::any_of(kFilters, [&](auto key) { return canvas.has(key); }) ||
           std::ranges::any_of(canvas.layer.layers, blends);
}

// The canvas is a copy, so the changed time reaches only this group and its children.
void paintGroup(Canvas canvas)
{
    // The phase comes before the window: time 0.75 with phase 0.5 becomes 0.25, and "during" tests
    // that.
    if (canvas.has("phase"))
        canvas.time = std::fmod(canvas.time + canvas.number("phase"), 1);
    if (canvas.has("during")) {
        const Words span = splitAt(canvas.text("during"), ',');
        const double start = canvas.measure(span.front());
        canvas.time = (canvas.time - start) / (canvas.measure(span.back()) - start);
        // Over "0.2,0.6" a time of 0.3 becomes 0.25. The negated test also drops the infinity or
        // NaN that an empty window yields.
        if (!(canvas.time >= 0 && canvas.time < 1))
            return;
    }
    if (!needsOwnBitmap(canvas))
        return paintTiles(canvas, canvas.pen);

    // With the target's size and matrix, the layer lands on the same pixels, so the result can be
    // stamped at the origin without a transform. The target's clip still applies at that stamp.
    Bitmap bitmap(canvas.pen.bitmap().width(), canvas.pen.bitmap().height());
    Pen pen(bitmap);
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.pen.cairo(), &matrix);
    cairo_set_matrix(pen.cairo(), &matrix);
    paintTiles(canvas, pen);
    applyFilters(canvas, bitmap);

    const auto saved = canvas.pen.save();
    cairo_identity_matrix(canvas.pen.cairo());
    if (canvas.has("mode"))
        cairo_set_operator(canvas.pen.cairo(), canvas.choice("mode", kModes));
    canvas.pen.stamp(bitmap, {}, canvas.has("alpha") ? canvas.number("alpha") : 1);
}

void paintLayer(const Canvas& canvas)
{
    // Painters may leave the matrix, clip or operator changed, because this guard restores them
    // for the next layer.
    const auto saved = canvas.pen.save();
    if (canvas.layer.name.empty())
        paintGroup(canvas);
    else if (const auto painter = painters().find(canvas.layer.name); painter != painters().end())
        painter->second.paint(canvas);
    else
        canvas.problems.push_back(canvas.layer.name + " makes a sound, not a picture");
}

} // namespace

void addPainters(Cookbook& cookbook)
{
    for (const auto& [name, painter] : painters())
        cookbook.addBuiltIn(name, painter.signature);
}

Bitmap paintPicture(const Picture& picture, int frame, Words& errors)
{
    Bitmap bitmap(picture.width, picture.height);
    Pen pen(bitmap);
    Words problems;
    // Time is taken at the middle of the frame, so four frames fall at 0.125, 0.375, 0.625 and
    // 0.875.
    paintLayer(
        {pen, picture.recipe, {1.0 * picture.width, 1.0 * picture.height}, (frame + 0.5) / picture.frames, problems});
    // A Cairo context keeps its first error, so one check at the end is enough for this pen.
    if (const cairo_status_t status = cairo_status(pen.cairo()))
        problems.push_back(cairo_status_to_string(status));
    for (const std::string& problem : problems)
        errors.push_back(picture.origin + ": " + problem);
    return bitmap;
}

} // namespace wuxia::demo
