/*
 * Places small pictures on a shared page of kWidth by kHeight in horizontal shelves, and takes the
 * room back when they go or stay undrawn. A request first looks for room that disturbs nothing,
 * then clears shelves that recent frames left undrawn, and only with the caller's leave repacks or
 * empties the page. What add() returns is shared with the packer: `placed` turns false when the
 * picture loses its room, and `origin` shifts when it moves. Shelves lie without gaps from row 0
 * down, in order of y, which the searches and rowsUsed() rely on.
 */
#include "engine/draw/ShelfPacker.h"

#include <algorithm>
#include <utility>

namespace wuxia {
namespace {

constexpr float kLargestSharedArea = 200 * 200;
constexpr float kLongestSharedSide = 512;
constexpr int kShelfStep = 8;

// Rounds up to a multiple of kShelfStep, so that pictures of nearly equal height can share a
// shelf: 17 becomes 24, 16 stays 16.
int shelfHeight(int height)
{
    return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

} // namespace

bool ShelfPacker::fits(Size size)
{
    // Both limits count: 80 by 500 passes with exactly 40000, while 50 by 600 has less area but
    // too long a side.
    return !size.empty() && size.width * size.height <= kLargestSharedArea &&
           std::max(size.width, size.height) <= kLongestSharedSide;
}

std::optional<ShelfPacker::Room> ShelfPacker::reserve(int width, int height, unsigned framesKept, bool mayMove)
{
    if (const std::optional<Point> corner = roomAsItIs(width, height, framesKept))
        return Room{*corner};
    if (!mayMove)
        return std::nullopt;
    // Packed into the whole page, what fits into half of it lies as it would there.
    for (const bool withRoomToSpare : {true, false}) {
        if (std::optional<std::vector<TexelCopy>> moves = repack(withRoomToSpare)) {
            // After a repack every picture left was drawn in this frame, so there are no undrawn
            // shelves to clear and 0 frames will do.
            if (const std::optional<Point> corner = roomAsItIs(width, height, 0))
                return Room{*corner, Room::Change::Packed, std::move(*moves)};
            break;
        }
    }
    empty();
    // The result is dereferenced unchecked: a request must fit an empty page.
    return Room{*roomAsItIs(width, height, 0), Room::Change::Emptied};
}

// Goes from the least wasteful room to the most: a snug or new shelf, a freed room, a much taller
// shelf, and last the shelves not drawn for `framesKept` frames, then for one frame fewer each
// time. It stops at 1, so nothing drawn in the current frame is cleared; 0 clears nothing.
std::optional<Point> ShelfPacker::roomAsItIs(int width, int height, unsigned framesKept)
{
    std::optional<Point> corner = shelfRoom(width, height, false);
    if (!corner)
        corner = reuseRoom(width, height);
    if (!corner)
        corner = shelfRoom(width, height, true);
    for (; !corner && framesKept > 0; --framesKept)
        if (clearUndrawnShelves(height, framesKept))
            corner = shelfRoom(width, height, true);
    return corner;
}

std::shared_ptr<PagePlace> ShelfPacker::add(PagePlace place, Point corner, Size size)
{
    // Counts as drawn now, so that a later request in this frame cannot clear it away.
    place.frame = m_frame;
    place.placed = true;
    return m_slots.emplace_back(std::make_shared<PagePlace>(place), corner, size).place;
}

std::optional<Point> ShelfPacker::shelfRoom(int width, int height, bool anyHeight)
{
    height = shelfHeight(height);
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.height >= height && shelf.used + width <= kWidth; };
    // Snug means at most a quarter too high: a height of 40 accepts shelves up to 50.
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& shelf) { return hasRoom(shelf) && shelf.height <= height + height / 4; });
    // `shelf` is the end here, so the new shelf goes last and the order by y holds.
    if (shelf == m_shelves.end() && rowsUsed() + height <= kHeight)
        shelf = m_shelves.insert(shelf, {.y = rowsUsed(), .height = height});
    if (shelf == m_shelves.end() && anyHeight)
        for (auto taller = m_shelves.begin(); taller != m_shelves.end(); ++taller)
            if (hasRoom(*taller) && (shelf == m_shelves.end() || taller->height < shelf->height))
                shelf = taller;
    if (shelf == m_shelves.end())
        return std::nullopt;
    shelf->used += width;
    return Point{shelf->used - width, shelf->y};
}

std::optional<Point> ShelfPacker::reuseRoom(int width, int height)
{
    const auto fits = [&](const Slot& slot) { return slot.size.width >= width && slot.size.height >= height; };
    auto room = m_free.end();
    for (auto slot = m_free.begin(); slot != m_free.end(); ++slot)
        if (fits(*slot) &&
            (room == m_free.end() || slot->size.width * slot->size.height < room->size.width * room->size.height))
            room = slot;
    if (room == m_free.end())
        return std::nullopt;
    // A copy, since the erasure and the rooms that leaveRest() adds would invalidate the iterator.
    const Slot taken = *room;
    m_free.erase(room);
    return leaveRest(taken, width, height);
}

Point ShelfPacker::leaveRest(const Slot& room, int width, int height)
{
    // What the picture leaves of the room, beside it and below it, is room for smaller ones.
    const Point corner = room.corner;
    // The two rests never overlap: 70 by 40 taken from 100 by 60 leaves 30 by 40 beside it and 100
    // by 20 below. Strips thinner than kShelfStep are given up.
    if (room.size.width - width >= kShelfStep)
        m_free.push_back({nullptr, corner + Point(width, 0), {room.size.width - width, static_cast<float>(height)}});
    if (room.size.height - height >= kShelfStep)
        m_free.push_back({nullptr, corner + Point(0, height), {room.size.width, room.size.height - height}});
    return corner;
}

std::vector<unsigned> ShelfPacker::lastDrawn() const
{
    std::vector<unsigned> drawn(m_shelves.size(), 0);
    for (const Slot& slot : m_slots) {
        // The last shelf that starts at or above the slot. An exact match on y would miss pictures
        // in a reused rest, which may lie further down their shelf.
        const auto shelf = std::ranges::upper_bound(m_shelves, static_cast<int>(slot.corner.y), {}, &Shelf::y) - 1;
        unsigned& frame = drawn[shelf - m_shelves.begin()];
        frame = std::max(frame, slot.place->frame);
    }
    return drawn;
}

std::optional<ShelfPacker::Run> ShelfPacker::undrawnShelves(int height, unsigned framesKept) const
{
    const std::vector<unsigned> drawn = lastDrawn();
    const int below = kHeight - rowsUsed();
    // Shelves side by side, high enough together, that hold nothing which those frames have drawn: the fewest rows,
    // and then those drawn longest ago.
    std::optional<Run> best;
    for (std::size_t first = 0; first < m_shelves.size(); ++first) {
        Run run{.first = first, .end = first};
        // With 3 frames kept in frame 10, a shelf last drawn in frame 7 qualifies and one drawn in
        // frame 8 ends the run.
        while (run.end < m_shelves.size() && drawn[run.end] + framesKept <= m_frame && run.height < height) {
            run.height += m_shelves[run.end].height;
            run.drawn = std::max(run.drawn, drawn[run.end++]);
            // A run that reaches the last shelf also gains the unused rows beneath it.
            if (run.end == m_shelves.size())
                run.height += below;
        }
        if (run.height >= height && (!best || run.cost() < best->cost()))
            best = run;
    }
    return best;
}

bool ShelfPacker::clearUndrawnShelves(int height, unsigned framesKept)
{
    height = shelfHeight(height);
    const std::optional<Run> run = undrawnShelves(height, framesKept);
    if (!run)
        return false;
    const int top = m_shelves[run->first].y;
    const auto within = [&](const Slot& slot) { return slot.corner.y >= top && slot.corner.y < top + run->height; };
    std::erase_if(m_slots, [&](const Slot& slot) {
        if (!within(slot))
            return false;
        slot.place->placed = false;
        return true;
    });
    // The merged shelf hands out its whole width again, so free rooms inside it would be given
    // away twice.
    std::erase_if(m_free, within);
    m_shelves.erase(m_shelves.begin() + static_cast<std::ptrdiff_t>(run->first) + 1,
                    m_shelves.begin() + static_cast<std::ptrdiff_t>(run->end));
    m_shelves[run->first] = {.y = top, .height = run->height};
    return true;
}

// Keeps only what this frame has drawn and returns the copies that the caller must make of its
// texels. On failure nothing has changed, since members are written only after all pictures have
// found a place.
std::optional<std::vector<TexelCopy>> ShelfPacker::repack(bool withRoomToSpare)
{
    std::vector<Slot> drawn;
    std::ranges::copy_if(m_slots, std::back_inserter(drawn),
                         [this](const Slot& slot) { return slot.place->frame == m_frame; });
    // Tallest first, so the picture that opens a shelf sets a height that suffices for all that
    // follow on it.
    std::ranges::stable_sort(drawn, std::greater{}, [](const Slot& slot) { return slot.size.height; });

    // From the tallest on, row by row.
    std::vector<Shelf> shelves;
    std::vector<TexelCopy> moves;
    const int rows = withRoomToSpare ? kHeight / 2 : kHeight;
    for (const Slot& slot : drawn) {
        const int width = static_cast<int>(slot.size.width), height = static_cast<int>(slot.size.height);
        if (shelves.empty() || shelves.back().used + width > kWidth)
            shelves.push_back(
                {.y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height, .height = shelfHeight(height)});
        Shelf& shelf = shelves.back();
        if (shelf.y + shelf.height > rows)
            return std::nullopt;
        moves.push_back(
            {static_cast<int>(slot.corner.x), static_cast<int>(slot.corner.y), shelf.used, shelf.y, width, height});
        shelf.used += width;
    }

    for (const Slot& slot : m_slots)
        slot.place->placed = false;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        Slot& slot = drawn[i];
        const Point corner(moves[i].toX, moves[i].toY);
        slot.place->placed = true;
        // Shifted by the same distance as the corner, so any offset between the two survives the
        // move.
        slot.place->origin = slot.place->origin + (corner - slot.corner);
        slot.corner = corner;
    }
    m_shelves = std::move(shelves);
    m_slots = std::move(drawn);
    m_free.clear();
    return moves;
}

int ShelfPacker::rowsUsed() const
{
    return m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
}

void ShelfPacker::empty()
{
    for (const Slot& slot : m_slots)
        slot.place->placed = false;
    m_slots.clear();
    m_free.clear();
    m_shelves.clear();
}

void ShelfPacker::freeGone()
{
    // A picture drawn in this frame cannot go before the frame's end.
    std::erase_if(m_slots, [this](const Slot& slot) {
        // A count of 1 means that only the packer still holds the place. The shelf's `used` stays
        // as it is; the room comes back through m_free.
        if (slot.place.use_count() > 1)
            return false;
        m_free.push_back({nullptr, slot.corner, slot.size});
        return true;
    });
}

} // namespace wuxia
