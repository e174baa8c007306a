/*
 * Runs the equipment side of the hero screen: the slots, the fragment bar, the two skill buttons
 * and the popup for a worn piece. updateData() takes the hero id from the screen, closes the
 * popup, rebuilds the slots and refreshes the other parts, whose nodes are built once in the
 * constructor and reused for each hero. Presses go out as messages, windows or a change of the
 * left panel, and the handlers that would change a hero stop when the view is not the player's
 * own. The selected slot lives in the screen's m_selectEquipPos, which update() follows with the
 * marker. Learnt and upgraded skills come back as notifications that play the effects.
 */
#include "features/heroes/screen/HeroRightPanelEquip.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/SkillTables.h"
#include "data/Lookup.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "engine/action/Animate.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/HeroBaseInfoNode.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "features/heroes/screen/HeroScreenParts.h"
#include "features/heroes/screen/HeroUpQuaDialog.h"
#include "protocol/messages/Heroes.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/Panels.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/effects/ParticleRun.h"
#include "toolkit/text/StrokeLabel.h"
#include "toolkit/utilUi.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {

using namespace act;
using namespace heroParts;
namespace {

constexpr Size kSlot{81, 81};
constexpr Size kBar{246, 73};
constexpr Color kInk{57, 54, 49};
/// The line of the count and of the skill's name, inside the trough whose top stands at 40.
constexpr float kTroughLine = 24;
constexpr Color kEmptyWord{183, 168, 147};
constexpr Color kButtonText = kIvoryText;
constexpr int kButtonSound = 5051;
constexpr int kTakeOffSound = 5022;

// Slots other than 3 and 4 give 0, which means open from the start.
int openingLevel(int slot)
{
    const AttributeLimitConfigData& limits = gameLimits();
    return slot == 3 ? limits.EquipPos3OpenLevel : slot == 4 ? limits.EquipPos4OpenLevel : 0;
}

/// The slots' content in the view: the four values a HeroEquipItem holds.
std::array<int, 4> slotValues(const HeroView& hero)
{
    // The values differ in kind: an own hero gives the uids of its pieces, another player's hero
    // the ids from its record. A hero with neither leaves zeros, which stand for empty slots.
    std::array<int, 4> values{};
    if (hero.own)
        values = hero.own->equipUids;
    else if (hero.other)
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = hero.other->equips[i].id;
    return values;
}

// An empty list counts as held in full.
bool allInBag(const std::vector<RewardItem>& items)
{
    for (const RewardItem& item : items)
        if (pack().GetPackItemNum(item.id) < item.count)
            return false;
    return true;
}

/// What the next step of a skill takes: its upgrade below the top level, the next skill's learning at the top.
std::vector<RewardItem> skillNeeds(int skillId, int level, int nextId)
{
    // If the top level were 10, level 9 would give the items of the skill's own step at 9, and
    // level 10 the items of nextId. A missing config row gives an empty list.
    if (level < UniEffectConfig::GetUniMaxLevel()) {
        const UniEffectConfigData* step = UniEffectConfig::instance()->GetUniEffectConfigData(skillId, level);
        return step ? step->neededItems : std::vector<RewardItem>{};
    }
    const UniConfigData* next = UniConfig::instance()->GetUniConfigData(nextId);
    std::vector<RewardItem> items;
    if (next)
        for (const auto& [id, count] : next->G)
            items.push_back({id, count});
    return items;
}

int starCount(int skillId)
{
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    return skill ? skill->E : 0;
}

} // namespace

// The slot ends in one of three states: a worn piece, a padlock, or an empty place with its
// background. The frame is added before the hero is looked up, so an unknown hero still leaves a
// plain frame.
HeroEquipItem::HeroEquipItem(int heroId, int slot) : m_slot(slot)
{
    setContentSize(kSlot);
    setAnchor({0.5f, 0.5f});
    const Point middle{kSlot.width / 2, kSlot.height / 2};
    add(sprite("t_tubiaokuang_001.png"), {.at = middle});
    const std::optional<HeroView> hero = viewHero(heroId);
    if (!hero)
        return;
    // Slots count from 1, the array from 0.
    if (hero->kind != HeroViewing::Type::NotRecruited)
        m_equipment = slotValues(*hero)[static_cast<std::size_t>(slot - 1)];
    m_locked = hero->level < openingLevel(slot);
    // The piece is asked for before the lock, so a worn piece is drawn even if the hero's level is
    // below the slot's opening level.
    if (const SlotPiece piece = slotPiece(m_equipment, slot, heroId); piece.goodsId > 0) {
        add(ResourceData::GetGoodItemSprite(piece.goodsId), {.at = middle, .z = 1});
        add(create<CItemNumNode>(), {.at = {kSlot.width - 5, 5}, .z = 2})->setNum(true, piece.level);
        if (hero->isOwn() && pack().IsEquipCombine(piece.goodsId) == CombineState::Possible)
            bob(add(sprite("t_jiantou_0007.png"), {.at = {kSlot.width, kSlot.height}, .anchor = kTopRight, .z = 9}));
        return;
    }
    // The value may be set and yet lead to no piece. Clearing it keeps getEquipment() > 0 in step
    // with what is drawn, and the panel uses that test to choose between the popup and the
    // equipment list.
    m_equipment = 0;
    if (m_locked) {
        add(sprite("t_tubiaosuo_001.png"), {.at = middle, .z = 1});
        return;
    }
    add(sprite(ResourceData::GetEquipIconBg(slot - 1, hero->row->Hero_Type)), {.at = middle, .z = 1});
    if (hero->isOwn()) {
        // The picture and the word tell the player whether anything can be put on here; the same
        // query later decides where a press on the slot leads.
        const bool wearable = !pack().GetEquipAssignList(heroId, slot, 0, false).empty();
        add(sprite(wearable ? "zhujiemian_zengjia_003.png" : "zhujiemian_zengjia_002.png"),
            {.at = {kSlot.width - 2, kSlot.height - 2}, .anchor = kTopRight, .z = 2});
        add(create<StrokeLabel>(text(wearable ? "kezhuangbei" : "weizhuanbei"), 20, kEmptyWord),
            {.at = {kSlot.width / 2, 18}, .z = 3});
    }
}

// The popup is shifted left by its width and down by its height from the slot: a slot at (834,
// 400) puts it at (494, 100).
HeroInfoPanel::HeroInfoPanel(int equipment, int slot, Point at) : m_equipment(equipment), m_slot(slot)
{
    constexpr Size kBoard{340, 300};
    setContentSize(kBoard);
    setPosition(at - Point{kBoard.width, kBoard.height});
    add(nineSlice("t_jieshaokuang_001.png", kBoard), {.anchor = kBottomLeft});
    add(nineSlice("t_fengexian_007.png", {316, 4}), {.at = {170, kBoard.height - 130}});

    const int heroId = screen() ? screen()->getHeroId() : 0;
    const SlotPiece piece = slotPiece(equipment, slot, heroId);
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(piece.goodsId);
    const EquipConfigData* equip = EquipConfig::instance()->GetEquipConfigData(piece.goodsId);
    // Both config rows are needed for the title and the attribute rows. If one is missing the
    // popup still appears, with its buttons alone.
    if (check(goods, "GetGoodConfigData failed") && check(equip, "GetEquipConfigData failed")) {
        auto* title =
            add(label(Strprintf("%sLv%d", goods->name, piece.level), 20, ResourceData::GetColorByQua(goods->quality)),
                {.at = {170, kBoard.height - 25}});
        // The two ornaments hug the title whatever its length: for a title 120 wide they end at
        // 105 on the left and begin at 235 on the right.
        const float half = title->getWidth() / 2;
        add(sprite("xiakecaoz_xiaotiao_01.png"), {.at = {170 - half - 5, kBoard.height - 25}, .anchor = {1, 0.5f}});
        add(mirroredSprite("xiakecaoz_xiaotiao_01.png"),
            {.at = {170 + half + 5, kBoard.height - 25}, .anchor = {0, 0.5f}});
        addAttributeRows(this,
                         equipmentRows(EquipConfig::instance()->GetEquipAttributeData(piece.goodsId, piece.level),
                                       equip->rates, true),
                         {80, kBoard.height - 68}, 178, 25);
        add(label(Strprintf("%s%d", text("chuandaiyaoqiuxiakedengji"), equip->Level), 18),
            {.at = {35, kBoard.height - 117}, .anchor = kLeft});
    }
    // The piece's name and what it gives are what the strengthening guide speaks of: her words keep off them.
    for (const auto& child : getChildren())
        if (!child->shownText().empty())
            keepClearOfGuideWords(child.get());

    const bool own = ownView();
    const NewOpenLevelConfigData& opens = NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData();
    auto* buttons = add(menu(heroScreen::kPopupMenu), {.anchor = kBottomLeft, .z = 2});
    const auto labelled = [&](std::string_view key, Point at, MenuItem::Callback callback) {
        return buttons->add(captionButton({"t_anniu_054.png", {115, 60}}, {key, 20, kButtonText}, std::move(callback)),
                            {.at = at});
    };
    MenuItemScale* strengthen = labelled("pack_string_1", {84, kBoard.height - 184}, [this] { menu_StrongItem(); });
    MenuItemScale* combine = labelled("pack_string_2", {254, kBoard.height - 184}, [this] { menu_CombineItem(); });
    MenuItem* change = labelled("pack_string_5", {84, kBoard.height - 258}, [this] { menu_ChangeItem(); });
    MenuItem* takeOff = labelled("pack_string_9", {254, kBoard.height - 258}, [this] { menu_UnAssign(); });
    // Changes the look only; the button keeps its callback.
    const auto lock = [](MenuItem* button) {
        utilUi::setNodeGrayScale(button);
        button->add(sprite("jianzhuming_suoding.png"),
                    {.at = Point{button->getWidth(), button->getHeight()}, .anchor = kTopRight, .z = 3});
    };
    if (viewType() == HeroViewing::Type::OtherPlayer) {
        utilUi::setNodeGrayScale(strengthen);
        utilUi::setNodeGrayScale(combine);
    } else if (own) {
        // The player's level opens these two functions, not the hero's.
        if (user().level < opens.EquipStrong)
            lock(strengthen);
        if (user().level < opens.Synthe)
            lock(combine);
        // The same condition that puts the arrow on the slot's icon, so the two marks agree.
        static_cast<MenuItemScale*>(combine)->SetRedPointSpr(pack().IsEquipCombine(piece.goodsId) ==
                                                             CombineState::Possible);
    }
    // Greyed buttons can still be pressed; each of the four handlers therefore begins with its own
    // ownView() test.
    if (!own) {
        utilUi::setNodeGrayScale(change);
        utilUi::setNodeGrayScale(takeOff);
    }
    guide().registerButton(kPopupStrengthenButton, strengthen);
    guide().registerButton(kPopupCombineButton, combine);
    // The guide's words keep off what the piece can do next, whichever of it her step asks for.
    for (Node* kept : std::initializer_list<Node*>{strengthen, combine, change, takeOff})
        keepClearOfGuideWords(kept);

    // Any touch closes the popup and goes on to what lies under it.
    setTouchPriority(heroScreen::kPopup);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

// The removal goes through an action so that the popup is not taken away inside its own touch
// handler. Returning false leaves the touch unclaimed.
bool HeroInfoPanel::onTouchBegan(const Touch& /*touch*/)
{
    endStrengthenGuide();
    // The buttons' menu asks first, so a tap on a button has been taken already; the popup goes at the end of it.
    run(sequence(delay(0), removeSelf()));
    return false;
}

// Ends the strengthening guide when the popup is left by another way than the strengthen button;
// without this the guide would go on waiting at a button that is gone. At any other step it does
// nothing.
void HeroInfoPanel::endStrengthenGuide()
{
    if (guide().isAt(kPopupStrengthenButton)) {
        guide().finishId(GuideId::Strengthen);
        guide().showGuidePanelWithLevel();
    }
}

// Moves the guide on instead of ending it, since this is the button it asks for. m_equipment is
// read before removeFromParent(), after which the popup may no longer exist; nothing below that
// call may touch a member. The same order holds in the other three handlers.
void HeroInfoPanel::menu_StrongItem()
{
    if (!ownView())
        return;
    guide().advance(kPopupStrengthenButton);
    openWindow(EWindowShowId::EquipStrengthen, m_equipment);
    removeFromParent();
    playSound(kButtonSound);
}

void HeroInfoPanel::menu_CombineItem()
{
    if (!ownView())
        return;
    // The combine step is moved on first; then a strengthening step still waiting is ended,
    // because the player chose the other button.
    guide().advance(kPopupCombineButton);
    endStrengthenGuide();
    openWindow(EWindowShowId::EquipCombine, m_equipment);
    removeFromParent();
    playSound(kButtonSound);
}

void HeroInfoPanel::menu_ChangeItem()
{
    if (!ownView())
        return;
    endStrengthenGuide();
    if (GameHeroPanel* panel = screen()) {
        // The slot is stored before the equipment list is opened, so the list and the marker start
        // out with the right one.
        panel->m_selectEquipPos = m_slot;
        panel->selectLeftPanel(HeroLeftPanelType::HLPT_EQUIP);
    }
    removeFromParent();
    playSound(kButtonSound);
}

// Takes a piece off by sending the hero's whole equipment with one place emptied: slot 2 of {11,
// 12, 13, 14} sends {11, 0, 13, 14}. The local hero is left as it is. If the hero is unknown
// nothing is sent, but the popup still closes.
void HeroInfoPanel::menu_UnAssign()
{
    if (!ownView())
        return;
    endStrengthenGuide();
    GameHeroPanel* panel = screen();
    const HeroInfo* hero = panel ? heroes().GetHeroByID(panel->getHeroId()) : nullptr;
    // The range test guards the index into the request's array.
    if (check(hero, "GetHeroByID failed") && m_slot >= 1 && m_slot <= HeroInfo::kEquipSlots) {
        msg::SetEquipment request{.heroId = hero->heroId, .equipment = hero->equipUids};
        request.equipment[static_cast<std::size_t>(m_slot - 1)] = 0;
        sendAndLock(request);
    }
    removeFromParent();
    playSound(kTakeOffSound);
}

HeroRightPanelEquip::HeroRightPanelEquip()
{
    add(nineSlice("dikuang_008.png", {253, 187}), {.at = fromTopLeft(776, 154)});
    auto* buttons = add(menu(heroScreen::kMenus), {.z = 2});
    // The slots have a menu of their own because updateSlots() empties it completely; the other
    // buttons must survive that.
    m_slots = add(menu(heroScreen::kMenus), {.z = 1, .tag = kSlotMenuTag});
    m_marker = add(create<ParticleRun>(), {.z = 1, .tag = kMarkerTag, .visible = false});
    m_marker->runEffect({80, 80});

    // The pressed look is the same plate with a tint.
    const auto barButton = [](MenuItem::Callback callback) {
        auto* pressed = nineSlice("xiakecaoz_suipian_01.png", kBar);
        pressed->setColor(kPressedTint);
        return create<MenuItemScale>(nineSlice("xiakecaoz_suipian_01.png", kBar), pressed, nullptr,
                                     std::move(callback));
    };
    m_fragmentButton = buttons->add(barButton([this] { _menu_heroFragment(); }),
                                    {.at = fromTopLeft(655, 253), .anchor = kTopLeft, .z = 5});
    // What belongs to the progress display hangs under one node and can be hidden at once. The two
    // notices below are attached to the button itself, so they can be shown in its place.
    m_fragmentContent = m_fragmentButton->add(group(kBar));
    m_fragmentName = m_fragmentContent->add(label("", 20, kInk), {.at = {31, 53}, .anchor = kLeft});
    Node* trough = m_fragmentContent->add(sprite("xiakacaoz_suip_01.png"), {.at = {17, 40}, .anchor = kTopLeft});
    m_fragmentBar = m_fragmentContent->add(create<ProgressTimer>(Picture("xiakacaoz_suip_02.png")),
                                           {.at = trough->getBounds().center(), .z = 1});
    m_fragmentCount = m_fragmentContent->add(label("", 18), {.at = {28, kTroughLine}, .anchor = kLeft, .z = 2});
    m_fragmentBadge =
        m_fragmentContent->add(sprite("zhujiemian_zengjia_004.png"), {.at = {206, 34}, .z = 3, .visible = false});
    m_fragmentArrow = m_fragmentContent->add(sprite("t_jiantou_0007.png"), {.at = {206, 34}, .z = 3, .visible = false});
    bob(m_fragmentArrow);
    guide().registerButton(kPromoteFragmentArrow, m_fragmentArrow);
    m_cannotRise = m_fragmentButton->add(label(text("gaixiakebunengpeiyang"), 20, kInk),
                                         {.at = centerOf(m_fragmentButton), .z = 4, .visible = false});
    m_cannotSee = m_fragmentButton->add(label(text("wufachakan"), 20, kInk),
                                        {.at = centerOf(m_fragmentButton), .z = 4, .visible = false});

    // buildSkillButton() puts its buttons into the parent of m_fragmentButton, so the fragment
    // button has to be added before this.
    m_active = buildSkillButton("zhudongjuezhao", fromTopLeft(655, 330), [this] { _menu_activeSkill(); });
    m_passive = buildSkillButton("beidongjuezhao", fromTopLeft(655, 408), [this] { _menu_passiveSkill(); });
    guide().registerButton(kSkillUpgradeButton, m_active.button);
    for (Node* row : {m_active.button, m_passive.button})
        keepClearOfGuideWords(row);
    m_passiveLock = m_passive.button->add(sprite("jianzhuming_suoding.png"),
                                          {.at = Point{kBar.width - 10, kBar.height - 10}, .z = 6, .visible = false});

    // The flag tells which of the two skills it was: true for the active one, false for the
    // passive one.
    observe(kSkillLearnt, [this](bool active) { playSkillEffect(active, true); });
    observe(kSkillUpgraded, [this](bool active) { playSkillEffect(active, false); });
    scheduleUpdate();
}

// Builds the fixed parts of a skill row with empty texts and with stars, arrow and badge hidden;
// updateSkill() fills them in for a hero.
HeroRightPanelEquip::SkillButton HeroRightPanelEquip::buildSkillButton(std::string_view title, Point at,
                                                                       MenuItem::Callback callback)
{
    SkillButton skill;
    auto* pressed = nineSlice("xiakecaoz_suipian_01.png", kBar);
    pressed->setColor(kPressedTint);
    skill.button = m_fragmentButton->getParent()->add(
        create<MenuItemScale>(nineSlice("xiakecaoz_suipian_01.png", kBar), pressed, nullptr, std::move(callback)),
        {.at = at, .anchor = kTopLeft, .z = 5});
    skill.button->add(label(text(title), 20, kInk), {.at = {31, 53}, .anchor = kLeft});
    skill.button->add(sprite("xiakacaoz_suip_01.png"), {.at = {17, 40}, .anchor = kTopLeft});
    skill.name = skill.button->add(label("", 18), {.at = {28, kTroughLine}, .anchor = kLeft, .z = 1});
    skill.level = skill.button->add(label("", 18), {.at = {28, kTroughLine}, .anchor = kLeft, .z = 1});
    // The stars stand 20 apart from x 136, so the third is at 176.
    for (std::size_t i = 0; i < skill.stars.size(); ++i)
        skill.stars[i] = skill.button->add(sprite("ico_xingxing_003.png"),
                                           {.at = {136 + 20 * static_cast<float>(i), 53}, .z = 1, .visible = false});
    skill.arrow = skill.button->add(sprite("t_jiantou_0006.png"),
                                    {.at = {188, 52}, .anchor = kTopLeft, .z = 2, .visible = false});
    bob(skill.arrow);
    skill.badge = skill.button->add(sprite("zhujiemian_zengjia_004.png"), {.at = {206, 34}, .z = 2, .visible = false});
    return skill;
}

// Returns null when no item has that slot. updateSlots() destroys the items, so the result must
// not be kept across a refresh.
HeroEquipItem* HeroRightPanelEquip::slotItem(int slot) const
{
    for (Node* child : m_slots->getChildren())
        if (auto* item = dynamic_cast<HeroEquipItem*>(child); item && item->getSlot() == slot)
            return item;
    return nullptr;
}

void HeroRightPanelEquip::setHeroId(int heroId)
{
    // Shown afresh even for the same id: the view may have changed under it.
    m_heroId = heroId;
    // With a screen present, updateData() takes the id from it again; the id given here counts
    // when there is none.
    updateData();
}

// The popup goes first, since it describes a slot item that is about to be replaced. The passive
// skill has three states: none at all, locked by quality, and usable.
void HeroRightPanelEquip::updateData()
{
    if (const GameHeroPanel* panel = screen())
        m_heroId = panel->getHeroId();
    removeChildByTag(kPopupTag);
    updateSlots();
    updateFragment();
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero)
        return;
    const bool own = hero->isOwn();
    // The successor is looked up for an own hero alone; for others updateSkill() returns before it
    // would need it.
    updateSkill(m_active, hero->skillId, hero->skillLevel, own ? heroes().getNextSkillID(m_heroId) : 0);

    SkillButton& passive = m_passive;
    // This button is reused from hero to hero, so each state sets all the marks again, including
    // the hidden ones.
    if (hero->passiveSkillId == 0) {
        passive.name->setText(text("wupingwu"));
        passive.level->setText("");
        for (Node* star : passive.stars)
            star->setVisible(false);
        passive.arrow->setVisible(false);
        passive.badge->setVisible(false);
        utilUi::setNodeGrayScale(passive.button);
        m_passiveLock->setVisible(false);
        return;
    }
    // Undoes the grey left by an earlier hero without a passive skill.
    utilUi::resetNodeShader(passive.button);
    // Up to quality 2 the skill is named but locked, with no level or stars. The left panel opens
    // its materials at the same limit, from quality 3.
    if (hero->quality <= 2) {
        const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(hero->passiveSkillId);
        passive.name->setText(skill ? skill->name : "");
        passive.level->setText("");
        for (Node* star : passive.stars)
            star->setVisible(false);
        passive.arrow->setVisible(false);
        passive.badge->setVisible(false);
        m_passiveLock->setVisible(true);
        return;
    }
    m_passiveLock->setVisible(false);
    updateSkill(passive, hero->passiveSkillId, hero->passiveSkillLevel,
                own ? heroes().getNextPassiveSkillID(m_heroId) : 0);
}

// Two slots to a row: slot 3 gives i = 2, so column 0 and row 1, at (716, 198) from the top left;
// slot 4 stands beside it at 834.
void HeroRightPanelEquip::updateSlots()
{
    m_slots->removeAllChildren();
    for (int slot = 1; slot <= HeroInfo::kEquipSlots; ++slot) {
        const int i = slot - 1;
        auto* item = m_slots->add(
            create<HeroEquipItem>(m_heroId, slot),
            {.at = fromTopLeft(716 + static_cast<float>(i % 2) * 118, 110 + static_cast<float>(i / 2) * 88)});
        item->setCallback([this, item] { _menu_equipItem(item); });
        // The guide works with slot 2. The items are new after each rebuild, so they are
        // registered again; the strengthen and combine steps get the slot only when it holds a
        // piece, as they lead through the popup.
        if (slot == 2) {
            guide().registerButton(kEquipSlot, item);
            if (item->getEquipment() > 0) {
                guide().registerButton(kStrengthenSlot, item);
                guide().registerButton(kCombineSlot, item);
            }
        }
    }
}

// Shows one of four things: a notice that the view gives no access, a notice that the hero cannot
// be raised, a full bar at the highest quality, or the progress towards the next quality.
void HeroRightPanelEquip::updateFragment()
{
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (!hero || !hero->isOwn()) {
        m_cannotSee->setVisible(true);
        m_fragmentContent->setVisible(false);
        m_cannotRise->setVisible(false);
        return;
    }
    m_cannotSee->setVisible(false);
    m_fragmentName->setText(Strprintf("%s%s", hero->name(), text("suipian")));
    if (hero->row->Nurturance == 0) {
        m_fragmentContent->setVisible(false);
        m_cannotRise->setVisible(true);
        return;
    }
    m_fragmentContent->setVisible(true);
    m_cannotRise->setVisible(false);
    const int held = pack().GetPackItemNum(hero->row->PieceId);
    // No quality lies above this one to collect for, so the bar is full and both marks are off.
    // _menu_heroFragment() ignores presses under the same condition.
    if (hero->quality > 4) {
        m_fragmentCount->setText(text("yishengdaodingji"));
        m_fragmentBadge->setVisible(false);
        m_fragmentArrow->setVisible(false);
        m_fragmentBar->setPercentage(100);
        return;
    }
    const int need = hero->row->piecesToRise(hero->quality);
    m_fragmentCount->setText(Strprintf("%d/%d", held, need));
    // Holding 30 of 40 fills 75 percent and shows the badge; 45 of 40 is capped at 100 and shows
    // the arrow. A need of 0 or less counts as full, which also avoids the division by zero.
    m_fragmentBar->setPercentage(need > 0 ? std::min(100.f, 100.f * static_cast<float>(held) / need) : 100);
    m_fragmentBadge->setVisible(held < need);
    m_fragmentArrow->setVisible(held >= need);
}

void HeroRightPanelEquip::updateSkill(SkillButton& button, int skillId, int level, int nextId)
{
    const UniConfigData* skill = UniConfig::instance()->GetUniConfigData(skillId);
    button.name->setText(skill ? skill->name : "");
    button.level->setText(Strprintf("lv%d", level));
    // Depends on the width of the name, so the name has to be set before this.
    button.level->setPosition({button.name->getPosition().x + button.name->getWidth() + 10, kTroughLine});
    const int stars = starCount(skillId);
    for (std::size_t i = 0; i < button.stars.size(); ++i)
        button.stars[i]->setVisible(static_cast<int>(i) < stars);
    // Both marks are cleared before the early returns below; otherwise those of the hero shown
    // before would remain.
    button.arrow->setVisible(false);
    button.badge->setVisible(false);
    if (!ownView())
        return;
    const int top = UniEffectConfig::GetUniMaxLevel();
    // At the end of the path there is nothing to collect, so neither mark is shown.
    if (level >= top && nextId == 0)
        return;
    const bool ready = allInBag(skillNeeds(skillId, level, nextId));
    // One picture stands for an upgrade within the skill, the other for learning the next skill.
    // From here on exactly one of arrow and badge is visible.
    if (ready)
        button.arrow->setPicture(level < top ? "t_jiantou_0006.png" : "t_jiantou_0007.png");
    button.arrow->setVisible(ready);
    button.badge->setVisible(!ready);
}

// Runs each frame and shows the marker while the popup is open or the left side shows the
// equipment list. The item is looked up afresh each time, because a refresh replaces the slot
// items.
void HeroRightPanelEquip::update(float /*dt*/)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    const GameHeroPanel* panel = screen();
    bool shown = false;
    if (panel && (findChild(kPopupTag) || panel->GetCurrLeftType() == HeroLeftPanelType::HLPT_EQUIP))
        if (const HeroEquipItem* item = slotItem(panel->m_selectEquipPos)) {
            m_marker->setPosition(item->getPosition());
            shown = true;
        }
    m_marker->setVisible(shown);
}

// A filled slot opens the popup in any view. An empty one explains its opening level if the hero
// has not reached it, and beyond that reacts only in the player's own view.
void HeroRightPanelEquip::_menu_equipItem(HeroEquipItem* item)
{
    GameHeroPanel* panel = screen();
    if (!panel)
        return;
    guide().advance(kEquipSlot);
    // Removed before a new one is added, so at most one popup is open; pressing an empty slot
    // closes it too.
    removeChildByTag(kPopupTag);
    const int slot = item->getSlot();
    if (item->getEquipment() > 0) {
        add(create<HeroInfoPanel>(item->getEquipment(), slot, item->getPosition()), {.z = 2, .tag = kPopupTag});
        panel->m_selectEquipPos = slot;
        guide().advance(kStrengthenSlot);
        guide().advance(kCombineSlot);
        return;
    }
    const std::optional<HeroView> hero = viewHero(m_heroId);
    if (hero && hero->level < openingLevel(slot))
        return showText(Strprintf("%s%d%s", text("gaizhuanbeiweizhi"), openingLevel(slot), text("jikaiqi")));
    if (!ownView())
        return;
    const bool wearable = !pack().GetEquipAssignList(m_heroId, slot, 0, false).empty();
    // Slots 1 and 2 open the equipment list from player level 20 even when nothing fits. Slot 3
    // with nothing to wear goes to TraceEquip() at any level.
    if (wearable || (slot <= 2 && user().level >= 20)) {
        panel->m_selectEquipPos = slot;
        panel->selectLeftPanel(HeroLeftPanelType::HLPT_EQUIP);
    } else {
        panel->TraceEquip(slot);
    }
}

// Works as a switch: the first press opens the skill's panel, a second one goes back to the home
// panel, which for a hero not recruited is the attribute panel. Presses are ignored while the left
// panel is moving.
void HeroRightPanelEquip::_menu_activeSkill()
{
    GameHeroPanel* panel = screen();
    if (!panel || panel->getIsLeftPanelMoving())
        return;
    guide().advance(kSkillUpgradeButton);
    const HeroLeftPanelType home = viewType() == HeroViewing::Type::NotRecruited ? HeroLeftPanelType::HLPT_ATTRIBUTE
                                                                                 : HeroLeftPanelType::HLPT_HERO;
    panel->selectLeftPanel(
        panel->GetCurrLeftType() == HeroLeftPanelType::HLPT_SKILL_ACTIVE ? home : HeroLeftPanelType::HLPT_SKILL_ACTIVE);
}

void HeroRightPanelEquip::_menu_passiveSkill()
{
    GameHeroPanel* panel = screen();
    if (!panel || panel->getIsLeftPanelMoving())
        return;
    const HeroLeftPanelType home = viewType() == HeroViewing::Type::NotRecruited ? HeroLeftPanelType::HLPT_ATTRIBUTE
                                                                                 : HeroLeftPanelType::HLPT_HERO;
    // Closing comes before the check for a passive skill, so the panel can be left even if the
    // hero now shown has none.
    if (panel->GetCurrLeftType() == HeroLeftPanelType::HLPT_SKILL_PASSIVE)
        return panel->selectLeftPanel(home);
    if (const std::optional<HeroView> hero = viewHero(m_heroId); hero && hero->passiveSkillId != 0)
        panel->selectLeftPanel(HeroLeftPanelType::HLPT_SKILL_PASSIVE);
}

// Acts in the states where updateFragment() shows progress. With too few fragments it opens the
// trace panel, otherwise it raises the quality.
void HeroRightPanelEquip::_menu_heroFragment()
{
    GameHeroPanel* panel = screen();
    const HeroInfo* hero = heroes().GetHeroByID(m_heroId);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_heroId);
    if (!panel || !ownView() || !hero || !row || row->Nurturance == 0 || hero->quality > 4)
        return;
    const int need = row->piecesToRise(hero->quality);
    if (pack().GetPackItemNum(row->PieceId) < need) {
        // The panel comes from a hook that may be unset or may return null; in both cases the
        // press has no effect.
        if (const auto& make = heroScreenHooks().makeFragmentTrace)
            if (Node* trace = make(m_heroId, hero->quality, need))
                panel->add(trace, {.z = 9});
        return;
    }
    // Noted before the request goes out, while the number is still the one from before the rise.
    panel->m_oldFightNum = hero->getFightNum();
    recruitWithFragments(m_heroId);
}

// Pulses the level text and plays an effect over the button. An upgrade goes on to the base info
// and the fireworks at the end; learning returns earlier and finishes with the star instead.
void HeroRightPanelEquip::playSkillEffect(bool active, bool learnt)
{
    SkillButton& button = active ? m_active : m_passive;
    // Stops a pulse still running from an earlier notification, so that two do not pull at the
    // scale together; the new one ends at 1 in any case.
    button.level->stopAllActions();
    button.level->run(sequence(scaleTo(0.2f, 1.3f), scaleTo(0.2f, 1)));
    Node* effect = button.button->add(sprite(), {.at = centerOf(button.button), .z = 5});
    if (!learnt) {
        effect->run(sequence(animate("texiao/ui/tx_juezhaoup/tx_juezhaoup.ani"), removeSelf()));
    } else {
        // The new skill's star lights once the learning has played.
        effect->run(
            sequence(animate("texiao/ui/tx_juezhaolearn/tx_juezhaolearn.ani"),
                     call(this,
                          [this, active] {
                              // Read when the animation has ended and not when it starts, so the
                              // star belongs to the skill the hero has by then.
                              const std::optional<HeroView> hero = viewHero(m_heroId);
                              const int stars = hero ? starCount(active ? hero->skillId : hero->passiveSkillId) : 0;
                              // The count becomes an index, three stars meaning stars[2], so 0 and
                              // counts above 5 have to be kept out.
                              if (stars < 1 || stars > 5)
                                  return;
                              SkillButton& lit = active ? m_active : m_passive;
                              Node* star = lit.stars[static_cast<std::size_t>(stars - 1)];
                              lit.button->add(sprite(), {.at = star->getPosition(), .z = 5})
                                  ->run(sequence(animate("texiao/ui/tx_starstar/tx_starstar.ani"), removeSelf()));
                          }),
                     removeSelf()));
        return;
    }
    if (GameHeroPanel* panel = screen()) {
        panel->baseInfo()->runSkill();
        HeroUpQuaDialog::playFireworkEffect(panel);
    }
}

} // namespace wuxia
