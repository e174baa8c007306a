#include "config/CharacterManager.h"

#include "base/AnimationTimes.h"
#include "base/Check.h"
#include "base/PropertyList.h"
#include "config/CampaignTables.h"
#include "config/ContestTables.h"
#include "config/HeroTables.h"
#include "config/RowReader.h"

namespace wuxia {
namespace {

constexpr int kFallbackModel = 0;
constexpr int kNoEntry = 0;
constexpr int kLeapEntry = 1;
constexpr int kUntimedEntry = 3;
constexpr int kLastEntry = 5;

/// When the frames of one animation file start; all at 0 when the file cannot be read.
class Timing {
public:
    Timing(const ConfigTables& tables, const std::string& file)
    {
        if (const auto content = tables.readFile(file))
            if (const auto list = utilFile::createDictionaryWithContents(*content))
                m_times = animationFrameTimes(*list, file);
    }

    float total() const { return m_times.empty() ? 0 : m_times.back(); }
    /// A frame that the animation lacks starts at its end.
    float startOf(int frame) const { return frame >= 0 && frame < std::ssize(m_times) ? m_times[frame] : total(); }

private:
    std::vector<float> m_times;
};

std::string animationFile(int model, std::string_view action)
{
    return fmt::format("characterModel/{0}/{0}_{1}.ani", model, action);
}

void readEntry(const ConfigTables& tables, RowReader& row, CharacterData& model)
{
    model.appearType = row.integer("appearType");
    check(model.appearType >= kNoEntry && model.appearType <= kLastEntry, "appearType invalide");
    if (model.appearType == kNoEntry)
        return;
    model.bornFile = animationFile(model.id, "born");
    if (model.appearType < kLeapEntry || model.appearType == kUntimedEntry || model.appearType > kLastEntry)
        return;
    const Timing born(tables, model.bornFile);
    model.appearTime = born.total();
    if (model.appearType == kLeapEntry)
        model.appearFrameTime = born.startOf(row.integer("appearParam"));
}

void readAttack(const ConfigTables& tables, RowReader& row, CharacterData& model)
{
    model.attackFile = animationFile(model.id, "attack");
    const Timing attack(tables, model.attackFile);
    model.attackHitTime = attack.startOf(row.integer("phyAtkCallBackFrame"));
    model.attackTime = attack.total();
    model.phyMode = row.integer("phyMode");
    if (model.phyMode == 1)
        model.beatEffectFile = row.text("beatEffectFile", "null");
    model.hasItem = row.integer("hasItem") == 1;
    if (model.hasItem) {
        model.itemFile = row.text("itemFile", "null");
        model.shootPos = row.point("shootPos");
    }
}

void readSkill(const ConfigTables& tables, RowReader& row, CharacterData& model)
{
    if (row.integer("hasSkillAnimation") != 1) {
        model.skillFile = model.attackFile;
        model.skillHitTime = model.attackHitTime;
        model.skillTime = model.attackTime;
        model.skillMode = model.phyMode;
        return;
    }
    model.skillFile = animationFile(model.id, "skill");
    const Timing skill(tables, model.skillFile);
    model.skillHitTime = skill.startOf(row.integer("skillCallBackFrame"));
    model.skillTime = skill.total();
    model.skillMode = row.integer("skillMode");
}

float readStandRatio(RowReader& row)
{
    const int feet = row.integer("standPosY");
    const int height = row.integer("frameH");
    return height == 0 ? 0 : static_cast<float>(feet) / static_cast<float>(height);
}

} // namespace

CharacterData CharacterManager::read(RowReader& row) const
{
    const int id = row.integer("id");
    const std::string head = Strprintf("head/%d.png", id);
    Row model{
        .id = id,
        .itemPlayMode = row.integer("itemPlayMode"),
        .shootPosSkill = row.point("shootPosSkill"),
        .standRatio = readStandRatio(row),
        .centerPosY = row.integer("centerPosY"),
        .headPosY = row.integer("headPosY"),
        .beatEffectPos = row.integer("beatEffectPos"),
        .deadSoundEffectId = row.integer("deadSoundEffectId"),
        .skillSoundEffectId = row.integer("skillSoundEffectId"),
        .standFile = animationFile(id, "stand"),
        .forwardFile = animationFile(id, "for"),
        .backFile = animationFile(id, "back"),
        .beatFile = animationFile(id, "beat"),
        .headPicture = tables().hasFile(head) ? head : "head/0.png",
        .iconOffset = row.point("iconOffset"),
    };
    model.beatTime = Timing(tables(), model.beatFile).total();
    readEntry(tables(), row, model);
    readAttack(tables(), row, model);
    readSkill(tables(), row, model);
    return model;
}

const CharacterData* CharacterManager::GetCharacterDataByModelId(int modelId) const
{
    const Row* model = find(modelId);
    return model ? model : find(kFallbackModel);
}

const CharacterData* CharacterManager::GetCharacterDataByHeroId(int heroId) const
{
    const HeroConfigData* hero = tables().get<HeroConfig>().find(heroId);
    return check(hero, "heroConfigData invalide") ? GetCharacterDataByModelId(hero->ModelId) : nullptr;
}

const CharacterData* CharacterManager::GetCharacterDataByMonsterId(int monsterId) const
{
    const MonsterConfigData* monster = tables().get<MonsterConfig>().find(monsterId);
    return check(monster, "monsterConfigData invalide") ? GetCharacterDataByModelId(monster->model) : nullptr;
}

const CharacterData* CharacterManager::GetBossCharacterData(int bossLevel) const
{
    const BossConfigData* boss = tables().get<BossConfig>().find(bossLevel);
    return check(boss, "bossConfigData invalide") ? GetCharacterDataByModelId(boss->Model) : nullptr;
}

} // namespace wuxia
