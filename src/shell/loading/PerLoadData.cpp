/*
 * Gathers the names of the files that models, skills, heroes, monsters and a fight's side need,
 * and loads none of them. The entry points for heroes, monsters and sides find a table row and
 * pass its ids on to AddModel and AddSkill, which turn them into paths in the three lists. Names
 * are appended as they come, so a file may be listed more than once.
 */
#include "shell/loading/PerLoadData.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "data/contests/UserFightInfo.h"
#include "data/heroes/HeroManager.h"
#include "fight/sides/FightBufManager.h"

namespace wuxia {
namespace {

constexpr int kStunMark = 81001;
constexpr int kFirstBuffMark = 81003;

constexpr std::pair<BufKind, std::string_view> kBuffAnimations[] = {
    {BufKind::Blood, "texiao/hpup_01/hpup_01.ani"},
    {BufKind::Poison, "texiao/ui/zdtx_81002/zdtx_81002.ani"},
    {BufKind::Burn, "texiao/ui/zdtx_81003/zdtx_81003.ani"},
};

bool isNamed(std::string_view file)
{
    // A table cell names no file either by being empty or by holding the word null.
    return !file.empty() && file != "null";
}

std::string markAnimation(int mark)
{
    return Strprintf("texiao/ui/zdtx_%d/zdtx_%d.ani", mark, mark);
}

const HeroConfigData* heroRow(int heroId)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    // The check does not replace the callers' own test: a missing row is still returned as null.
    check(row, "heroConfigData invalide");
    return row;
}

void addLooks(PerLoadData& data, const UniConfigData& skill)
{
    switch (skill.UC) {
    case 1: data.images.emplace_back("fullScreenEffect/fullScreenEffect_rail.png"); break;
    case 2: data.images.emplace_back("fullScreenEffect/fullScreenEffect_LightBar.png"); break;
    case 3: data.animations.emplace_back("texiao/ui/tx_quanping_104/tx_quanping_104.ani"); break;
    }
    // One effect is a plain picture and goes to the images; another name, say "abc", becomes
    // "texiao/abc/abc.ani".
    for (const std::string& effect : {skill.UF, skill.UE}) {
        if (effect == "20008_fxs")
            data.images.emplace_back("texiao/20008_fxs/20008_fxs.png");
        else if (isNamed(effect))
            data.animations.push_back(Strprintf("texiao/%s/%s.ani", effect, effect));
    }
    if (isNamed(skill.namePicture))
        data.images.push_back("skillName/" + skill.namePicture + ".png");
}

void addMarks(PerLoadData& data, const SkillEffect& effect)
{
    if (effect.stunRange != 0)
        data.animations.push_back(markAnimation(kStunMark));
    // Buff kinds without an entry in kBuffAnimations add nothing.
    for (const BuffSlot& buff : effect.buffs)
        for (const auto& [kind, file] : kBuffAnimations)
            if (BufKind{buff.kind} == kind)
                data.animations.emplace_back(file);
}

} // namespace

void PerLoadData::append(const PerLoadData& more)
{
    // Each list is copied to the end of its namesake. `more` must be another object, since a list
    // that grows while it is being read invalidates the iterators.
    for (const auto list : {&PerLoadData::atlases, &PerLoadData::images, &PerLoadData::animations})
        std::ranges::copy(more.*list, std::back_inserter(this->*list));
}

void PerLoadData::AddModel(int modelId, bool withImage)
{
    const auto* model = CharacterManager::instance()->GetCharacterDataByModelId(modelId);
    if (!model)
        return;
    append({.animations = {model->standFile, model->beatFile, model->attackFile, model->skillFile}});
    if (withImage)
        images.push_back(model->headPicture);
}

void PerLoadData::AddSkill(int modelId, int skillId, int level)
{
    // Comes before the test for skill 0, so a fighter without a skill still gets its model's item
    // and hit effect files.
    if (const auto* model = CharacterManager::instance()->GetCharacterDataByModelId(modelId))
        std::ranges::copy_if(std::array{model->itemFile, model->beatEffectFile}, std::back_inserter(animations),
                             isNamed);
    if (skillId == 0)
        return;

    if (const auto* skill = UniConfig::instance()->GetUniConfigData(skillId))
        addLooks(*this, *skill);
    // Looked up apart from the skill's own row: if either is missing, the other still adds its
    // files.
    if (const auto* atLevel = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level)) {
        addMarks(*this, atLevel->effect);
        addMarks(*this, atLevel->combination);
        // A BT of 2 gives mark 81003 + 2 = 81005, and so "texiao/ui/zdtx_81005/zdtx_81005.ani".
        if (atLevel->BT != 0)
            animations.push_back(markAnimation(kFirstBuffMark + atLevel->BT));
    }
}

void PerLoadData::AddHeroModel(int heroId)
{
    if (const auto* row = heroRow(heroId))
        AddModel(row->ModelId, true);
}

void PerLoadData::AddHeroSkill(int heroId)
{
    const auto* row = heroRow(heroId);
    // Skill and level come from the hero's own data, not from the table row, so a hero that is not
    // found there adds nothing.
    if (const HeroInfo* hero = heroes().GetHeroByID(heroId); hero && row)
        AddSkill(row->ModelId, hero->skillId, hero->skillLevel);
}

void PerLoadData::AddMonsterModelSkill(int monsterId, bool withImage)
{
    const auto* row = MonsterConfig::instance()->GetMonsterConfigData(monsterId);
    if (!check(row, "monsterConfigData invalide"))
        return;
    AddModel(row->model, withImage);
    AddSkill(row->model, row->skill, row->skillLevel);
}

void PerLoadData::AddOtherPlayerHeroModelSkill(int heroId, int skillId, int skillLevel, int passiveId, int passiveLevel)
{
    if (const auto* row = heroRow(heroId)) {
        AddModel(row->ModelId, false);
        AddSkill(row->ModelId, skillId, skillLevel);
        // A passive id of 0 adds no skill files, but the model's effect files are listed a second
        // time.
        AddSkill(row->ModelId, passiveId, passiveLevel);
    }
}

void PerLoadData::addSide(const UserFightInfo& side)
{
    // Hero id 0 marks an empty slot; skipping it keeps heroRow from checking for a row that no
    // hero has.
    for (const auto& slot : side.slots)
        if (slot.heroId != 0)
            AddOtherPlayerHeroModelSkill(slot.heroId, slot.skill.id, slot.skill.level, slot.passiveSkill.id,
                                         slot.passiveSkill.level);
}

} // namespace wuxia
