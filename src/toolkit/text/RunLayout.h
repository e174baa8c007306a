#pragma once

#include "base/Geometry.h"
#include "base/SegmentAndColor.h"

#include <functional>
#include <span>
#include <vector>

namespace wuxia {

using Segments = std::vector<SegmentAndColor>;

/// When a line is full. Lines break at "\n" and where `mayBreakBetween` allows (anywhere with `breaksAnywhere`), also
/// between runs, and hold at least one character: a word that fills a line alone breaks where it is full.
enum class WrapRule {
    /// A line stays narrower than the width.
    Below,
    /// The same, and a "\r" ends a piece without ending its line.
    BelowSplitAtReturn,
    /// Characters that would fit if each were a cell wide are taken unmeasured, but for a run's last. Else as Below.
    ByCells,
    /// A line may be as wide as the width, counted in whole points.
    UpTo,
};

struct RunLayoutOptions {
    float fontSize = 20;
    /// 0 never wraps.
    float width = 0;
    WrapRule rule = WrapRule::Below;
    float cellWidth = 0;
    /// A line breaks at whichever character fills it, in a word too.
    bool breaksAnywhere = false;
    /// The width of a run that stands as one picture; 0 for a run of text.
    std::function<float(const SegmentAndColor&)> pictureWidth;
};

/// Where the runs of a text stand, line by line.
struct RunLayout {
    /// As much of one run as stands on one line. Never empty.
    struct Piece {
        std::size_t run = 0;
        std::string text;
        int line = 0;
        float x = 0;
        bool isPicture = false;
        /// A picture that found no room on the line before.
        bool wrapped = false;
    };

    std::vector<Piece> pieces;
    /// There is always a first line, and one after a final "\n".
    std::vector<float> lineWidths{0};

    int lineCount() const { return static_cast<int>(lineWidths.size()); }
};

RunLayout layOutRuns(std::span<const SegmentAndColor> runs, const RunLayoutOptions& options);

/// The size of one Chinese character.
Size characterCell(float fontSize);

} // namespace wuxia
