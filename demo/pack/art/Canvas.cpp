/*
 * Turns the text arguments of a layer into numbers, points, inks and paints. The larger readers
 * build on the smaller ones: spot goes through measure, and paint through inks and inkOf. Text
 * that can't be read doesn't stop the drawing; it adds a line to the shared problems list and
 * yields 0 or white.
 */
#include "demo/pack/art/Canvas.h"

#include <charconv>

namespace wuxia::demo {

double Canvas::measure(std::string_view text, double whole) const
{
    if (text.find('~') != std::string_view::npos) {
        const Words keys = splitAt(text, '~');
        // The clamp keeps index + 1 inside keys when time is 1. With three keys, time 0.75 gives
        // position 1.5, halfway between the second and the third.
        const double position = std::clamp(time, 0.0, 0.9999) * (keys.size() - 1);
        const size_t index = static_cast<size_t>(position);
        return std::lerp(measure(keys[index], whole), measure(keys[index + 1], whole), position - index);
    }
    double sum = 0;
    // Terms add up until the text ends: "100%-8" with a whole of 200 gives 200 - 8 = 192, and an
    // empty text gives 0 without a problem.
    for (const char* at = text.begin(); at != text.end();) {
        double term = 0;
        // from_chars accepts a minus sign but no plus sign, so a plus is stepped over first.
        const auto [end, error] = std::from_chars(at + (*at == '+'), text.end(), term);
        if (error != std::errc()) {
            problems.push_back('"' + std::string(text) + "\" is not a number");
            return 0;
        }
        const bool relative = end != text.end() && *end == '%';
        sum += relative ? term * whole / 100 : term;
        at = end + relative;
    }
    return sum;
}

Spot Canvas::spot(std::string_view key) const
{
    const Words parts = splitAt(text(key), ',');
    // A single part serves as both x and y, with per cent taken of the width and then of the
    // height.
    return {measure(parts.front(), size.x), measure(parts.back(), size.y)};
}

Ink Canvas::inkOf(std::string_view text) const
{
    const std::optional<Ink> ink = parseInk(text);
    if (!ink)
        problems.push_back('"' + std::string(text) + "\" is not a colour");
    return ink.value_or(kWhite);
}

std::vector<Ink> Canvas::inks(std::string_view key) const
{
    std::vector<Ink> stops;
    for (const std::string& stop : splitAt(text(key), ','))
        stops.push_back(inkOf(stop));
    // Gradients are not premultiplied, so a clear end takes its neighbour's hue rather than passing through black.
    for (size_t index = 0; index < stops.size() && stops.size() > 1; ++index)
        if (stops[index].a == 0)
            stops[index] = stops[index ? index - 1 : 1].faded(0);
    return stops;
}

Paint Canvas::paint(std::string_view key) const
{
    const std::string& shade = text("shade");
    if (shade == "radial")
        return Paint::radial(centre(), centre(), inks(key));
    return {{}, shade == "across" ? Spot{size.x, 0} : shade == "slant" ? size : Spot{0, size.y}, inks(key)};
}

} // namespace wuxia::demo
