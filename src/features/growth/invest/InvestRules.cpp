#include "features/growth/invest/InvestRules.h"

#include "base/Strings.h"
#include "config/HeroTables.h"

namespace wuxia {
namespace {

constexpr int kNotNextRank = 1074, kLevelTooLow = 1007, kPiecesShort = 1517;
constexpr Point kCircleSteps[4] = {{44, 115}, {182, 164}, {324, 70}, {466, 164}};

std::string joined(const std::vector<std::string>& characters, std::size_t from, std::size_t count)
{
    std::string part;
    for (std::size_t i = from; i < characters.size() && i < from + count; ++i)
        part += characters[i];
    return part;
}

} // namespace

std::optional<int> rankUpRefusal(int level, const RankUpState& state, const XuanRankConfigData* row)
{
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
    const std::vector<std::string> characters = utilString::Utf8StringSplit(name);
    return joined(characters, 0, 2) + " - " + joined(characters, 2, 1) + std::string(suffix);
}

Point rankCirclePos(int index)
{
    const Point step = kCircleSteps[index % 4];
    return {560.f * static_cast<float>(index / 4) + step.x, step.y};
}

} // namespace wuxia
