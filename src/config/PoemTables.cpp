/*
 * Reads the poem game's tables, deals out the characters of a poem in mixed order and counts the
 * rewards that a score has reached.
 */
#include "config/PoemTables.h"

#include "base/Random.h"
#include "config/RowReader.h"

namespace wuxia {
namespace {

std::vector<RewardItem> readGoods(RowReader& row, std::string_view column)
{
    std::vector<RewardItem> goods;
    // Each group must hold at least two numbers, since both are indexed without a size test.
    for (const std::vector<int>& numbers : row.groups(column, "|", ",", 2))
        goods.push_back({numbers[0], numbers[1]});
    return goods;
}

} // namespace

PoemConfData PoemConf::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Type = row.integer("Type"),
        .chars = row.each<14>([&](int n) {
            // The number is stored with the character, so its original place is still known after
            // shuffling.
            return sPoemChar{n, row.text(Numbered("Num", n))};
        }),
    };
}

// Only the second half is mixed, by swaps within it. With a length of 14, half is 7, and a random
// 0.5 gives 7 + 0.5 * 6 = 10 as the place to swap with.
std::optional<PoemChars> PoemConf::RandPoemCharList(int id) const
{
    const Row* poem = require(id, "GetPoemConfData failed");
    if (!poem)
        return std::nullopt;
    // Shuffles a copy, so the poem in the table keeps its order for the next call.
    PoemChars chars = poem->chars;
    const int half = poem->length() / 2;
    for (int i = half; i < poem->length(); ++i) {
        const float place =
            static_cast<float>(half) + static_cast<float>(utilRandom::unit()) * static_cast<float>(half - 1);
        std::swap(chars[i], chars[static_cast<int>(place)]);
    }
    return chars;
}

PoemRewardConfData PoemRewardConf::read(RowReader& row)
{
    return {
        .Score = row.integer("Score"),
        .Normal_Reward = readGoods(row, "Normal_Reward"),
        .VIP_Reward = readGoods(row, "VIP_Reward"),
    };
}

int PoemRewardConf::GetAwardNum(int score) const
{
    // upper_bound() finds the first row above the score, so a score equal to a row's counts as
    // reached. With rows at 10, 20 and 30, a score of 20 gives 2 and a score of 5 gives 0.
    return static_cast<int>(std::distance(rows().begin(), rows().upper_bound(score)));
}

PoemTimeConfData PoemTimeConf::read(RowReader& row)
{
    return {
        .Question = row.integer("Question"),
        .Time = row.integer("Time"),
    };
}

PoemYuanBaoConfData PoemYuanBaoConf::read(RowReader& row)
{
    return {
        .Num = row.integer("Num"),
        .YuanBao = row.integer("YuanBao"),
    };
}

} // namespace wuxia
