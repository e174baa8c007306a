#include "demo/pack/output/Atlas.h"

#include "demo/pack/world/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace wuxia::demo {

namespace {

constexpr int kLargestTexture = 4096;
/// Each frame's edge is repeated this far, so that filtering never picks up a neighbour.
constexpr int kBleed = 1;

struct Slot {
    const AtlasFrame* frame;
    PixelBox source;
    int x = 0;
    int y = 0;
};

/// Lays the slots on shelves, tallest first, and returns the texture's bounds.
PixelBox arrange(std::vector<Slot>& slots)
{
    std::ranges::stable_sort(slots, std::greater(), [](const Slot& slot) { return slot.source.height; });
    double area = 0;
    int width = 2;
    for (const Slot& slot : slots) {
        area += (slot.source.width + 2 * kBleed) * (slot.source.height + 2 * kBleed);
        width = std::max(width, slot.source.width + 2 * kBleed);
    }
    width = std::max(width, std::min(kLargestTexture, static_cast<int>(std::sqrt(area) * 1.2)));

    int x = 0;
    int shelf = 0;
    int height = 0;
    for (Slot& slot : slots) {
        if (x + slot.source.width + 2 * kBleed > width) {
            x = 0;
            shelf = height;
        }
        slot.x = x + kBleed;
        slot.y = shelf + kBleed;
        x += slot.source.width + 2 * kBleed;
        height = std::max(height, shelf + slot.source.height + 2 * kBleed);
    }
    return {0, 0, width, std::max(height, 2)};
}

void copyWithBleed(const Slot& slot, Bitmap& texture)
{
    const PixelBox& source = slot.source;
    for (int y = -kBleed; y < source.height + kBleed; ++y)
        for (int x = -kBleed; x < source.width + kBleed; ++x)
            texture.at(slot.x + x, slot.y + y) = slot.frame->bitmap.at(source.x + std::clamp(x, 0, source.width - 1),
                                                                       source.y + std::clamp(y, 0, source.height - 1));
}

std::string describe(const Slot& slot)
{
    const PixelBox& source = slot.source;
    const Bitmap& whole = slot.frame->bitmap;
    const auto pair = [](double first, double second) { return fmt::format("{{{},{}}}", first, second); };
    // The offset leads from the whole frame's centre to the trimmed one's, with y upwards.
    return markup::dict(
        {{"frame", markup::string('{' + pair(slot.x, slot.y) + ',' + pair(source.width, source.height) + '}')},
         {"offset", markup::string(pair(source.x + (source.width - whole.width()) / 2.0,
                                        (whole.height() - source.height) / 2.0 - source.y))},
         {"rotated", "<false/>"},
         {"sourceSize", markup::string(pair(whole.width(), whole.height()))}});
}

} // namespace

Files packAtlas(const std::string& path, const std::vector<AtlasFrame>& frames, bool trim, Words& errors)
{
    std::vector<Slot> slots;
    for (const AtlasFrame& frame : frames)
        slots.push_back({&frame, trim ? frame.bitmap.inkedBox() : frame.bitmap.box()});
    const PixelBox bounds = arrange(slots);
    if (bounds.height > kLargestTexture)
        errors.push_back(path + " is too full for one texture");

    Bitmap texture(bounds.width, bounds.height);
    markup::Pairs descriptions;
    for (const Slot& slot : slots) {
        copyWithBleed(slot, texture);
        descriptions.emplace_back(slot.frame->name, describe(slot));
    }
    const auto texturePath = std::filesystem::path(path).replace_extension(".png");
    const std::string metadata = markup::dict(
        {{"format", "<integer>2</integer>"}, {"textureFileName", markup::string(texturePath.filename().string())}});
    return {{path, markup::plist({{"frames", markup::dict(descriptions)}, {"metadata", metadata}})},
            {texturePath.string(), texture.png()}};
}

} // namespace wuxia::demo
