/*
 * Builds character models from table rows in two steps. read() fills what the row states and sets
 * aside in m_untimed the frame numbers at which the model's times are to be taken. timed() later
 * opens the animation files, turns those frames into times and drops the entry. Lookups that
 * return a model pass through timed(), while the one for a head picture uses the row as read.
 * Hero, monster and boss lookups first get a model number from their own tables and then share the
 * fallback to model 0.
 */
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

    // The last start time counts as the length. With times 0, 0.1 and 0.25, total() is 0.25,
    // startOf(1) is 0.1, and both startOf(7) and startOf(-1) are 0.25.
    float total() const { return m_times.empty() ? 0 : m_times.back(); }
    /// A frame that the animation lacks starts at its end.
    float startOf(int frame) const { return frame >= 0 && frame < std::ssize(m_times) ? m_times[frame] : total(); }

private:
    std::vector<float> m_times;
};

// Model 12 with the action "born" gives "characterModel/12/12_born.ani".
std::string animationFile(int model, std::string_view action)
{
    return fmt::format("characterModel/{0}/{0}_{1}.ani", model, action);
}

// True for 1, 2, 4 and 5. Type 3 has a born file as well, but that file is not opened for its
// length, so its appearTime stays 0.
bool hasTimedEntry(int appearType)
{
    return appearType >= kLeapEntry && appearType != kUntimedEntry && appearType <= kLastEntry;
}

void readEntry(RowReader& row, CharacterData& model)
{
    model.appearType = row.integer("appearType");
    check(model.appearType >= kNoEntry && model.appearType <= kLastEntry, "appearType invalide");
    if (model.appearType != kNoEntry)
        model.bornFile = animationFile(model.id, "born");
}

void readAttack(RowReader& row, CharacterData& model)
{
    model.attackFile = animationFile(model.id, "attack");
    model.phyMode = row.integer("phyMode");
    if (model.phyMode == 1)
        model.beatEffectFile = row.text("beatEffectFile", "null");
    model.hasItem = row.integer("hasItem") == 1;
    if (model.hasItem) {
        model.itemFile = row.text("itemFile", "null");
        model.shootPos = row.point("shootPos");
    }
}

// Has to run after readAttack(): a model without a skill animation borrows attackFile and phyMode,
// which would still be empty and 0 before it.
void readSkill(RowReader& row, CharacterData& model, bool hasAnimation)
{
    if (!hasAnimation) {
        model.skillFile = model.attackFile;
        model.skillMode = model.phyMode;
        return;
    }
    model.skillFile = animationFile(model.id, "skill");
    model.skillMode = row.integer("skillMode");
}

// Feet at 30 in a frame 120 high give 0.25. The casts keep the fraction, which integer division
// would cut to 0, and a height of 0 gives 0 instead of a division by zero.
float readStandRatio(RowReader& row)
{
    const int feet = row.integer("standPosY");
    const int height = row.integer("frameH");
    return height == 0 ? 0 : static_cast<float>(feet) / static_cast<float>(height);
}

} // namespace

CharacterData CharacterManager::read(RowReader& row)
{
    // Read ahead of the other columns because the picture and animation names are built from it.
    const int id = row.integer("id");
    const std::string head = Strprintf("head/%d.png", id);
    // The initialisers have to follow the order in which CharacterData declares its fields. Those
    // left out keep their defaults until readEntry(), readAttack(), readSkill() or, for the times,
    // timed() sets them.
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
    readEntry(row, model);
    readAttack(row, model);
    Cues cues{.attackHitFrame = row.integer("phyAtkCallBackFrame"),
              .hasSkillAnimation = row.integer("hasSkillAnimation") == 1};
    // The frame columns are read only where they apply. For any other entry type appearFrame stays
    // 0, and timed() does not look at it.
    if (model.appearType == kLeapEntry)
        cues.appearFrame = row.integer("appearParam");
    if (cues.hasSkillAnimation)
        cues.skillHitFrame = row.integer("skillCallBackFrame");
    readSkill(row, model, cues.hasSkillAnimation);
    // The first of two rows with one id is the one kept, and so are its cues.
    m_untimed.try_emplace(id, cues);
    return model;
}

// An entry in m_untimed marks a model whose times are still to be read, so a second lookup of the
// same model returns without opening a file.
const CharacterData* CharacterManager::timed(const Row* model) const
{
    if (!model)
        return nullptr;
    const auto untimed = m_untimed.find(model->id);
    if (untimed == m_untimed.end())
        return model;
    // Copied before the erase, which leaves the iterator invalid. As the entry goes before any
    // file is opened, a model whose files cannot be read is not tried again and keeps times of 0.
    const Cues cues = untimed->second;
    m_untimed.erase(untimed);

    // The row is this table's own, and only its times change, once: the lookups hand it out as read.
    auto& row = const_cast<Row&>(*model);
    row.beatTime = Timing(tables(), row.beatFile).total();
    if (hasTimedEntry(row.appearType)) {
        // One Timing serves both values, so the born file is read once even for a leap.
        const Timing born(tables(), row.bornFile);
        row.appearTime = born.total();
        if (row.appearType == kLeapEntry)
            row.appearFrameTime = born.startOf(cues.appearFrame);
    }
    const Timing attack(tables(), row.attackFile);
    row.attackHitTime = attack.startOf(cues.attackHitFrame);
    row.attackTime = attack.total();
    // Without a skill animation skillFile is the attack file, so the times just taken are copied
    // rather than read from it again. This has to come after the attack times are set.
    if (!cues.hasSkillAnimation) {
        row.skillHitTime = row.attackHitTime;
        row.skillTime = row.attackTime;
    } else {
        const Timing skill(tables(), row.skillFile);
        row.skillHitTime = skill.startOf(cues.skillHitFrame);
        row.skillTime = skill.total();
    }
    return model;
}

// Hides the base lookup so that a model found this way has its times too. Unlike the lookups
// below, it does not fall back to model 0.
const CharacterData* CharacterManager::find(int modelId) const
{
    return timed(Base::find(modelId));
}

const CharacterManager::Rows& CharacterManager::rows() const
{
    // timed() alters fields of the rows and erases from m_untimed, but neither adds nor removes
    // rows, so the loop over the table stays valid.
    for (const auto& [id, model] : Base::rows())
        timed(&model);
    return Base::rows();
}

// Goes to the base lookup directly, so no animation is read here; a caller that needs the times
// wraps the result in timed().
const CharacterData* CharacterManager::orFallback(int modelId) const
{
    const Row* model = Base::find(modelId);
    return model ? model : Base::find(kFallbackModel);
}

const CharacterData* CharacterManager::GetCharacterDataByModelId(int modelId) const
{
    return timed(orFallback(modelId));
}

const CharacterData* CharacterManager::GetCharacterDataByHeroId(int heroId) const
{
    const HeroConfigData* hero = tables().get<HeroConfig>().find(heroId);
    // A missing hero gives null, whereas a hero whose model has no row still gets model 0.
    return check(hero, "heroConfigData invalide") ? GetCharacterDataByModelId(hero->ModelId) : nullptr;
}

const CharacterData* CharacterManager::GetCharacterDataByMonsterId(int monsterId) const
{
    const MonsterConfigData* monster = tables().get<MonsterConfig>().find(monsterId);
    return check(monster, "monsterConfigData invalide") ? GetCharacterDataByModelId(monster->model) : nullptr;
}

std::string CharacterManager::GetHeadPictureByMonsterId(int monsterId) const
{
    const MonsterConfigData* monster = tables().get<MonsterConfig>().find(monsterId);
    if (!check(monster, "monsterConfigData invalide"))
        return {};
    // read() has already put "head/0.png" in place of a picture that does not exist, so the name
    // needs no further test here.
    const Row* model = orFallback(monster->model);
    return model ? model->headPicture : std::string();
}

const CharacterData* CharacterManager::GetBossCharacterData(int bossLevel) const
{
    const BossConfigData* boss = tables().get<BossConfig>().find(bossLevel);
    return check(boss, "bossConfigData invalide") ? GetCharacterDataByModelId(boss->Model) : nullptr;
}

} // namespace wuxia
