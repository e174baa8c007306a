/*
 * Declares four config tables for the poem game, each tied to one XML path and keyed by the field
 * named in its KeyedTable base. A static read() turns one row into a data struct, and the getters
 * then look rows up by key. A lookup hands out a pointer to const, which is null for a key without
 * a row.
 */
#pragma once

#include "base/Goods.h"
#include "config/Table.h"

#include <array>
#include <optional>

namespace wuxia {

struct sPoemChar {
    int number = 0; ///< Its place in the couplet, from 1.
    std::string text;
};

using PoemChars = std::array<sPoemChar, 14>;

struct PoemConfData {
    int ID = 0;
    // 1 marks a couplet of fourteen characters; any other value, the default 0 included, counts as
    // ten.
    int Type = 0;
    // Has fourteen slots whatever the Type, so a loop must stop at length() and not at
    // chars.size().
    PoemChars chars;

    /// The number of characters in use.
    int length() const { return Type == 1 ? 14 : 10; }
};

class PoemConf : public KeyedTable<PoemConf, PoemConfData, &PoemConfData::ID> {
public:
    static constexpr std::string_view kPath = "config/PoemConf.xml";
    static Row read(RowReader& row);

    const Row* GetPoemConfData(int id) const { return find(id); }
    /// The couplet with its second line shuffled. An unknown id is a failed check.
    std::optional<PoemChars> RandPoemCharList(int id) const;
};

struct PoemRewardConfData {
    int Score = 0;
    std::vector<RewardItem> Normal_Reward;
    std::vector<RewardItem> VIP_Reward;
};

// The key is the score itself and not a running id, so a score between two rows has no row of its
// own; GetAwardNum() serves those.
class PoemRewardConf : public KeyedTable<PoemRewardConf, PoemRewardConfData, &PoemRewardConfData::Score> {
public:
    static constexpr std::string_view kPath = "config/PoemRewardConf.xml";
    static Row read(RowReader& row);

    // A reference to the table's own rows and not a copy, so it must not outlive the table.
    const Rows& GetPoemRewardConfDatas() const { return rows(); }
    /// How many of the rewards that score reaches.
    int GetAwardNum(int score) const;
};

struct PoemTimeConfData {
    int Question = 0;
    int Time = 0;
};

class PoemTimeConf : public KeyedTable<PoemTimeConf, PoemTimeConfData, &PoemTimeConfData::Question> {
public:
    static constexpr std::string_view kPath = "config/PoemTimeConf.xml";
    static Row read(RowReader& row);

    const Row* GetPoemTimeConfData(int question) const { return find(question); }
};

struct PoemYuanBaoConfData {
    int Num = 0;
    int YuanBao = 0;
};

class PoemYuanBaoConf : public KeyedTable<PoemYuanBaoConf, PoemYuanBaoConfData, &PoemYuanBaoConfData::Num> {
public:
    static constexpr std::string_view kPath = "config/PoemYuanBaoConf.xml";
    static Row read(RowReader& row);

    const Row* GetPoemYuanBaoConfData(int num) const { return find(num); }
};

} // namespace wuxia
