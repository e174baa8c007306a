#pragma once

#include "demo/pack/script/Recipe.h"

namespace wuxia::demo {

struct SourceFile {
    std::string name;
    std::string text;
};

/// A still picture, or with several frames an animation.
struct Picture {
    std::string name;
    /// "file:line" of its source.
    std::string origin;
    int width = 0;
    int height = 0;
    Layer recipe;
    int frames = 1;
    double delay = 0;
};

/// Animations that share one atlas.
struct Reel {
    std::string atlas;
    std::vector<Picture> animations;
};

struct Sound {
    std::string file;
    std::string origin;
    bool loops = false;
    Layer recipe;
};

/// The touchable area of a picture, with its points measured from the anchor.
struct Outline {
    std::string name;
    Picture picture;
    double anchorX = 0.5;
    double anchorY = 0.5;
};

/// Everything that the sources ask for. The keys of the outer maps are paths in the pack.
struct Sources {
    std::vector<Picture> images;
    std::map<std::string, std::vector<Picture>> atlases;
    std::vector<Reel> reels;
    std::map<std::string, std::vector<Outline>> outlines;
    /// Flat property lists: texts, settings and particles.
    std::map<std::string, Arguments> dictionaries;
    std::map<int, Sound> sounds;
    /// The rows of the character model table.
    std::vector<Arguments> models;

    /// Mistakes that fail the build, and remarks that do not; each starts with "file:line".
    Words errors;
    Words warnings;
};

/// Reads the files as one whole: a recipe, look or picture may be used before, or in another file than, its line.
Sources readSources(std::span<const SourceFile> files, Cookbook cookbook);

} // namespace wuxia::demo
