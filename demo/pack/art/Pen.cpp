/*
 * Wraps a Cairo context that draws straight into a Bitmap's pixels. Calls such as move, bend, rect
 * and path extend the current path, and fill, stroke, ink or clip then uses it up. Transforms
 * affect only what is added after them, and save undoes them at the end of a scope. Paints are
 * turned into Cairo sources by use just before drawing.
 */
#include "demo/pack/art/Pen.h"

#include <algorithm>
#include <charconv>

namespace wuxia::demo {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels without copying, so the bitmap must outlive each use of it. Cairo
// asks for a mutable pointer even where it only reads.
Surface surfaceOf(const Bitmap& bitmap)
{
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(&bitmap.at(0, 0)));
    return {cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                bitmap.width() * 4),
            cairo_surface_destroy};
}

/// Cairo stops drawing for good after a matrix that cannot be inverted.
double notZero(double factor)
{
    // Tiny factors become 0.001, negative ones too, while the -1 of a mirror passes unchanged.
    return std::abs(factor) < 1e-3 ? 1e-3 : factor;
}

} // namespace

// The context holds its own reference to the surface, so the temporary one may go at once.
Pen::Pen(Bitmap& bitmap) : m_bitmap(bitmap), m_cairo(cairo_create(surfaceOf(bitmap).get()), cairo_destroy)
{
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

// Keep the result in a named variable, as the state is restored when it is destroyed.
Pen::Saved Pen::save()
{
    cairo_save(cairo());
    return {cairo(), cairo_restore};
}

Pen& Pen::translate(Spot by)
{
    cairo_translate(cairo(), by.x, by.y);
    return *this;
}

Pen& Pen::scale(double x, double y)
{
    cairo_scale(cairo(), notZero(x), notZero(y));
    return *this;
}

Pen& Pen::rotate(double degrees)
{
    cairo_rotate(cairo(), degrees * kTurn / 360);
    return *this;
}

Pen& Pen::move(Spot to)
{
    cairo_move_to(cairo(), to.x, to.y);
    return *this;
}

Pen& Pen::line(Spot to)
{
    cairo_line_to(cairo(), to.x, to.y);
    return *this;
}

Pen& Pen::bend(Spot control, Spot to)
{
    Spot from;
    cairo_get_current_point(cairo(), &from.x, &from.y);
    // Cairo has only cubic curves, so the quadratic control is split in two. From 0 by 30 to 60
    // the controls are 20 and 40. The curve starts at the current point, so there must be one.
    const Spot first = (from + control * 2) * (1 / 3.0);
    const Spot second = (to + control * 2) * (1 / 3.0);
    cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, to.x, to.y);
    return *this;
}

Pen& Pen::close()
{
    cairo_close_path(cairo());
    return *this;
}

Pen& Pen::rect(Spot corner, Spot size, double radius)
{
    // The radius is at most half the shorter side: 3 on a box of 10 by 4 becomes 2.
    radius = std::max(0.0, std::min({radius, size.x / 2, size.y / 2}));
    const Spot low = corner + Spot{radius, radius};
    const Spot high = corner + size - Spot{radius, radius};
    cairo_new_sub_path(cairo());
    double angle = 0;
    // Corners run clockwise from the bottom right. Cairo joins each arc to the one before, which
    // draws the straight edges.
    for (Spot centre : {high, Spot{low.x, high.y}, low, Spot{high.x, low.y}}) {
        cairo_arc(cairo(), centre.x, centre.y, radius, angle, angle + kTurn / 4);
        angle += kTurn / 4;
    }
    return close();
}

Pen& Pen::ellipse(Spot centre, Spot radii)
{
    // The matrix is restored on return, so a later stroke keeps an even width instead of being
    // stretched with the circle.
    const Saved saved = save();
    translate(centre).scale(radii.x, radii.y);
    cairo_new_sub_path(cairo());
    cairo_arc(cairo(), 0, 0, 1, 0, kTurn);
    return close();
}

Pen& Pen::polygon(const std::vector<Spot>& corners)
{
    // With no current point, the first line only moves there, so the polygon is not joined to an
    // earlier path.
    cairo_new_sub_path(cairo());
    for (Spot corner : corners)
        line(corner);
    return close();
}

Pen& Pen::leaf(Spot from, Spot control, Spot to, double width)
{
    const Spot along = to - from;
    // A bend reaches half way to its control, so each side bulges by half the width and the leaf
    // is as wide as asked in the middle.
    const Spot across = Spot{-along.y, along.x} * (width / notZero(std::hypot(along.x, along.y)));
    return move(from).bend(control + across, to).bend(control - across, from).close();
}

// Reads absolute coordinates and draws once enough numbers have gathered. A move turns into L, so
// "M0 0 10 0 10 10Z" is a move, two lines and a close. Spaces and commas are skipped.
Pen& Pen::path(std::string_view commands)
{
    char command = 'M';
    std::vector<double> n;
    for (const char* at = commands.begin(); at != commands.end();) {
        double number = 0;
        if (const auto [end, error] = std::from_chars(at, commands.end(), number); error == std::errc()) {
            n.push_back(number);
            at = end;
        } else if (const char letter = *at++; letter == 'Z') {
            close();
        } else if (letter >= 'A') {
            command = letter;
        }
        if (n.size() < (command == 'C' ? 6u : command == 'Q' ? 4u : 2u))
            continue;
        switch (command) {
        case 'C': cairo_curve_to(cairo(), n[0], n[1], n[2], n[3], n[4], n[5]); break;
        case 'Q': bend({n[0], n[1]}, {n[2], n[3]}); break;
        case 'L': line({n[0], n[1]}); break;
        default: move({n[0], n[1]}), command = 'L';
        }
        n.clear();
    }
    return *this;
}

void Pen::use(const Paint& paint)
{
    // A single ink also has to leave here because the spacing below divides by one less than the
    // number of stops.
    if (paint.stops.size() == 1)
        return cairo_set_source_rgba(cairo(), paint.stops[0].r, paint.stops[0].g, paint.stops[0].b, paint.stops[0].a);
    cairo_pattern_t* pattern = paint.isRadial
                                   ? cairo_pattern_create_radial(0, 0, 0, 0, 0, 1)
                                   : cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
    if (paint.isRadial) {
        cairo_matrix_t matrix;
        // The pattern is a unit circle, and this matrix takes picture points to it. With centre
        // 50,50 and radii 20,10 the point 70,50 becomes 1,0, where the last ink lies.
        cairo_matrix_init_scale(&matrix, 1 / notZero(paint.to.x), 1 / notZero(paint.to.y));
        cairo_matrix_translate(&matrix, -paint.from.x, -paint.from.y);
        cairo_pattern_set_matrix(pattern, &matrix);
    }
    double step = 0;
    // Three inks sit at 0, 0.5 and 1.
    for (const Ink& stop : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, step++ / (paint.stops.size() - 1), stop.r, stop.g, stop.b, stop.a);
    cairo_set_source(cairo(), pattern);
    cairo_pattern_destroy(pattern);
}

void Pen::fill(const Paint& paint)
{
    use(paint);
    cairo_fill(cairo());
}

void Pen::stroke(const Paint& paint, double width)
{
    use(paint);
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

// The first fill preserves the path so that the stroke can follow the same outline.
void Pen::ink(const Paint& paint, const Paint& outline, double width)
{
    use(paint);
    cairo_fill_preserve(cairo());
    stroke(outline, width);
}

// The clip can only shrink, until an enclosing save is restored.
void Pen::clip()
{
    cairo_clip(cairo());
}

void Pen::wash(const Paint& paint)
{
    use(paint);
    cairo_paint(cairo());
}

void Pen::stamp(const Bitmap& bitmap, Spot corner, double alpha)
{
    cairo_set_source_surface(cairo(), surfaceOf(bitmap).get(), corner.x, corner.y);
    cairo_paint_with_alpha(cairo(), alpha);
    // Replacing the source makes Cairo let go of the surface, whose borrowed pixels may not live
    // much longer.
    use(kWhite);
}

// Only the bitmap's alpha counts here; the colour comes from the paint.
void Pen::stencil(const Bitmap& bitmap, const Paint& paint, Spot corner)
{
    use(paint);
    cairo_mask_surface(cairo(), surfaceOf(bitmap).get(), corner.x, corner.y);
}

} // namespace wuxia::demo
