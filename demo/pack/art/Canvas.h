#pragma once

#include "demo/pack/art/Pen.h"
#include "demo/pack/script/Recipe.h"

#include <algorithm>

namespace wuxia::demo {

/// What a painter works with: a pen whose origin is the top left of the layer's box, and the layer's arguments.
struct Canvas {
    Pen& pen;
    const Layer& layer;
    Spot size;
    /// How far the animation has run, from 0 to 1; a half in still pictures.
    double time;
    Words& problems;

    Spot centre() const { return size * 0.5; }
    double side() const { return std::min(size.x, size.y); }

    const std::string& text(std::string_view key) const { return layer[key]; }
    bool has(std::string_view key) const { return !text(key).empty(); }

    /// Reads "12", "50%" or "100%-8" (per cent of `whole`), or "a~b~c", which passes through these over time.
    double measure(std::string_view text, double whole = 1) const;
    double number(std::string_view key) const { return measure(text(key)); }
    /// Per cent are of the box's shorter side.
    double length(std::string_view key) const { return measure(text(key), side()); }
    /// Reads "x,y"; per cent are of the box's width and height.
    Spot spot(std::string_view key) const;

    Ink inkOf(std::string_view text) const;
    Ink ink(std::string_view key) const { return inkOf(text(key)); }
    std::vector<Ink> inks(std::string_view key) const;
    /// One ink or a gradient over the box, which runs as the argument "shade" says: down, across, slant or radial.
    Paint paint(std::string_view key) const;

    /// The entry of `table` that the argument names; a problem and the first entry when there is none.
    template <typename Table>
    const auto& choice(std::string_view key, const Table& table) const
    {
        const auto found = table.find(text(key));
        if (found != table.end())
            return found->second;
        std::string names;
        for (const auto& entry : table)
            names.append(" ").append(entry.first);
        problems.push_back(std::string(key) + " \"" + text(key) + "\" is none of" + names);
        return table.begin()->second;
    }
};

} // namespace wuxia::demo
