/*
 * Paints samples of the sources' pictures and lays them out on one PNG. printsOf paints the frames
 * and picks the part of each to show, arrange writes a position into each print and returns the
 * height, and contactSheet stamps them. arrange has to run before the stamping, since it sets both
 * the sheet's size and the places.
 */
#include "demo/pack/art/Painters.h"
#include "demo/pack/output/Jobs.h"

#include <algorithm>

namespace wuxia::demo {

namespace {

constexpr int kSheetWidth = 1900;
constexpr int kTallestSheet = 16000;
constexpr int kWidestPrint = 930;
constexpr int kCaptionHeight = 14;
constexpr int kGap = 8;
constexpr int kFramesShown = 4;

struct Print {
    std::string caption;
    Bitmap bitmap;
    PixelBox shown;
    double scale = 1;
    int x = 0;
    int y = 0;
};

std::vector<Print> printsOf(const Sources& sources, std::string_view filter)
{
    std::vector<Print> prints;
    Words ignored;
    const auto add = [&](const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures) {
            const int count = std::min(picture.frames, kFramesShown);
            if ((picture.origin + ' ' + picture.name).find(filter) == std::string::npos)
                continue;
            for (int index = 0; index < count; ++index) {
                // Takes the middle of `count` equal stretches of the animation: 8 frames with a
                // count of 4 give frames 1, 3, 5 and 7, and a single frame gives 0.
                Bitmap bitmap = paintPicture(picture, (2 * index + 1) * picture.frames / (2 * count), ignored);
                const PixelBox shown = picture.frames > 1 ? bitmap.inkedBox() : bitmap.box();
                prints.push_back({index ? "" : std::filesystem::path(picture.name).stem().string(), std::move(bitmap),
                                  shown, std::min(1.0, 1.0 * kWidestPrint / shown.width)});
            }
        }
    };
    for (const auto& [path, pictures] : sources.atlases)
        add(pictures);
    add(sources.images);
    for (const Reel& reel : sources.reels)
        add(reel.animations);
    return prints;
}

/// Sets the prints in rows and returns the sheet's height.
int arrange(std::vector<Print>& prints)
{
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (Print& print : prints) {
        // The caption is reckoned at 6 pixels a letter, so a narrow print still leaves room for
        // its name.
        const int width = std::max<int>(print.shown.width * print.scale, print.caption.size() * 6 + 6);
        if (x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        print.x = x;
        print.y = y;
        x += width + kGap;
        // Keeps the lowest edge so far, so that the next row starts below the tallest print of
        // this one.
        bottom = std::max<int>(bottom, y + kCaptionHeight + print.shown.height * print.scale + kGap);
    }
    return std::min(bottom, kTallestSheet);
}

} // namespace

std::string contactSheet(const Sources& sources, std::string_view filter)
{
    std::vector<Print> prints = printsOf(sources, filter);
    Bitmap sheet(kSheetWidth, arrange(prints));
    Pen pen(sheet);
    pen.wash(rgb(0x545e63));
    for (const Print& print : prints) {
        const auto saved = pen.save();
        pen.translate({1.0 * print.x, 1.0 * print.y});
        traceText(pen, print.caption, {0, 9}, 11);
        pen.fill(kWhite);
        pen.translate({0, kCaptionHeight}).scale(print.scale);
        // The offset counts in the bitmap's own pixels, as the scale is already set; it brings the
        // corner of the shown box to the print's place.
        pen.stamp(print.bitmap, {-1.0 * print.shown.x, -1.0 * print.shown.y});
    }
    return sheet.png();
}

} // namespace wuxia::demo
