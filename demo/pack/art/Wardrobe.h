#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace wuxia::demo {

/// A flat shape of a figure.
struct Piece {
    /// One of the figure's colours by its argument's name ("robe"), or a colour. Empty for a line.
    std::string_view tone;
    std::string_view path;
    bool outlined = true;
};

using Pieces = std::vector<Piece>;
using Rack = std::map<std::string_view, Pieces>;

/// Measured from the middle of the head, whose radius is about 25.
struct Hairstyle {
    /// Hangs behind the body and streams in the wind.
    Pieces tail;
    Pieces front;
};

extern const std::map<std::string_view, Hairstyle> kHairstyles;
extern const Rack kHats;
extern const Rack kBeards;
extern const Rack kMasks;
/// Measured from the hips.
extern const Rack kGear;
/// Measured from the grip, pointing along the x axis.
extern const Rack kWeapons;

/// A beast's head is measured like a person's, the rest from the middle of its body.
struct Breed {
    Pieces tail;
    Pieces coat;
    Pieces ears;
    Pieces face;
};

extern const std::map<std::string_view, Breed> kBreeds;

} // namespace wuxia::demo
