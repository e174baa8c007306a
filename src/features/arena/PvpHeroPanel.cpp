/*
 * Shows another player's heroes as pages on the left and the current hero's details on the right.
 * The constructor builds the fixed parts once, with empty labels and slots. ShowPanel stores the
 * user id, and opening rebuilds the page view from that player's hero list. From then on each
 * scroll reports back to the panel, which refreshes the page label and, when the page has moved to
 * another hero, fills the attribute and equipment layers. Hero data is not kept here but looked up
 * again by user id at each use.
 */
#include "features/arena/PvpHeroPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GoodsTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/SkillTables.h"
#include "config/SocialTables.h"
#include "config/XinfaTables.h"
#include "data/ResourceData.h"
#include "data/goods/GoodsInfo.h"
#include "features/battle/fighter/CharacterModels.h"
#include "features/formation/ScreenParts.h"
#include "features/heroes/overview/HeroAttributeNode.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/CColorLabel.h"
#include "widgets/CItemNumNode.h"
#include "widgets/HeroModelNode.h"
#include "widgets/goods/GoodsIcons.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/spirits/CMetaBottleEx.h"

namespace wuxia {
namespace {

constexpr Size kViewSize{355, 475};
constexpr Color kSkillLevelText = kPlainText;
constexpr int kShownTag = 1;

// `kind` is handed on to HeroAttributeNode; `x` and `down` are measured from the top left of the
// screen.
struct AttributeRow {
    const char* key;
    int kind;
    float x;
    float down;
};
// The order is shared with the values in UpdateHeroLayer, which are matched by index alone: a row
// moved here must be moved there too. The count must also match the size of m_attributeNodes.
constexpr AttributeRow kAttributeRows[] = {
    {"wugong", 1, 414, 326},    {"wufang", 1, 598, 326},  {"qixue", 1, 770, 326},      {"juegong", 1, 414, 375},
    {"juefang", 1, 598, 375},   {"xuanjie", 2, 770, 375}, {"waigong_01", 2, 414, 420}, {"neigong_01", 2, 598, 420},
    {"mingzhong", 3, 770, 420}, {"baoji", 3, 414, 465},   {"shanbi", 3, 598, 465},     {"renxing", 3, 770, 465}};

} // namespace

PvpHeroCell::PvpHeroCell(const pvpHeroInfo& hero)
{
    setContentSize(kViewSize);
    // A hero missing from the table still gets a page, with an empty name and role picture 00.
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero.heroId);
    const std::string name = row ? row->Hero_Name : std::string();
    auto* title = add(label(Strprintf("%s Lv%d", name, hero.level), 22, ResourceData::GetColorByQua(hero.quality)),
                      {.at = {kViewSize.width / 2, kViewSize.height - 30}});
    // Placed from the title's measured width: a title 100 wide puts the picture's left edge at
    // 177.5 + 50 + 6 = 233.5.
    add(sprite(Strprintf("icon_dingwei/word_dingwei_%02d.png", row ? row->Hero_Dir : 0)),
        {.at = {kViewSize.width / 2 + title->getWidth() / 2 + 6, kViewSize.height - 30}, .anchor = {0, 0.5f}});
    add(label(text("dengji"), 18, kPlainText),
        {.at = {kViewSize.width / 2 - 4, kViewSize.height - 60}, .anchor = {1, 0.5f}});
    add(label(Strprintf("%d%s", hero.level, text("ji")), 18, kValueText),
        {.at = {kViewSize.width / 2 + 4, kViewSize.height - 60}, .anchor = {0, 0.5f}});
    auto* model = add(create<HeroModelNode>(), {.at = {kViewSize.width / 2, 150}});
    model->setHeroInfo(hero.heroId, hero.quality);
    model->setIgnoreHeroClick(true);
    auto* fight = add(sprite("t_shuzhiditu_001.png"), {.at = {kViewSize.width / 2, 60}});
    fight->add(sprite("t_wenzi_zhandouli.png"), {.at = {40, centerOf(fight).y}});
    fight->add(label(std::to_string(hero.getHeroFightNum()), 20, kGoldText),
               {.at = {centerOf(fight).x + 30, centerOf(fight).y}});
    const Point bottleAt{253, kViewSize.height - 275};
    auto* bottle = add(create<CMetaBottleEx>(1), {.at = bottleAt});
    if (hero.metaId != 0) {
        bottle->setMetaId(hero.metaId);
        const int most = XuanRankConfig::instance()->Get_meta_Num(hero.xuanRank);
        // A rank that needs nothing shows 0 rather than dividing by zero. The multiplication comes
        // first, so 30 of 40 gives 75.
        bottle->setPercent(most > 0 ? hero.metaCount * 100 / most : 0);
        bottle->setMethodNum(true, hero.metaCount);
        bottle->bobFrom(bottleAt);
    } else {
        bottle->setVisible(false);
    }
}

PvpHeroView::PvpHeroView(const std::vector<pvpHeroInfo>& heroes, int touchPriority, std::function<void()> onScroll)
    : m_count(static_cast<int>(heroes.size()))
{
    setContentSize(kViewSize);
    m_pages = add(create<ScrollView>(kViewSize, ScrollDirection::Horizontal, touchPriority));
    m_pages->setPageAdapt(true, kViewSize.width);
    m_pages->setContentSize({kViewSize.width * static_cast<float>(m_count), kViewSize.height});
    for (int k = 0; k < m_count; ++k)
        m_pages->getContainer()->add(create<PvpHeroCell>(heroes[k]),
                                     {.at = {kViewSize.width * static_cast<float>(k), 0}});
    // Set last, so that sizing the view and adding its pages cannot call back into a panel that
    // does not hold this view yet.
    m_pages->setOnScroll(std::move(onScroll));
}

int PvpHeroView::page() const
{
    // The offset grows negative as the pages move left, and the half rounds to the nearest page:
    // -568 is 1.6 widths, which gives page 2.
    const int page = static_cast<int>(-m_pages->getContentOffset().x / kViewSize.width + 0.5f);
    // Pulling past either end must not give a page that does not exist. The inner max keeps the
    // upper bound from falling below 0 when there are no heroes.
    return std::clamp(page, 0, std::max(0, m_count - 1));
}

PvpHeroPanel::PvpHeroPanel()
{
    setTouchPriority(scenePriority(0, "PvpHeroPanel::registerWithTouchDispatcher err"));
    add(nineSlice("t_zhutikuang_001.png", {960, 576}), {.at = screenCenter()});
    add(nineSlice("t_zhutikuang_002.png", {542, 484}), {.at = fromTopLeft(394, 75), .anchor = {0, 1}});
    auto* title = add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(140, 30)});
    title->add(sprite("t_wenzi_xiakexinxi.png"), {.at = centerOf(title)});
    add(sprite("under_zhujuedi_01.png"), {.at = fromTopLeft(203, 316)});
    auto* strip = add(sprite("t_yemadi_001.png"), {.at = fromTopLeft(203, 530)});
    m_pageLabel = strip->add(label("", 15), {.at = centerOf(strip)});
    for (const float side : {-1.f, 1.f})
        strip->add(sprite("t_yemaanniu_001.png"), {.at = centerOf(strip) + Point{side * 40, 0}});
    m_leftArrow = add(mirroredSprite("t_jiantou_003.png"), {.at = fromTopLeft(45, 295)});
    m_rightArrow = add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(365, 295)});
    // Each arrow swings 20 outwards and back, so a round ends where it began and the arrows do not
    // drift.
    m_leftArrow->run(act::forever(act::sequence(act::moveBy(0.5f, {-20, 0}), act::moveBy(0.5f, {20, 0}))));
    m_rightArrow->run(act::forever(act::sequence(act::moveBy(0.5f, {20, 0}), act::moveBy(0.5f, {-20, 0}))));

    auto* buttons = add(menu(scenePriority(1, "PvpHeroPanel::init err")), {.z = 3});
    // The captions stand on the tabs themselves, whose frames change with the selection.
    const auto addTab = [&](std::string_view key, float x, void (PvpHeroPanel::*choose)()) {
        // `choose` is captured by value because the button calls it long after addTab has
        // returned.
        auto* tab = buttons->add(button("t_cibiaoti_003.png", [this, choose] { (this->*choose)(); }),
                                 {.at = fromTopLeft(x, 42)});
        tab->add(label(text(key), 22), {.at = centerOf(tab), .z = 2});
        return tab;
    };
    m_attrTab = addTab("shuxing", 440, &PvpHeroPanel::menu_AttriItem);
    m_equipTab = addTab("zhuanbei", 598, &PvpHeroPanel::menu_EquipItem);
    buttons->add(button("t_guanbi_001.png", [this] { HidePanel(); }), {.at = fromTopLeft(900, 42)});
    m_attributes = add(group(visibleSize()), {.z = 1});
    // Hidden from the start, since both layers cover the same area and only one may show.
    m_equipment = add(group(visibleSize()), {.z = 1, .visible = false});
    buildAttributes(m_attributes);
    buildEquipment(m_equipment);
    // The border has the highest z of the panel's own children, so it covers the edges of the
    // pages (2) and the buttons (3).
    add(nineSlice("t_zhutikuang_007.png", {960, 576}), {.at = screenCenter(), .z = 4});
}

// The panel itself takes 0 below, its buttons 1 and the hero pages 2, so the three keep their
// order in either scene.
int PvpHeroPanel::scenePriority(int below, CheckMessage failure) const
{
    switch (GetCurSceneState()) {
    case sceneState::Arena: return priority::kOpponentHeroesOverArena - below;
    case sceneState::City: return kTraits.touchPriority - below;
    default: failCheck(failure); return 0;
    }
}

void PvpHeroPanel::buildAttributes(Node* layer)
{
    layer->add(nineSlice("t_zhutikuang_003.png", {524, 244}), {.at = fromTopLeft(665, 430)});
    for (std::size_t k = 0; k < m_attributeNodes.size(); ++k) {
        const AttributeRow& row = kAttributeRows[k];
        m_attributeNodes[k] =
            layer->add(create<HeroAttributeNode>(row.key, row.kind), {.at = fromTopLeft(row.x, row.down)});
    }
    layer->add(label(text("juezhaoxinxi"), 20, kGoldText), {.at = fromTopLeft(430, 100), .anchor = {0, 0.5f}});
    m_skillName = layer->add(label("", 20), {.at = fromTopLeft(430, 135), .anchor = {0, 0.5f}});
    m_skillLevel = layer->add(label("", 18, kSkillLevelText), {.at = fromTopLeft(600, 135), .anchor = {0, 0.5f}});
    // All five stars are always built, at x from 694 to 770; UpdateHeroLayer then shows as many as
    // the skill has.
    for (int k = 0; k < 5; ++k)
        m_stars[k] = layer->add(sprite("ico_star_big_01.png"), {.at = fromTopLeft(694 + 19 * k, 135), .scale = 0.33f});
    m_skillText = layer->add(create<CColorLabel>("", 18, 510, 25, "#"), {.at = fromTopLeft(420, 160)});
    m_combo = layer->add(group(), {.at = fromTopLeft(430, 270)});
}

void PvpHeroPanel::buildEquipment(Node* layer)
{
    layer->add(sprite("hecheng_cailiaobiaoti_001.png"), {.at = fromTopLeft(665, 110)})
        ->add(label(text("zhuanbei"), 20), {.at = {60, 15}});
    layer->add(sprite("hecheng_cailiaobiaoti_001.png"), {.at = fromTopLeft(665, 290)})
        ->add(label(text("xinfa"), 20), {.at = {60, 15}});
    for (int k = 0; k < 4; ++k) {
        auto* slot = layer->add(sprite("t_tubiaodi_001.png"), {.at = fromTopLeft(463 + 135 * k, 180)});
        // The frame lies above the icon that UpdateHeroLayer adds and below the level badge, which
        // has z 3. It carries no tag, so clearing the slot leaves it in place.
        slot->add(sprite("t_tubiaokuang_001.png"), {.at = centerOf(slot), .z = 2});
        m_equips[k] = slot;
    }
    // Two rows of four: k = 5 is column 1 of row 1, at 463 + 135 = 598 and 362 + 114 = 476.
    for (int k = 0; k < 8; ++k)
        m_hearts[k] = layer->add(sprite("icon_heart/xinfa_dikuang_002.png"),
                                 {.at = fromTopLeft(463 + 135 * (k % 4), 362 + 114 * (k / 4))});
}

void PvpHeroPanel::ShowPanel(int userId)
{
    const std::vector<pvpHeroInfo>* heroes = pvpHeroes().GetHeroInfo(userId);
    // With no heroes to show, only the message appears; the window and the user it holds stay as
    // they were.
    if (!heroes || heroes->empty())
        return showMessage("duifangmeiyouxike");
    m_userId = userId;
    // The panel outlives one showing. Without this reset, UpdateHeroLayer would take the same hero
    // shown again for unchanged and keep the old details, even if the level or equipment differ.
    m_shownHero = 0;
    open([this] {
        rebuildHeroView();
        // Returns to the attributes, whichever tab was chosen when the window was last used.
        menu_AttriItem();
    });
}

void PvpHeroPanel::HidePanel()
{
    if (m_view && GetCurSceneState() == sceneState::City) {
        // The pages go before the models are released, because their figures use them. In the
        // arena the view is kept until the next rebuild replaces it.
        m_view->removeFromParent();
        // The rebuild and both update methods test this pointer, so it must not go on pointing at
        // the removed view.
        m_view = nullptr;
        // The city keeps no figure that another player's heroes brought.
        if (const std::vector<pvpHeroInfo>* heroes = pvpHeroes().GetHeroInfo(m_userId))
            for (const pvpHeroInfo& hero : *heroes)
                if (const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero.heroId))
                    utilZelo::RemoveUnusedModel(row->ModelId);
    }
    close();
}

void PvpHeroPanel::rebuildHeroView()
{
    if (m_view)
        m_view->removeFromParent();
    const std::vector<pvpHeroInfo>* heroes = pvpHeroes().GetHeroInfo(m_userId);
    if (!check(heroes, "PvpHeroPanel::rebuildHeroView err"))
        return;
    m_view = add(create<PvpHeroView>(*heroes, scenePriority(2, "PvpHeroPanel::rebuildHeroView err"),
                                     [this] {
                                         UpdatePageLabel();
                                         UpdateHeroLayer();
                                     }),
                 {.at = fromTopLeft(25, 530), .z = 2});
    // A new view has not scrolled yet, so its callback has not run: the first page's label and
    // details are filled in here.
    UpdatePageLabel();
    UpdateHeroLayer();
}

// Both layers stay filled whichever is visible, so changing tabs only swaps the frames and the
// visibility and needs no refresh.
void PvpHeroPanel::menu_AttriItem()
{
    m_attrTab->setNormalImage(sprite("t_cibiaoti_004.png"));
    m_equipTab->setNormalImage(sprite("t_cibiaoti_003.png"));
    m_attributes->setVisible(true);
    m_equipment->setVisible(false);
}

void PvpHeroPanel::menu_EquipItem()
{
    m_attrTab->setNormalImage(sprite("t_cibiaoti_003.png"));
    m_equipTab->setNormalImage(sprite("t_cibiaoti_004.png"));
    m_attributes->setVisible(false);
    m_equipment->setVisible(true);
}

void PvpHeroPanel::UpdatePageLabel()
{
    if (!m_view)
        return;
    const int page = m_view->page(), count = m_view->pageCount();
    // Pages count from 0 and the label from 1: the last of three reads "3/3" and hides the right
    // arrow. A single page hides both arrows.
    m_pageLabel->setText(Strprintf("%d/%d", page + 1, count));
    m_leftArrow->setVisible(page >= 1);
    m_rightArrow->setVisible(page + 1 < count);
}

void PvpHeroPanel::UpdateHeroLayer()
{
    const std::vector<pvpHeroInfo>* heroes = pvpHeroes().GetHeroInfo(m_userId);
    if (!m_view || !heroes)
        return;
    const int page = m_view->page();
    // The page comes from a view built earlier, while the list has just been looked up, so the
    // index is tested against the list's present size. An empty list stops here too, as page 0 is
    // not below 0.
    if (!check(page < static_cast<int>(heroes->size()), "UpdateHeroLayer failed"))
        return;
    const pvpHeroInfo& hero = (*heroes)[page];
    // Scrolling within a page keeps what it shows.
    if (hero.heroId == m_shownHero)
        return;
    m_shownHero = hero.heroId;

    const HeroAttributeData attributes = hero.getHeroAtrData();
    const XuanRankConfig& ranks = *XuanRankConfig::instance();
    // In the order of kAttributeRows: five values from the hero's attributes, three from the table
    // for its rank, and four shown as percentages.
    const std::string values[] = {std::to_string(attributes.phyAttack),
                                  std::to_string(attributes.phyDF),
                                  std::to_string(attributes.blood),
                                  std::to_string(attributes.uniAttack),
                                  std::to_string(attributes.uniDF),
                                  ranks.Get_name(hero.xuanRank),
                                  std::to_string(ranks.Get_out_Attack(hero.xuanRank)),
                                  std::to_string(ranks.Get_in_Attack(hero.xuanRank)),
                                  convertToPercent(attributes.hit),
                                  convertToPercent(attributes.crit),
                                  convertToPercent(attributes.dodge),
                                  convertToPercent(attributes.tenacity)};
    for (std::size_t k = 0; k < m_attributeNodes.size(); ++k)
        m_attributeNodes[k]->setVal(values[k]);

    // The hero's own unique skill is the first of its table row.
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(hero.heroId);
    // A failed check does not end the method. The skill then comes from the hero's own data, as it
    // does when the row lists no skills.
    check(row, "GetHeroConfig failed");
    const int skillId = row && !row->Hero_SkillID.empty() ? row->Hero_SkillID.front() : hero.skillId;
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    check(skill, "GetUniConfigData failed");
    m_skillName->setText(skill ? skill->name : "");
    m_skillLevel->setText(Strprintf("lv%d", hero.skillLevel));
    m_skillText->setString(skill ? skill->description : "");
    // Without a skill no star shows. With 3 in the skill's row, stars 0 to 2 show and the other
    // two are hidden.
    for (int k = 0; k < 5; ++k)
        m_stars[k]->setVisible(skill && k < skill->E);
    // The rows below are made anew for each hero, so those of the hero before must go first or
    // they would pile up.
    m_combo->removeAllChildren();
    const int comboKind = skill ? skill->combinationKind : 0;
    // Kind 1 names a partner hero and kind 2 the hero's own party; anything else says that there
    // is no combination. A missing skill counts as kind 0, so the first branch can use `skill`
    // without testing it.
    if (comboKind == 1) {
        const HeroConfigData* partner = HeroConfig::instance()->GetHeroConfig(skill->combinationPartner);
        addRow(
            m_combo, {},
            {label(text("hezhaoxiake"), 18, kSkillLevelText), label(partner ? partner->Hero_Name : "", 18, kGoldText)},
            6);
        // A partner that is not in the table leaves the name empty and gets no face.
        if (partner) {
            auto* face = m_combo->add(sprite(ResourceData::GetHeroIconBgByQua(partner->Hero_Qua)),
                                      {.at = {208, -12}, .scale = 0.65f});
            face->add(heroHead(partner->Hero_ID), {.at = centerOf(face)});
        }
    } else if (comboKind == 2) {
        const PartyConfigData* party = PartyConfig::instance()->GetPartyData(row ? row->Party : 0);
        addRow(m_combo, {},
               {label(text("hezhaobangpai"), 18, kSkillLevelText), label(party ? party->Name : "", 18, kGoldText)}, 6);
    } else {
        m_combo->add(label(text("gaixiakebunenghezhao"), 18, kSkillLevelText), {.anchor = {0, 0.5f}});
    }

    for (std::size_t k = 0; k < m_equips.size(); ++k) {
        Node* slot = m_equips[k];
        // A filled slot holds three children under this tag: icon, badge and name. A single
        // removal would leave some of the previous hero's, so it repeats until none is found.
        while (slot->findChild(kShownTag))
            slot->removeChildByTag(kShownTag);
        const msg::WornEquip& equip = hero.equips[k];
        // An id of 0 means that nothing is worn there; the slot stays empty, already cleared.
        if (equip.id == 0)
            continue;
        const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(equip.id);
        check(goods, "GetGoodConfigData failed");
        check(EquipConfig::instance()->GetEquipConfigData(equip.id), "GetEquipConfigData failed");
        slot->add(GoodsInfo::createItemGoodsIcon(equip.id), {.at = centerOf(slot), .tag = kShownTag});
        auto* badge = slot->add(create<CItemNumNode>(), {.at = {slot->getWidth() - 6, 6}, .z = 3, .tag = kShownTag});
        badge->setNum(true, equip.level);
        // Without a goods row the name is empty and takes the colour of quality 1.
        slot->add(label(goods ? goods->name : "", 15, ResourceData::GetColorByQua(goods ? goods->quality : 1)),
                  {.at = {slot->getWidth() / 2, -14}, .tag = kShownTag});
    }
    const XinFaOpenCountData* opening = XinFaOpenCount::instance()->GetXinFaOpenCountData(hero.level);
    check(opening, "GetXinFaOpenCountData failed");
    // The hero's level decides how many places are open; without a row for it, all eight are shown
    // locked.
    const int open = opening ? opening->OpenCount : 0;
    for (std::size_t k = 0; k < m_hearts.size(); ++k) {
        // The lock and the icon share the tag and a place holds at most one of them, so a single
        // removal clears it.
        m_hearts[k]->removeChildByTag(1);
        // With 3 open, places 0 to 2 may show a heart and 3 to 7 get the lock, even if the data
        // names a heart for them.
        if (static_cast<int>(k) >= open) {
            m_hearts[k]->add(sprite("xinfa_suodingkuang_001.png"), {.at = centerOf(m_hearts[k]), .tag = 1});
            continue;
        }
        if (const msg::WornHeart& heart = hero.hearts[k]; heart.id != 0) {
            // An unknown heart is reported and its place left open but empty; the remaining places
            // are still filled.
            if (!check(XinFaConfig::instance()->GetXinFaConfigData(heart.id), "GetXinFaConfigData failed"))
                continue;
            auto* icon = m_hearts[k]->add(create<HeartIcon>(heart.id), {.at = centerOf(m_hearts[k]), .tag = 1});
            // The level hangs on the icon, so it goes with it when the place is cleared for the
            // next hero.
            icon->add(label(Strprintf("lv%d", heart.level), 16), {.at = {0, -40}});
        }
    }
}

} // namespace wuxia
