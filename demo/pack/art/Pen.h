#pragma once

#include "demo/pack/art/Bitmap.h"
#include "demo/pack/art/Paint.h"

#include <cairo.h>

#include <memory>

namespace wuxia::demo {

/// Draws on a bitmap. Shapes add to the current path; `fill`, `stroke`, `ink` and `clip` use it up.
class Pen {
public:
    /// Restores the transformation and the clip when it goes out of scope.
    using Saved = std::unique_ptr<cairo_t, decltype(&cairo_restore)>;

    explicit Pen(Bitmap& bitmap);

    cairo_t* cairo() const { return m_cairo.get(); }
    const Bitmap& bitmap() const { return m_bitmap; }

    [[nodiscard]] Saved save();
    Pen& translate(Spot by);
    Pen& scale(double x, double y);
    Pen& scale(double factor) { return scale(factor, factor); }
    Pen& rotate(double degrees);

    Pen& move(Spot to);
    Pen& line(Spot to);
    Pen& bend(Spot control, Spot to);
    Pen& close();
    Pen& rect(Spot corner, Spot size, double radius = 0);
    Pen& ellipse(Spot centre, Spot radii);
    Pen& circle(Spot centre, double radius) { return ellipse(centre, {radius, radius}); }
    Pen& polygon(const std::vector<Spot>& corners);
    /// A brush stroke that is pointed at both ends and swells to `width` as it passes `control`.
    Pen& leaf(Spot from, Spot control, Spot to, double width);
    /// The absolute SVG commands M, L, Q, C and Z.
    Pen& path(std::string_view commands);

    void fill(const Paint& paint);
    void stroke(const Paint& paint, double width);
    /// Fills, then outlines.
    void ink(const Paint& paint, const Paint& outline, double width);
    void clip();
    /// Covers everything inside the clip.
    void wash(const Paint& paint);
    void stamp(const Bitmap& bitmap, Spot corner = {}, double alpha = 1);
    /// Paints through the bitmap's alpha.
    void stencil(const Bitmap& bitmap, const Paint& paint, Spot corner = {});

private:
    void use(const Paint& paint);

    Bitmap& m_bitmap;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_cairo;
};

} // namespace wuxia::demo
