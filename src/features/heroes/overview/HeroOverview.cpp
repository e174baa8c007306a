/*
 * Runs the heroes tab: a table of hero pages with buttons to dismiss a hero or pass on experience,
 * next to the selected hero's description, skill and attribute sheet. The constructor creates the
 * fields empty. From then on update() compares the table's current hero with the one last shown
 * and calls refill() when they differ or the tab has just been shown, so selecting a hero needs no
 * call into the detail side. Page buttons look their hero up by id at each tap. Two observed
 * messages start the star effect and move the selection.
 */
#include "features/heroes/overview/HeroOverview.h"

#include "base/Format.h"
#include "config/GuideTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/SkillTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroManager.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/overview/HeroAttributeNode.h"
#include "features/heroes/overview/HeroOverviewRules.h"
#include "protocol/messages/Heroes.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/guide/GuideHooks.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/effects/FlyStar.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"

namespace wuxia {
namespace {

constexpr int kFireSound = 5038;
constexpr int kStarZ = 7;

// The page button and changeToCanPassExpHero() both read the threshold here, so they agree on the
// level.
int passExpOpenLevel()
{
    return AttributeLimitConfig::instance()->record().SendPowerOpenLevel;
}

} // namespace

// --- a page

void HeroOverviewCell::onCreateViewCell(int index)
{
    const Point b = corner();
    auto* buttons = add(menu(overviewPriority::kCellMenu), {.z = 4});
    m_fire = buttons->add(button("t_anniu_026.png", [this] { _fire(); }), {.at = {b.x + 310, b.y - 385}});
    m_passExp =
        buttons->add(button("chuangong_chuangonganniu_001.png", [this] { _passExp(); }), {.at = {b.x + 45, b.y - 385}});
    HeroInfoBaseCell::onCreateViewCell(index);
}

// The base update comes first, and the hero is read after it. Visibility and greyness are written
// in both directions on each update, so a page given another hero does not keep the former one's
// look.
void HeroOverviewCell::onUpdateViewCell(int index)
{
    HeroInfoBaseCell::onUpdateViewCell(index);
    const HeroInfo* hero = heroes().GetHeroByID(heroId());
    if (!m_passExp || !hero)
        return;
    const PassExpButton look = passExpButton(hero->level, passExpOpenLevel(), hero->passedExp);
    m_passExp->setVisible(look != PassExpButton::Hidden);
    // Greying changes only the look and does not disable the button: a tap still reaches
    // _passExp(), which answers with a message for a hero whose passedExp is set.
    for (Node* image : {static_cast<Node*>(m_passExp), m_passExp->getNormalImage(), m_passExp->getSelectedImage()})
        if (image)
            utilUi::setNodeGrayScale(image, look == PassExpButton::Grey);
}

void HeroOverviewCell::_fire()
{
    playSound(kFireSound);
    if (!isInTableView(m_fire))
        return;
    const HeroInfo* hero = heroes().GetHeroByID(heroId());
    if (!check(hero, "GetHeroByID failed"))
        return;
    // The refusal is settled before the question is asked, so a hero that may not be dismissed
    // gets a message and no dialog.
    const std::optional<std::string_view> refusal = dismissRefusal({
        .activeHeroes = static_cast<int>(heroes().GetActiveHeros().size()),
        .wearsEquipment = hero->getIsEquipExist(),
        .wearsHearts = hero->getIsXinfaExist(),
    });
    if (refusal)
        return showMessage(*refusal);

    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero->heroId);
    const HeroExpConfigData* level = HeroExpConfig::instance()->GetHeroExpConfigData(hero->level);
    const XuanRankConfigData* rank = XuanRankConfig::instance()->GetXuanRankConfigData(hero->xuanRank);
    // A missing table row counts as 0 here and does not stop the dismissal. The amount serves only
    // for the question; the request sent later carries just the hero's id.
    const long long copper =
        dismissCopper(row ? row->Price : 0, level ? level->DropCopper : 0, rank ? rank->DropCopper : 0);
    askToConfirm({.text = {{text("liduijianghuodetongbi"), ResourceData::GetColorByQua(1)},
                           {std::to_string(copper), ResourceData::GetColorByQua(5)},
                           {text("quedingliduima"), ResourceData::GetColorByQua(1)}},
                  // The page may be gone by the answer; the hero is what counts.
                  .onConfirm = [heroId = hero->heroId] { _confirmFire(heroId); }});
}

// Called from a callback that holds only the id and no page, so it has to work without an
// instance.
void HeroOverviewCell::_confirmFire(int heroId)
{
    sendAndLock(msg::DismissHero{.heroId = heroId});
}

// A hero of level 1 or below is turned away silently, before passedExp is looked at; the message
// comes only for higher ones.
void HeroOverviewCell::_passExp() const
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId());
    if (!hero || hero->level <= 1)
        return;
    if (hero->passedExp)
        return showMessage("gaixiakeyichuangong");
    showPanel(RecordId::PassExp, hero->heroId);
}

// --- the tab

HeroOverviewTable::HeroOverviewTable() : OverviewBaseTable([] { return create<HeroOverviewCell>(); }) {}

HeroOverview::HeroOverview() : OverviewBaseLayer(true)
{
    add(nineSlice("t_zhutikuang_002.png", {542, 484}), {.at = fromTopLeft(393, 75), .anchor = kTopLeft, .z = -1});
    setTable(create<HeroOverviewTable>(), fromTopLeft(25, 559));
    buildSkill();
    add(nineSlice("t_zhutikuang_003.png", {529, 250}), {.at = fromTopLeft(399, 303), .anchor = kTopLeft});
    // The sheet adds its rows to this node with tags from 6 on, following the tags 1 to 5 given
    // out in buildSkill(); a further tagged field there would collide with them.
    m_sheet = std::make_unique<HeroAttributeSheet>(this);

    observe(kHeroOverviewStars, [this] { runStarEffect(); });
    observe(kShowHeroesThatCanPassExp, [this] { changeToCanPassExpHero(); });
    scheduleUpdate();
}

// Defaulted here because the unique_ptr to the sheet needs the complete HeroAttributeSheet type to
// delete it.
HeroOverview::~HeroOverview() = default;

// Creates the description and skill fields without content, the stars hidden; refill() supplies
// texts, star positions and visibility.
void HeroOverview::buildSkill()
{
    m_heroText = add(richLabel({}, 18, 509), {.at = fromTopLeft(408, 94), .tag = 1});
    add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(664, 181), .scale = 1.5f, .rotation = 90});
    // The skill's line starts at its points: centred on them, its heading would stand over the frame's left edge and
    // the name would run into the heading.
    add(label(Strprintf("%s: ", text("juezhaoxinxi")), 18, kPlainText), {.at = fromTopLeft(408, 212), .anchor = kLeft});
    m_skillName = add(label("", 18, kValueText), {.at = fromTopLeft(509, 212), .anchor = kLeft, .tag = 2});
    m_skillLevel = add(label("", 18, kPlainText), {.at = fromTopLeft(617, 212), .anchor = kLeft, .tag = 3});
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        m_stars[i] = add(
            sprite("ico_star_big_01.png"),
            {.at = fromTopLeft(694 + 19.0f * static_cast<float>(i), 212), .z = 2, .scale = 0.33f, .visible = false});
    add(label(Strprintf("%s:", text("juezhaomiaoshu")), 18, kPlainText),
        {.at = fromTopLeft(408, 242), .anchor = kLeft});
    m_skillText =
        add(boxLabel("", 18, kPlainText, {400, 69}), {.at = fromTopLeft(509, 230), .anchor = kTopLeft, .tag = 4});
    add(sprite("zhandou_nuhun_001.png"), {.at = fromTopLeft(812, 207), .z = 2});
    add(sprite("t_shuzhiditu_001.png"), {.at = fromTopLeft(857, 210)});
    m_anger = add(digitLabel("", "font/word_zd_28.png", {18, 24}, '+'),
                  {.at = fromTopLeft(877, 210), .anchor = kCenter, .z = 2, .tag = 5});
}

std::string HeroOverview::convertToPercent(int value)
{
    // The namespace is needed: unqualified, the name would find this member again and recurse
    // without end.
    return wuxia::convertToPercent(value);
}

// The hero's data may have changed while the tab was hidden, so showing it forces a refill even if
// the same hero is still selected.
void HeroOverview::showPanel()
{
    OverviewBaseLayer::showPanel();
    m_dirty = true;
}

void HeroOverview::update(float dt)
{
    OverviewBaseLayer::update(dt);
    if (!isShown())
        return;
    const int heroId = table()->getCurrentHeroID();
    if (heroId == m_shownHeroId && !m_dirty)
        return;
    // Flag and id are stored before refilling, so a hero that refill() cannot find is not tried
    // again on each frame, only after a new selection or the next showing.
    m_dirty = false;
    m_shownHeroId = heroId;
    refill(heroId);
}

void HeroOverview::refill(int heroId)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (!hero || !row)
        return;
    m_heroText->setVecSegment(NewStepTextConfig::getVecSegByString(row->Desc));
    if (const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(hero->skillId)) {
        m_skillName->setText(skill->name);
        const bool top = hero->skillLevel >= UniEffectConfig::GetUniMaxLevel();
        m_skillLevel->setText(Strprintf("lv%d%s", hero->skillLevel, top ? text("full") : ""));
        // The stars make room for a level that says it is full.
        const float first =
            std::max(fromTopLeft(694, 0).x, m_skillLevel->getPosition().x + m_skillLevel->getWidth() + 16);
        for (std::size_t i = 0; i < m_stars.size(); ++i) {
            m_stars[i]->setX(first + 19.0f * static_cast<float>(i));
            // Sets the whole row each time, so stars left from a hero with more of them vanish; an
            // E of 3 shows indexes 0 to 2.
            m_stars[i]->setVisible(static_cast<int>(i) < skill->E);
        }
        m_skillText->setText(skill->description);
        // The anger cost depends on skill and level together; without an entry for the pair the
        // field is emptied, so no former cost remains.
        const UniEffectConfigData* effect =
            UniEffectConfig::instance()->GetUniEffectConfigData(hero->skillId, hero->skillLevel);
        m_anger->setText(effect ? std::to_string(effect->effect.angerCost) : "");
    }
    m_sheet->setHero(*hero);
}

void HeroOverview::runStarEffect()
{
    add(create<FlyOneStar>(fromTopLeft(338, 470), fromTopLeft(700, 35)), {.z = kStarZ});
}

// Takes the first active hero at or above the opening level, in the order of the list; if none
// qualifies, the selection stays as it is.
void HeroOverview::changeToCanPassExpHero()
{
    const int openLevel = passExpOpenLevel();
    for (const HeroInfo* hero : heroes().GetActiveHeros())
        if (hero->level >= openLevel)
            return selectHeroById(hero->heroId);
}

} // namespace wuxia
