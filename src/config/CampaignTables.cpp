/*
 * Turns rows of the campaign's tables into typed records and answers questions about their waves.
 * Gates and tower fights share readEncounter() and the Encounter base, but differ in how many
 * waves they read. Gate rows also consult CharacterManager and MonsterConfig while they are read;
 * the other readers use only their own row.
 */
#include "config/CampaignTables.h"

#include "base/Check.h"
#include "config/AttributeColumns.h"
#include "config/CharacterManager.h"
#include "config/Quality.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr AttributeColumns kMonsterColumns{.blood = "B",
                                           .phyAttack = "PA",
                                           .phyDF = "PD",
                                           .uniAttack = "UA",
                                           .uniDF = "UD",
                                           .hit = "H",
                                           .dodge = "Do",
                                           .crit = "C",
                                           .tenacity = "Te"};

// Pairs numbered columns: n = 2 reads DropItem2 with DropItemProb2.
std::array<DropChance, 3> readDrops(RowReader& row, std::string_view idPrefix, std::string_view chancePrefix)
{
    return row.each<3>([&](int n) {
        return DropChance{row.integer(Numbered(idPrefix, n)), row.integer(Numbered(chancePrefix, n))};
    });
}

// waveCount may be at most 3, the size of waves. Waves beyond it keep their zeros, so
// GetTotalGroup() leaves them out.
void readEncounter(RowReader& row, int waveCount, Encounter& encounter)
{
    encounter.name = row.text("GN");
    for (int number = 1; number <= waveCount; ++number) {
        MonsterWave& wave = encounter.waves[number - 1];
        // The digits after M and B are the wave and then the slot or line, all from 1: wave 2
        // takes its method from M2, its monsters from M21 to M29, its boss from B2 and its lines
        // from B21 to B25.
        wave.method = row.integer(Numbered("M", number));
        wave.monsters = row.each<9>([&](int slot) { return row.integer(Numbered("M", 10 * number + slot)); });
        wave.boss = row.integer(Numbered("B", number));
        for (int line = 0; line < std::ssize(wave.lines); ++line)
            wave.lines[line] = row.value(Numbered("B", 10 * number + line + 1), "null");
    }
    encounter.exp = row.integer("E");
    encounter.copper = row.integer("CC");
    encounter.prestige = row.integer("AP");
    encounter.backgroundOffset = row.integer("P");
}

} // namespace

CopyConfigData CopyConfig::read(RowReader& row)
{
    return {
        .CopyID = row.integer("CopyID"),
        .CopyName = row.text("CopyName"),
        .CopyType = row.integer("CopyType"),
        .PreCopy = row.integers("PreCopy", ";"),
        .CopyLevel = row.integer("CopyLevel"),
        .LocatedMap = row.integer("LocatedMap"),
        .CopyIcon = row.text("CopyIcon"),
        .gates = row.series<6>("Gate"),
        .drops = readDrops(row, "DropItem", "DropItemProb"),
        .FirstPassReward = row.integer("FirstPassReward"),
        .items = readDrops(row, "Item", "ItemProb"),
        .UnopenPicPos = row.lastingPoint("UnopenPicPos"),
        .TextPos = row.lastingPoint("TextPos"),
        .BuildCenterPos = row.lastingPoint("BuildCenterPos"),
        .BuildRadius = row.integer("BuildRadius"),
        .TaskFlag = row.integer("TaskFlag"),
        .ShowLevel = row.integer("ShowLevel"),
    };
}

std::vector<const CopyConfigData*> CopyConfig::GetCopyConfigDatByTypeLocal(int type, int map) const
{
    return rowsIf([&](const Row& copy) { return copy.CopyType == type && copy.LocatedMap == map; });
}

std::vector<const CopyConfigData*> CopyConfig::copiesToShow(int type, int map) const
{
    std::vector<const Row*> copies = GetCopyConfigDatByTypeLocal(type, map);
    // front() needs a row, so an empty list passes null to be reported; the caller still gets the
    // empty list.
    needed(copies.empty() ? nullptr : copies.front(), "CopyConfig has no copy on the map %d of the kind %d", map, type);
    return copies;
}

const GateConfigData* GateConfig::gateToFight(int id) const
{
    // A missing gate is reported by gateToShow() and yields null below, so the second report is
    // only for a gate that exists but has no monster.
    const Row* gate = gateToShow(id);
    return gate ? needed(gate->GetTotalGroup() > 0 ? gate : nullptr, "GateConfig has no monster at gate %d", id)
                : nullptr;
}

// Compares each wave with nine empty slots. Monsters in the first and third waves only give 2, so
// the result is a count and not the index after the last filled wave.
int Encounter::GetTotalGroup() const
{
    constexpr std::array<int, 9> kNobody{};
    return static_cast<int>(
        std::ranges::count_if(waves, [&](const MonsterWave& wave) { return wave.monsters != kNobody; }));
}

// A wave outside 0 to 2 gives -1. In a wave of 0, 501, 501 the monster 501 gives 1, its first
// slot. An ID of 0 marks an empty slot and is no monster to ask for.
int Encounter::GetPos(int wave, int monster) const
{
    check(monster != 0, "");
    if (wave < 0 || wave >= std::ssize(waves))
        return -1;
    const auto& monsters = waves[wave].monsters;
    const auto found = std::ranges::find(monsters, monster);
    return found == monsters.end() ? -1 : static_cast<int>(found - monsters.begin());
}

GateConfigData GateConfig::read(RowReader& row) const
{
    // Designated initializers cannot name members of the base Encounter, so the row is filled by
    // assignment.
    Row gate;
    gate.ID = row.integer("ID");
    const int leader = row.integer("GI");
    gate.headPicture = tables().get<CharacterManager>().GetHeadPictureByMonsterId(leader);
    // The registry has told of the missing monster already; the gate tells of its empty head as well.
    check(tables().get<MonsterConfig>().find(leader), "");
    readEncounter(row, 3, gate);
    gate.staminaCost = row.integer("CT");
    gate.DIP = row.integer("DIP");
    gate.power = row.integer("POW");
    gate.background = row.text("S");
    gate.drops = row.groupHeads("DI", ";");
    gate.extraDrop = row.integer("DP");
    return gate;
}

MonsterConfigData MonsterConfig::read(RowReader& row)
{
    Row monster{
        .ID = row.integer("ID"),
        .name = row.text("N"),
        .description = row.text("D"),
        .career = row.integer("F"),
        .skill = row.integer("U"),
        .quality = row.integer("Q"),
        .P = row.integer("P"),
        .T = row.integer("T"),
        .level = row.integer("L"),
        .attributes = kMonsterColumns.read(row),
        .model = row.integer("M"),
        .spirit = row.integer("Me"),
        .skillLevel = row.integer("UL"),
        .attackArea = row.integer("AA", 1),
    };
    // A false result here does not drop the row.
    check(isCareer(monster.career), "");
    check(isQuality(monster.quality), "");
    return monster;
}

TowerConfigData TowerConfig::read(RowReader& row)
{
    return {
        .cengshu = row.integer("cengshu"),
        .cengshumingcheng = row.text("cengshumingcheng"),
        .gates = row.series<5>("GateID"),
    };
}

// Adds up blood slot by slot, so a monster in two slots counts twice: 300, 300 and 1000 give 1600.
// An ID that the table lacks adds nothing.
int TowerCopyConfigData::GetTotalBlood(const MonsterConfig& monsters) const
{
    int blood = 0;
    // TowerCopyConfig reads one wave, so the count is 0 or 1 and can serve as the bound of the
    // index.
    for (int wave = 0; wave < GetTotalGroup(); ++wave) {
        for (const int id : waves[wave].monsters) {
            const MonsterConfigData* monster = monsters.find(id);
            // The ID is tested first, since an empty slot is not a missing monster.
            if (id != 0 && check(monster, "GetTotalBlood"))
                blood += monster->attributes.blood;
        }
    }
    return blood;
}

TowerCopyConfigData TowerCopyConfig::read(RowReader& row)
{
    Row fight;
    fight.ID = row.integer("ID");
    // Fills only the first wave, from M1, M11 to M19, B1 and B11 to B15.
    readEncounter(row, 1, fight);
    fight.dragonCoins = row.integer("DC");
    return fight;
}

TwelfthConfData TwelfthConf::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Icon = row.text("Icon"),
        .Name = row.text("Name"),
        .Finish_Copy = row.integer("Finish_Copy"),
        .goods = row.series<4>("Good"),
        .Map_ID = row.integer("Map_ID"),
        .YuanBao = row.integer("YuanBao"),
        .Copper_Coin = row.integer("Copper_Coin"),
        .CopyIcon = row.text("CopyIcon"),
    };
}

} // namespace wuxia
