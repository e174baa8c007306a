/*
 * Answers who on a side can be aimed at. The row, line and whole-side queries build lists of
 * living fighters in slot order, and GetTarget() maps each range to one of them or to a single
 * pick from their results. A slot holds its row and line in one number, row times kLineCount plus
 * line, and rows are searched around the formation until one has somebody alive. Nothing here
 * changes the side; only the random picks advance the generator they are given.
 */
#include "base/Check.h"
#include "fight/sides/FightSideInfo.h"

#include <functional>

namespace wuxia {

namespace {

constexpr float kLowBloodShare = 0.7F;
// Serves as the index of both the middle row and the middle line.
constexpr int kMiddle = 1;

/// For each line, all lines from the nearest to the farthest.
constexpr std::array<std::array<int, kLineCount>, kLineCount> kLineOrders{{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};

int pickAtRandom(SlotList slots, Random& random)
{
    return slots.empty() ? kNoSlot : slots[random.randInt(0, slots.size() - 1)];
}

/// The first of them on ties.
int withLeast(SlotList slots, auto measure)
{
    // Lists run in slot order and min_element keeps the first minimum, so the lowest slot wins a
    // tie.
    return slots.empty() ? kNoSlot : *std::ranges::min_element(slots, std::less{}, measure);
}

} // namespace

SlotList FightSideInfo::GetAll() const
{
    SlotList living;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (fighters[slot].alive())
            living.add(slot);
    }
    return living;
}

SlotList FightSideInfo::livingInRow(int row) const
{
    SlotList living;
    for (int slot = row * kLineCount; slot < (row + 1) * kLineCount; ++slot) {
        if (fighters[slot].alive())
            living.add(slot);
    }
    return living;
}

SlotList FightSideInfo::GetFrontRow(int row) const
{
    SlotList living;
    // Row 1 leads to the order 1, 2, 0. The list stays empty only when the whole side is dead.
    for (int step = 0; step < kRowCount && living.empty(); ++step)
        living = livingInRow((row + step) % kRowCount);
    return living;
}

SlotList FightSideInfo::GetBehindRow(int row) const
{
    SlotList living;
    // Adding kRowCount keeps the left side of the remainder from going negative: from row 0 the
    // order is 0, 2, 1.
    for (int step = 0; step < kRowCount && living.empty(); ++step)
        living = livingInRow((row + kRowCount - step) % kRowCount);
    return living;
}

SlotList FightSideInfo::GetMidRow() const
{
    const SlotList living = livingInRow(kMiddle);
    // An empty middle row falls back to the first row with somebody alive.
    return living.empty() ? GetFrontRow() : living;
}

SlotList FightSideInfo::GetLineByCol(int line) const
{
    const SlotList living = GetAll();
    // Settles on one line first, then the loop gathers all living fighters on it. With nobody
    // alive the loop has nothing to visit, so the value found here does not matter.
    const int nearest = GetLineByPos(GetPriorityPosByLineOrder(living, line));
    SlotList onLine;
    for (int slot : living) {
        if (GetLineByPos(slot) == nearest)
            onLine.add(slot);
    }
    return onLine;
}

int FightSideInfo::GetRandAll(Random& random) const
{
    return pickAtRandom(GetAll(), random);
}

int FightSideInfo::GetRandFront(Random& random, int row) const
{
    return pickAtRandom(GetFrontRow(row), random);
}

int FightSideInfo::GetRandBehind(Random& random, int row) const
{
    return pickAtRandom(GetBehindRow(row), random);
}

int FightSideInfo::withMostBlood() const
{
    // The blood is negated so that the search for the least finds the most.
    return withLeast(GetAll(), [&](int slot) { return -fighters[slot].blood; });
}

int FightSideInfo::GetPriorityPosByLineOrder(SlotList candidates, int line)
{
    for (int wanted : kLineOrders[line]) {
        for (int slot : candidates) {
            if (GetLineByPos(slot) == wanted)
                return slot;
        }
    }
    return kNoSlot;
}

SlotList FightSideInfo::GetTarget(TargetRange range, int reference, Random& random) const
{
    // Apart from Self, the reference only lends its line, so it may be a slot of the opposing
    // side.
    const int line = GetLineByPos(reference);
    switch (range) {
    case TargetRange::FrontOne: return {GetFrontByLine(line)};
    case TargetRange::BackOne: return {GetBehindByLine(line)};
    case TargetRange::FrontRow: return GetFrontRow();
    case TargetRange::MiddleRow: return GetMidRow();
    case TargetRange::BackRow: return GetBehindRow();
    case TargetRange::All: return GetAll();
    case TargetRange::RandomOne: return {GetRandAll(random)};
    case TargetRange::LeastBlood: return {withLeast(GetAll(), [&](int slot) { return fighters[slot].blood; })};
    case TargetRange::MostBlood: return {withMostBlood()};
    // When nobody living holds the door, the aim turns to the front fighter, as for FrontOne.
    case TargetRange::BornDoor: return {IsMethodPosWork() ? GetMethodBornDoorPos() : GetFrontByLine(line)};
    case TargetRange::Self: return {reference};
    case TargetRange::LowestBloodShare: return {withLeast(GetAll(), [&](int slot) { return GetBloodPercent(slot); })};
    case TargetRange::Line: return GetLineByCol(line);
    case TargetRange::None: break;
    }
    failCheck("rangeType invalide");
    return {};
}

bool FightSideInfo::IsRangeCharacterLowBlood(TargetRange range, int reference, Random& random) const
{
    return std::ranges::any_of(GetTarget(range, reference, random),
                               [&](int slot) { return GetBloodPercent(slot) < kLowBloodShare; });
}

int FightSideInfo::GetAtkTargetPos(TargetRange range, SlotList targets)
{
    if (!targets.empty()) {
        const int first = std::ranges::min(targets);
        if (targets.size() == 1 || range == TargetRange::Line)
            return first;
        // A row is struck from its middle, whether or not a target stands there: targets 3 and 5
        // give 3 - 0 + 1 = 4.
        if (range == TargetRange::FrontRow || range == TargetRange::MiddleRow || range == TargetRange::BackRow)
            return first - GetLineByPos(first) + kMiddle;
    }
    failCheck("GetAtkTargetPos");
    return kNoSlot;
}

} // namespace wuxia
