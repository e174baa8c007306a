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

struct Segment {
    int x;
    int y;
    int width;
};

/// The lowest place on the skyline where a box fits within `width`, as {segment, y}; the segment is -1 if none.
std::pair<int, int> lowestPlace(const std::vector<Segment>& skyline, int boxWidth, int boxHeight, int width)
{
    int best = -1;
    int bestTop = 0;
    int bestY = 0;
    for (std::size_t first = 0; first < skyline.size(); ++first) {
        const int x = skyline[first].x;
        if (x + boxWidth > width)
            break;
        int y = 0;
        for (std::size_t under = first; under < skyline.size() && skyline[under].x < x + boxWidth; ++under)
            y = std::max(y, skyline[under].y);
        if (best < 0 || y + boxHeight < bestTop) {
            best = static_cast<int>(first);
            bestTop = y + boxHeight;
            bestY = y;
        }
    }
    return {best, bestY};
}

/// Lays the boxes, tallest first, each where its top stays lowest; returns the height used.
int layOnSkyline(std::vector<Slot>& slots, int width)
{
    std::vector<Segment> skyline{{0, 0, width}};
    int height = 0;
    for (Slot& slot : slots) {
        const int boxWidth = slot.source.width + 2 * kBleed;
        const int boxHeight = slot.source.height + 2 * kBleed;
        const auto [first, y] = lowestPlace(skyline, boxWidth, boxHeight, width);
        const int x = skyline[first].x;
        slot.x = x + kBleed;
        slot.y = y + kBleed;
        height = std::max(height, y + boxHeight);

        // The box's top replaces the skyline beneath it; a segment it covers in part keeps the rest.
        auto covered = skyline.begin() + first;
        auto past = covered;
        while (past != skyline.end() && past->x + past->width <= x + boxWidth)
            ++past;
        if (past != skyline.end() && past->x < x + boxWidth) {
            past->width -= x + boxWidth - past->x;
            past->x = x + boxWidth;
        }
        skyline.insert(skyline.erase(covered, past), {x, y + boxHeight, boxWidth});
    }
    return height;
}

/// Lays the boxes on shelves, in their order; returns the height used.
int layOnShelves(std::vector<Slot>& slots, int width)
{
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
    return height;
}

/// Packs the slots into the smallest texture among a range of widths, and returns the texture's bounds.
PixelBox arrange(std::vector<Slot>& slots)
{
    std::ranges::stable_sort(slots, [](const Slot& a, const Slot& b) {
        return std::pair(a.source.height, a.source.width) > std::pair(b.source.height, b.source.width);
    });
    double area = 0;
    int narrowest = 2;
    for (const Slot& slot : slots) {
        area += (slot.source.width + 2 * kBleed) * (slot.source.height + 2 * kBleed);
        narrowest = std::max(narrowest, slot.source.width + 2 * kBleed);
    }
    // Neither way of laying is always the tighter one: each is tried at a range of widths.
    const int square = static_cast<int>(std::sqrt(area));
    using Lay = int (*)(std::vector<Slot>&, int);
    Lay bestLay = layOnShelves;
    int bestWidth = 0;
    long long bestArea = 0;
    for (const Lay lay : {layOnShelves, layOnSkyline}) {
        for (int step = 0; step <= 40; ++step) {
            const int width =
                std::max(narrowest, std::min(kLargestTexture, static_cast<int>(square * (0.7 + step * 0.03))));
            const int height = std::max(lay(slots, width), 2);
            if (height <= kLargestTexture && (bestWidth == 0 || 1LL * width * height < bestArea)) {
                bestLay = lay;
                bestWidth = width;
                bestArea = 1LL * width * height;
            }
        }
    }
    if (bestWidth == 0)
        bestWidth = std::max(narrowest, std::min(kLargestTexture, square * 2));
    return {0, 0, bestWidth, std::max(bestLay(slots, bestWidth), 2)};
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

bool samePixels(const Slot& a, const Slot& b)
{
    if (a.source.width != b.source.width || a.source.height != b.source.height)
        return false;
    for (int y = 0; y < a.source.height; ++y)
        for (int x = 0; x < a.source.width; ++x)
            if (a.frame->bitmap.at(a.source.x + x, a.source.y + y) !=
                b.frame->bitmap.at(b.source.x + x, b.source.y + y))
                return false;
    return true;
}

} // namespace

Files packAtlas(const std::string& path, const std::vector<AtlasFrame>& frames, bool trim, Words& errors)
{
    // A frame whose pixels another has already (an animation that holds a pose, a button's unchanged state) takes
    // no room of its own: both name the same place in the texture.
    std::vector<Slot> slots;
    std::vector<std::pair<Slot, std::size_t>> copies;
    for (const AtlasFrame& frame : frames) {
        const Slot slot{&frame, trim ? frame.bitmap.inkedBox() : frame.bitmap.box()};
        const auto same = std::ranges::find_if(slots, [&](const Slot& other) { return samePixels(slot, other); });
        if (same == slots.end())
            slots.push_back(slot);
        else
            copies.emplace_back(slot, same - slots.begin());
    }
    std::vector<const AtlasFrame*> originals;
    for (const Slot& slot : slots)
        originals.push_back(slot.frame);

    const PixelBox bounds = arrange(slots);
    if (bounds.height > kLargestTexture)
        errors.push_back(path + " is too full for one texture");

    Bitmap texture(bounds.width, bounds.height);
    markup::Pairs descriptions;
    for (const Slot& slot : slots) {
        copyWithBleed(slot, texture);
        descriptions.emplace_back(slot.frame->name, describe(slot));
    }
    for (auto& [copy, original] : copies) {
        const Slot& placed = *std::ranges::find(slots, originals[original], &Slot::frame);
        copy.x = placed.x;
        copy.y = placed.y;
        descriptions.emplace_back(copy.frame->name, describe(copy));
    }
    const auto texturePath = std::filesystem::path(path).replace_extension(".png");
    const std::string metadata = markup::dict(
        {{"format", "<integer>2</integer>"}, {"textureFileName", markup::string(texturePath.filename().string())}});
    return {{path, markup::plist({{"frames", markup::dict(descriptions)}, {"metadata", metadata}})},
            {texturePath.string(), texture.png()}};
}

} // namespace wuxia::demo
