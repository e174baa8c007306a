/*
 * Draws the shown hero's figure, level, fight number, experience and star bars, and plays the
 * effects of a rise. setHeroId() stores the id and runs updateData(), which reads a fresh
 * HeroView, fills the widgets made once in the constructor, then hands over to showStars() and
 * pulseChanges(). Effects arrive through the four observed notifications and read the hero again,
 * so the player's data has to hold the new quality or aptitude level by then. Passing experience
 * on starts at its button and opens with a cauldron from the pack, or goes through a purchase that
 * ends in openPassExp() again.
 */
#include "features/heroes/screen/HeroBaseInfoNode.h"

#include "base/Check.h"
#include "base/Goods.h"
#include "base/Strings.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/heroes/PackManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroAtrNode.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "features/heroes/screen/HeroUpQuaDialog.h"
#include "features/items/shops/ShopMessages.h"
#include "protocol/messages/Shop.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/buttons/MenuItemScale.h"
#include "toolkit/effects/Star.h"
#include "toolkit/text/StrokeLabel.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {

using namespace act;
namespace {

constexpr int kCauldronGoods = 210002;
constexpr Color kInkText{45, 38, 32};
constexpr float kStarScale = 0.6f;
constexpr int kRiseStarZ = 9;

// Takes the first cauldron the pack lists, or null when it holds none, so callers test the result.
// The pointer comes from the second lookup by uid and not from the local list, which ends with
// this function.
const PackItemInfo* findCauldron()
{
    const auto cauldrons = pack().GetPackItemInfoByType(GoodsType::ExpCauldron);
    return cauldrons.empty() ? nullptr : pack().GetPackItemInfo(cauldrons.front().uid);
}

ProgressTimer* starBar(Node* parent, Point at, std::string_view picture)
{
    auto* bar = parent->add(create<ProgressTimer>(Picture(picture)), {.at = at, .scale = kStarScale});
    // A midpoint on the bottom edge and a change rate with only a vertical part make the star fill
    // from its foot upwards at full width.
    bar->setMidpoint({0.5f, 0});
    bar->setBarChangeRate({0, 1});
    return bar;
}

// Ends at the absolute scale 1, so it suits only nodes that rest at that scale, as the three
// labels it is used on do.
void pulse(Node* node)
{
    node->run(sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 1)));
}

} // namespace

// Builds each widget empty and registers the observers. Nothing is read from the hero here: the
// texts stay blank and the pass button hidden until setHeroId() or updateData() finds a hero.
HeroBaseInfoNode::HeroBaseInfoNode()
{
    m_figure = add(create<HeroModelNode>(), {.at = fromTopLeft(514, 257), .z = 1, .tag = 1});
    m_figure->setTouchPriority(heroScreen::kMenus);
    m_figure->setTouchCallbackRunSkill(HeroModelNode::Cast::Hero);

    auto* buttons = add(menu(heroScreen::kMenus), {.z = 2});
    m_profession =
        buttons->add(button("icon_zhiye/ico_zhiye_an.png", [this] { _menu_zhiye(); }), {.at = fromTopLeft(389, 298)});
    m_passExp = buttons->add(button("chuangong_gaojichuangong_008.png", [this] { _menu_passExp(); }),
                             {.at = fromTopLeft(600, 100), .visible = false});

    add(nineSlice("t_xinxikuang_001.png", {171, 43}), {.at = fromTopLeft(427, 284), .anchor = kTopLeft});
    m_name = add(label("", 22), {.at = fromTopLeft(512, 305), .z = 1, .tag = 3});
    add(sprite("xkcz_lv_03.png"), {.at = fromTopLeft(394, 353)});
    m_level = add(label("", 20, kInkText), {.at = fromTopLeft(422, 353), .anchor = kLeft, .tag = 4});
    add(sprite("xkcz_zhanli_02.png"), {.at = fromTopLeft(540, 353)});
    m_fightNum = add(create<StrokeLabel>("", 20, kTitleText, 1, kBlack),
                     {.at = fromTopLeft(565, 353), .anchor = kLeft, .tag = 5});
    // The experience is what the hero screen's guides speak of: their words keep off it.
    keepClearOfGuideWords(add(sprite("xkcz_exp_03.png"), {.at = fromTopLeft(394, 388)}));
    m_exp = add(label("", 20, kInkText), {.at = fromTopLeft(422, 388), .anchor = kLeft, .tag = 6});
    keepClearOfGuideWords(m_exp);

    // The offset is measured from the top, so the stars climb: the first stands at 242, the fifth
    // at 242 - 120 = 122. Each place holds an empty star, then the first tier's bar, then the
    // second's. With equal z the order of adding decides, so a filled second-tier star covers the
    // first-tier one under it.
    for (std::size_t j = 0; j < m_firstTier.size(); ++j) {
        const Point at = fromTopLeft(389, 242 - 30 * static_cast<float>(j));
        add(sprite("ico_star_big_02.png"), {.at = at, .scale = kStarScale});
        m_firstTier[j] = starBar(this, at, "xkcz_xingxing_09.png");
        m_secondTier[j] = starBar(this, at, "ico_star_big_01.png");
    }

    observe(kAptitudeRose, [this] { upAptitudeEffect(); });
    observe(kHeroUpAptitude, [this] { heroUpAptitude(); });
    // heroRunSkill() does not test whether the node is shown, so the observer does it here;
    // upAptitudeEffect() makes that test itself.
    observe(kHeroRunSkill, [this] {
        if (isShown())
            heroRunSkill();
    });
    observe(kBoughtForHero, [this] { buyChuangongdingSuccess(); });
}

void HeroBaseInfoNode::setHeroId(int heroId)
{
    m_heroId = heroId;
    updateData();
}

Point HeroBaseInfoNode::figurePosition() const
{
    return m_figure->getPosition();
}

// Reads the hero anew on each call and keeps no copy of the view. When the id yields no hero,
// everything stays as last drawn. pulseChanges() has to see the old m_shown, so nothing before it
// may write to that record.
void HeroBaseInfoNode::updateData()
{
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero)
        return;
    m_figure->setHeroInfo(hero->heroId, hero->quality, true, true);

    // Both the player and the hero must reach the open level, and the hero must be the player's
    // own. With an open level of 20, a player at 25 whose hero is at 19 does not get the button.
    const int openLevel = gameLimits().SendPowerOpenLevel;
    m_passExp->setVisible(hero->isOwn() && user().level >= openLevel && hero->level >= openLevel);

    // A profession without a row leaves the former icon in place, and the rest of the update goes
    // on.
    if (const auto* career = ProfessInfoConfig::instance()->GetProfessInfoConfigData(hero->row->Hero_Type);
        check(career, "GetProfessInfoConfigData failed")) {
        const std::string icon = "icon_zhiye/" + career->Icon;
        m_profession->setNormalImage(sprite(icon));
        // The pressed state needs a sprite of its own: a node has one parent, and the tint must
        // not reach the normal image.
        auto* pressed = sprite(icon);
        pressed->setColor(kPressedTint);
        m_profession->setSelectedImage(pressed);
    }

    m_name->setText(hero->name());
    m_name->setColor(ResourceData::GetColorByQua(hero->quality));
    const HeroExpConfig& levels = *HeroExpConfig::instance();
    // At or above the table's top level a fixed text stands in place of the number.
    m_level->setText(hero->level >= levels.GetMaxLevel() ? text("manji") : std::to_string(hero->level));
    m_fightNum->setText(std::to_string(hero->fightNum));
    // The second number is the need in the row of the current level, so 120 points against a need
    // of 300 read 120/300. Without a row it reads 120/0.
    const auto* levelRow = levels.GetHeroExpConfigData(hero->level);
    m_exp->setText(Strprintf("%d/%d", hero->exp, levelRow ? levelRow->Hero_Exp : 0));

    showStars(*hero);
    pulseChanges(*hero);
}

// Turns the aptitude level and its experience into ten fill percentages through starFills(). The
// experience is held as a running total, so the current level's ExpNeed is taken off first: a
// total of 130 at a level that needs 100 gives a progress of 30. A hero not recruited has a
// progress of 0, and a level with no row after it passes no next need.
void HeroBaseInfoNode::showStars(const HeroView& hero)
{
    const AptitudeExpConfig& steps = *AptitudeExpConfig::instance();
    const auto* now = steps.GetAptitudeExpConfigData(hero.aptitudeLevel);
    const auto* next = steps.GetAptitudeExpConfigData(hero.aptitudeLevel + 1);
    const int need = now ? now->ExpNeed : 0;
    const int progress = hero.kind == HeroView::Kind::NotRecruited ? 0 : hero.aptitudeExp - need;
    const StarFills fills =
        starFills(hero.aptitudeLevel, progress, need, next ? std::optional(next->ExpNeed) : std::nullopt);
    for (std::size_t i = 0; i < m_firstTier.size(); ++i) {
        m_firstTier[i]->setPercentage(fills.first[i]);
        m_secondTier[i]->setPercentage(fills.second[i]);
    }
}

// Pulses the numbers that differ from those last recorded, but only for an own hero whose id is
// the one already recorded; switching to another hero changes the numbers without a pulse. For a
// hero that is not the player's own, only the id is recorded, and the three numbers keep their
// former values.
void HeroBaseInfoNode::pulseChanges(const HeroView& hero)
{
    if (hero.isOwn()) {
        if (m_shown.heroId == hero.heroId) {
            if (m_shown.level != hero.level)
                pulse(m_level);
            if (m_shown.fightNum != hero.fightNum)
                pulse(m_fightNum);
            if (m_shown.exp != hero.exp)
                pulse(m_exp);
        }
        m_shown = {hero.heroId, hero.level, hero.fightNum, hero.exp};
    }
    m_shown.heroId = hero.heroId;
}

// Plays a quality rise that has already happened: the gains run from the quality below to the
// present one, so a hero now at 3 shows the step from 2 to 3. Called before the data changes, it
// would show the step before.
void HeroBaseInfoNode::heroRunSkill()
{
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero)
        return;
    m_figure->runSkillAction();
    const HeroAttributeData gains = qualityRiseGains(*hero->row, hero->level, hero->quality - 1, hero->quality);
    HeroAtrNode::runHeroAtr(figurePosition() + Point{0, 80}, this,
                            {{HeroAtrType::Blood, gains.blood},
                             {HeroAtrType::PhyAttack, gains.phyAttack},
                             {HeroAtrType::PhyDF, gains.phyDF},
                             {HeroAtrType::UniAttack, gains.uniAttack},
                             {HeroAtrType::UniDF, gains.uniDF}});
    // The dialog needs the screen for the fight number from before the rise. Without the screen or
    // the game system it is left out, while the figure and the floating gains still play. The last
    // argument is false here and true for an aptitude rise.
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    if (CGameSystem* system = GetGameSystemPtr(); system && screen)
        system->add(create<HeroUpQuaDialog>(m_heroId, screen->m_oldFightNum, false));
}

// Plays an aptitude rise in three strands: the gains float at once, the reached stars appear half
// a second apart while the bars under them are hidden, and the comparing dialog is added without
// waiting for the stars.
void HeroBaseInfoNode::upAptitudeEffect()
{
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero || !isShown())
        return;
    m_figure->runSkillAction();
    // The gain is the present level's row less the row below, so blood of 500 after 420 floats as
    // 80. A missing row counts as zeros, which makes the whole present row the gain when there is
    // none below.
    const auto* now = AptitudeConfig::instance()->GetAptitudeConfigData(hero->aptitudeLevel);
    const auto* before = AptitudeConfig::instance()->GetAptitudeConfigData(hero->aptitudeLevel - 1);
    const HeroAttributeData a = now ? now->attributes : HeroAttributeData{};
    const HeroAttributeData b = before ? before->attributes : HeroAttributeData{};
    HeroAtrNode::runHeroAtr(figurePosition() + Point{0, 80}, this,
                            {{HeroAtrType::Blood, a.blood - b.blood},
                             {HeroAtrType::PhyAttack, a.phyAttack - b.phyAttack},
                             {HeroAtrType::PhyDF, a.phyDF - b.phyDF},
                             {HeroAtrType::UniAttack, a.uniAttack - b.uniAttack},
                             {HeroAtrType::UniDF, a.uniDF - b.uniDF},
                             {HeroAtrType::Hit, a.hit - b.hit},
                             {HeroAtrType::Crit, a.crit - b.crit},
                             {HeroAtrType::Dodge, a.dodge - b.dodge},
                             {HeroAtrType::Tenacity, a.tenacity - b.tenacity}});

    // The stars of the levels reached pop one after another over the bars, on the screen itself so that they stand
    // above its sides.
    const int n = hero->aptitudeLevel;
    // The second tier hides in either case. The first hides only up to level 5, when its own stars
    // are about to pop; from level 6 on it stays as the ground on which the second tier's stars
    // land.
    for (std::size_t i = 0; i < m_firstTier.size(); ++i) {
        m_secondTier[i]->setVisible(false);
        if (n < 6)
            m_firstTier[i]->setVisible(false);
    }
    float wait = 0;
    // Only the stars of the tier being filled pop. Level 3 pops places 0 to 2 of the first tier at
    // 0, 0.5 and 1 second; level 7 pops places 0 and 1 of the second tier, as i runs over 5 and 6.
    for (int i = n > 5 ? 5 : 0; i < n; ++i, wait += 0.5f) {
        const bool firstTier = i < 5;
        ProgressTimer* place =
            firstTier ? m_firstTier[static_cast<std::size_t>(i)] : m_secondTier[static_cast<std::size_t>(i - 5)];
        // The callback looks the screen up when its delay ends, since it may have gone by then.
        // The bar's place goes through world coordinates because the star hangs on the screen and
        // not on this node.
        run(sequence(delay(wait), call(this, [place, firstTier] {
                         GameHeroPanel* stage = GameHeroPanel::getSingletonPtr();
                         if (!stage)
                             return;
                         auto* star = stage->add(create<Star>(), {.z = kRiseStarZ, .scale = kStarScale});
                         star->runStar(stage->toLocal(place->getWorldPosition()), firstTier);
                         // The star is not kept in a member, so it has to remove itself.
                         star->run(sequence(delay(4), removeSelf()));
                     })));
    }
    // After the loop, wait is half a second past the last star, 1.5 seconds for level 3. Both
    // tiers come back together then, with the fills showStars() last gave them; hiding did not
    // touch those.
    run(sequence(delay(wait), call(this, [this] {
                     for (std::size_t i = 0; i < m_firstTier.size(); ++i) {
                         m_firstTier[i]->setVisible(true);
                         m_secondTier[i]->setVisible(true);
                     }
                 })));
    const GameHeroPanel* screen = GameHeroPanel::getSingletonPtr();
    if (CGameSystem* system = GetGameSystemPtr(); system && screen)
        system->add(create<HeroUpQuaDialog>(m_heroId, screen->m_oldFightNum, true));
}

void HeroBaseInfoNode::_menu_zhiye()
{
    if (GameHeroPanel* screen = GameHeroPanel::getSingletonPtr())
        screen->showProfessionPanel();
}

void HeroBaseInfoNode::runSkill()
{
    m_figure->runSkillAction();
}

void HeroBaseInfoNode::buyChuangongdingSuccess()
{
    if (isShown())
        openPassExp();
}

// With a cauldron in the pack the passing opens at once. Otherwise a dialog names the price and
// its confirmation leads to _menu_buy_chuangongding(); without the goods row there is no price to
// offer and nothing opens.
void HeroBaseInfoNode::_menu_passExp()
{
    if (findCauldron())
        return openPassExp();
    const GoodConfigData* cauldron = GoodConfig::instance()->GetGoodConfigData(kCauldronGoods);
    if (!check(cauldron, "GetGoodConfigData failed"))
        return;
    auto* dialog = CGameMessageDlg::create(
        true, [this] { _menu_buy_chuangongding(); }, this);
    // The piece that holds %c is handed over as an argument, since inside the format it would be
    // read as a conversion of its own.
    dialog->ShowGameMessageDlg(Strprintf("%s%s%d%s", "%cffffff", text("queshaochuangongding_1"), cauldron->storePrice,
                                         text("queshaochuangongding_2")),
                               true);
}

// Reads the goods row again, tests the money and then the room in the pack, and sends the purchase
// only when both suffice. Nothing opens from here: the passing follows when kBoughtForHero is
// observed.
void HeroBaseInfoNode::_menu_buy_chuangongding()
{
    const GoodConfigData* cauldron = GoodConfig::instance()->GetGoodConfigData(kCauldronGoods);
    if (!check(cauldron, "GetGoodConfigData failed"))
        return;
    // Currency 1 is copper, and any other value is paid in ingots.
    const PureNumType currency = cauldron->storeCurrency == 1 ? PureNumType::Copper : PureNumType::Ingots;
    if (getPureNumTypeCount(currency) < cauldron->storePrice)
        return showText(Strprintf("%s%s", nameWithPureNumType(currency), text("buzu")));
    if (!pack().IsPackFull(true))
        sendAndLock(msg::BuyStoreGoods{kCauldronGoods});
}

// Looks the cauldron up anew, because after a purchase it is one that _menu_passExp() did not
// find. It does nothing while the pack has none or the screen's hook is not set.
void HeroBaseInfoNode::openPassExp()
{
    const PackItemInfo* cauldron = findCauldron();
    if (cauldron && heroScreenHooks().openPassExp)
        heroScreenHooks().openPassExp(cauldron->uid, m_heroId);
}

} // namespace wuxia
