#pragma once

#include "base/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

namespace wuxia {

/// Texels copied from one corner to another, within one picture or from one to another.
struct TexelCopy {
    int fromX = 0, fromY = 0, toX = 0, toY = 0, width = 0, height = 0;
};

/// A picture's room on the shared page.
struct PagePlace {
    Point origin; ///< Of the picture, in the page's pixels.
    bool opaque = false;
    /// The frame in which it was last drawn or prepared.
    unsigned frame = 0;
    /// False once it has given up its room, until it is placed again.
    bool placed = true;
};

/// The rooms of the pictures on a page, on shelves of about their height, as a cache: the room of a picture gone from
/// it is reused, and when it is full, a shelf whose pictures neither this frame nor, if it can be, the last has drawn
/// is cleared for the newcomer; only when none can be are the pictures that the frame draws packed afresh, while the
/// others give up their rooms. It knows nothing of GL: whoever holds the page's pixels moves them as it is told.
class ShelfPacker {
public:
    /// GL keeps every texel of the page, used or not. Packed afresh when full, what a frame draws fills a fraction of
    /// it.
    static constexpr int kWidth = 2048;
    static constexpr int kHeight = 1024;

    /// Whether a picture of that size shares the page, rather than have a GL texture of its own.
    static bool fits(Size size);

    /// The places used from now on are the frame's.
    void beginFrame() { ++m_frame; }
    unsigned frame() const { return m_frame; }

    /// Room for a picture, and what became of the others to make it.
    struct Room {
        Point corner;
        enum class Change { None, Packed, Emptied } change = Change::None;
        /// Packed afresh, how what the frame draws moves on the page.
        std::vector<TexelCopy> moves;
    };

    /// Room for a picture of that size: on a shelf of about its height, in the room of a gone picture, on a taller
    /// shelf, or on shelves cleared of what the last `framesKept` frames have not drawn, counting this one (the most
    /// that it may keep first, then fewer). If `mayMove`, else with what the frame draws packed afresh, into half of
    /// the page if it can be, so as to leave room for the frames after it, or else with the page emptied; without it,
    /// none.
    std::optional<Room> reserve(int width, int height, unsigned framesKept, bool mayMove);
    /// Gives the room at `corner`, as reserved, to the place.
    std::shared_ptr<PagePlace> add(PagePlace place, Point corner, Size size);
    /// The rows of the page down to its lowest shelf.
    int rowsUsed() const;
    /// Takes every room.
    void empty();
    /// Frees the rooms of places that only the page still holds.
    void freeGone();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Slot {
        std::shared_ptr<PagePlace> place;
        Point corner;
        Size size;
    };
    /// Shelves side by side.
    struct Run {
        std::size_t first = 0, end = 0;
        int height = 0;
        unsigned drawn = 0;
        auto cost() const { return std::pair(height, drawn); }
    };

    /// Room that leaves the others where they are.
    std::optional<Point> roomAsItIs(int width, int height, unsigned framesKept);
    /// Packs the places that this frame has drawn afresh, tallest first, and takes the rooms of the others; with room
    /// to spare, into half of the page. Nothing, and nothing changes, when they do not fit.
    std::optional<std::vector<TexelCopy>> repack(bool withRoomToSpare);
    /// Room on a shelf of about that height, or else on a new one; with `anyHeight`, else on the lowest of the taller
    /// shelves that has room left.
    std::optional<Point> shelfRoom(int width, int height, bool anyHeight);
    /// The room of a gone picture that fits.
    std::optional<Point> reuseRoom(int width, int height);
    /// Gives a picture of that size the room's corner, and keeps what it leaves of the room for others.
    Point leaveRest(const Slot& room, int width, int height);
    /// Clears shelves side by side that hold no picture which the last `framesKept` frames have drawn, and makes them
    /// one of at least that height. Their pictures give up their rooms, though nothing moves. False when no such
    /// shelves are high enough.
    bool clearUndrawnShelves(int height, unsigned framesKept);
    /// The lowest and least recently drawn of such shelves.
    std::optional<Run> undrawnShelves(int height, unsigned framesKept) const;
    /// The last frame that drew on each shelf.
    std::vector<unsigned> lastDrawn() const;

    unsigned m_frame = 0;
    std::vector<Shelf> m_shelves;
    std::vector<Slot> m_slots;
    /// The rooms of pictures that were gone when the frame began, and what pictures left of the rooms that they took,
    /// for others of their size or smaller.
    std::vector<Slot> m_free;
};

} // namespace wuxia
