/*
 * Judges whether a hero may rank up, splits the rank name for the success message and lays the
 * rank items out along a path that repeats every four.
 */
#include "features/growth/invest/InvestRules.h"

#include "config/HeroTables.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kNotNextRank = 1074, kLevelTooLow = 1007, kPiecesShort = 1517;
constexpr Point kCircleSteps[4] = {{44, 115}, {182, 164}, {324, 70}, {466, 164}};

/// The last start of a character at or before byte `at` of a UTF-8 text, so that a cut there keeps whole characters.
std::size_t characterStart(std::string_view text, std::size_t at)
{
    at = std::min(at, text.size());
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

} // namespace

std::optional<int> rankUpRefusal(int level, const RankUpState& state, const XuanRankConfigData* row)
{
    // Ranks go up one at a time: a hero at rank 3 may ask for level 4 alone.
    if (level != state.heroRank + 1)
        return kNotNextRank;
    if (!row)
        return std::nullopt;
    if (state.playerLevel < row->Build_Level)
        return kLevelTooLow;
    if (state.scrollPieces < row->Scroll_Num || state.stonePieces < row->Stone_Num)
        return kPiecesShort;
    return std::nullopt;
}

std::string rankUpTip(std::string_view name, std::string_view suffix)
{
    // A 4-byte name puts both cuts at 4, so the middle part is empty. Bytes after the second cut
    // are dropped.
    const std::size_t first = characterStart(name, 6), second = characterStart(name, 9);
    return std::string(name.substr(0, first)) + " - " + std::string(name.substr(first, second - first)) +
           std::string(suffix);
}

Point rankCirclePos(int index)
{
    // Index 6 takes step 2 of the second group: x = 560 + 324 = 884, y = 70.
    const Point step = kCircleSteps[index % 4];
    return {560.f * static_cast<float>(index / 4) + step.x, step.y};
}

} // namespace wuxia
