/*
 * Runs the hero screen: base figures, a row of buttons, a right panel for equipment or hearts and
 * a left panel that slides in by topic. m_visit holds the state of an opening, above all the
 * chosen hero, the current panels and the hero lists; selectHeroId, selectLeftPanel and
 * _selectRightPanel change it and refresh what depends on it. The side panels come from registered
 * factories, which have to be in place before the constructor runs. Notices about heroes,
 * equipment and skills refresh the parts named in their observers. HeroViewing tells whose heroes
 * are shown, and the button handlers check it before they act.
 */
#include "features/heroes/screen/GameHeroPanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/campaign/CampaignRules.h"
#include "features/campaign/map/CFBScene.h"
#include "features/campaign/map/CFBUi.h"
#include "features/heroes/HeroMessages.h"
#include "features/heroes/HeroView.h"
#include "features/heroes/HeroesGuideSteps.h"
#include "features/heroes/screen/HeroBaseInfoNode.h"
#include "features/heroes/screen/HeroLeftPanelHero.h"
#include "features/heroes/screen/HeroScreenHooks.h"
#include "features/heroes/screen/ProfessionPanel.h"
#include "features/items/equipment/CEquipCombineLayer.h"
#include "features/items/shops/ShopMessages.h"
#include "features/mainui/SceneGame.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/loading/SceneBase.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/utilUi.h"

#include <climits>

namespace wuxia {

using namespace act;
namespace {

constexpr int kButtonSound = 5051;
// A left panel is found by this base plus its type, so other children must keep out of that range
// of tags.
constexpr int kLeftTagBase = 600;
constexpr int kBackdropTag = 6;
constexpr int kWindowTag = 200;
constexpr int kLockTag = 100;
constexpr int kGuidedHero = 140009;
constexpr float kSquareScale = 0.83f;
using heroScreen::kButtonText;
constexpr float kSlide = 0.3f;
constexpr float kSlideWidth = 304;

// The values serve both as tags of the menu items and as keys into m_buttons.
enum Button { kAttribute = 1, kExpDrug = 2, kInvest = 3, kAptitude = 4, kEquipTab = 5, kHeartTab = 6 };

// The map is made on the first call, so a registration works however early in the program it
// comes.
std::map<HeroLeftPanelType, HeroLeftPanelFactory>& leftFactories()
{
    static std::map<HeroLeftPanelType, HeroLeftPanelFactory> factories;
    return factories;
}

std::map<HeroRightPanelType, HeroRightPanelFactory>& rightFactories()
{
    static std::map<HeroRightPanelType, HeroRightPanelFactory> factories;
    return factories;
}

HeroViewing::Type viewType()
{
    return HeroViewing::instance()->m_heroPanelType;
}

const NewOpenLevelConfigData& openLevels()
{
    return NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData();
}

void showLockedMessage(int level)
{
    showText(Strprintf("%s%d%s", text("zhangmeng"), level, text("jikaifang")));
}

// Can be called again and again: the mark is found by its tag, so it is neither added twice nor
// removed when absent. Its scale undoes that of the button, so it keeps its size on the square
// buttons too, 0.83 * (1 / 0.83) being 1.
void setLocked(MenuItem* button, bool locked)
{
    Node* mark = button->findChild(kLockTag);
    if (locked && !mark)
        button->add(sprite("jianzhuming_suoding.png"), {.at = Point{button->getWidth() - 10, button->getHeight() - 10},
                                                        .z = 1,
                                                        .tag = kLockTag,
                                                        .scale = 1 / button->getScale()});
    else if (!locked && mark)
        mark->removeFromParent();
}

} // namespace

HeroScreenHooks& heroScreenHooks()
{
    static HeroScreenHooks hooks;
    return hooks;
}

// A second registration for the same type replaces the first. The factories are called in
// buildPanels, so a screen that already exists does not pick up a later one.
void registerHeroLeftPanel(HeroLeftPanelType type, HeroLeftPanelFactory make)
{
    leftFactories()[type] = std::move(make);
}

void registerHeroRightPanel(HeroRightPanelType type, HeroRightPanelFactory make)
{
    rightFactories()[type] = std::move(make);
}

GameHeroPanel::GameHeroPanel()
{
    loadAtlas("hero_panel.plist");
    add(nineSlice("wupin_zuiditoumingkuang_02.png", {596, 528}),
        {.at = fromTopLeft(326, 44), .anchor = kTopLeft, .z = 1});
    // Made before the build functions below, which hang their buttons on this menu.
    m_header = add(menu(heroScreen::kMenus), {.z = 3, .tag = 4});
    auto* exit =
        add(menu(heroScreen::kMenus), {.z = 6})
            ->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromTopLeft(872, 1), .anchor = kTopLeft});
    // One exit button serves three guides; _exit works out which of them is waiting for it.
    for (const GuideStep at : {kPromoteExit, kCombineExit, kStrengthenExit})
        guide().registerButton(at, exit);
    add(nineSlice("xiakecaozuo_fengexian_01.png", {291, 2}), {.at = fromTopLeft(345, 407), .anchor = kTopLeft, .z = 2});
    add(nineSlice("xiakecaozuo_fengexian_01.png", {491, 2}),
        {.at = fromTopLeft(643, 62), .anchor = kTopLeft, .z = 2, .rotation = 90});

    m_info = add(create<HeroBaseInfoNode>(), {.z = 3, .tag = 1});
    buildPanels();
    buildSquareButtons();
    buildTabs();
    buildHeader();

    observe(kHeroInfoDirty, [this] {
        // The lists are rebuilt first, so that the panels refreshed after it do not draw from the
        // old ones.
        resetHeroList();
        updateInfo();
        updateRight(true, false);
        _updateLeftPanels({HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE});
        _updateMenuState();
    });
    // The list's rows show each hero's fight number, which every change of a hero may move.
    observe(kPassExpInfoDirty, [this] {
        _updateLeftPanels({HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE,
                           HeroLeftPanelType::HLPT_SKILL_ACTIVE, HeroLeftPanelType::HLPT_SKILL_PASSIVE});
        _updateMenuState();
    });
    observe(kInvestInfoDirty, [this] {
        updateInfo();
        _updateLeftPanels({HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE,
                           HeroLeftPanelType::HLPT_SKILL_ACTIVE, HeroLeftPanelType::HLPT_SKILL_PASSIVE});
    });
    observe(kExpItemsChanged, [this] {
        updateInfo();
        updateRight(true, true);
        _updateLeftPanels(
            {HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE, HeroLeftPanelType::HLPT_EXP});
        _updateMenuState();
    });
    observe(kEquipChanged, [this] {
        updateInfo();
        updateRight(true, false);
        _updateLeftPanels({HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE,
                           HeroLeftPanelType::HLPT_EQUIP, HeroLeftPanelType::HLPT_SKILL_ACTIVE,
                           HeroLeftPanelType::HLPT_SKILL_PASSIVE});
    });
    observe(kSkillInfoDirty, [this] {
        updateInfo();
        updateRight(true, false);
        _updateLeftPanels({HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE,
                           HeroLeftPanelType::HLPT_SKILL_ACTIVE, HeroLeftPanelType::HLPT_SKILL_PASSIVE});
    });
    observe(kHeartInfoDirty, [this] {
        updateInfo();
        // The heart panel is merely marked dirty here, while a change of equipment has its panel
        // updated at once.
        updateRight(false, true);
        _updateLeftPanels({HeroLeftPanelType::HLPT_HERO, HeroLeftPanelType::HLPT_ATTRIBUTE,
                           HeroLeftPanelType::HLPT_SKILL_ACTIVE, HeroLeftPanelType::HLPT_SKILL_PASSIVE});
    });
    // The notice carries the uids of the piece taken off and the piece put on; 0 stands for none.
    observe(kShowLevelUpAttribute, [this](const EquipSwap& swap) { ShowLevelUpAttribute(swap.oldUid, swap.newUid); });
    observe(kRememberFightNum, [this](int fightNum) { m_oldFightNum = fightNum; });
    observe(kHideHeroForTrace, [this] {
        if (isVisible())
            HideHeroPanel();
    });
    scheduleUpdate();
}

GameHeroPanel::~GameHeroPanel()
{
    // The view belongs to the screen's openings: a screen that goes without closing, as at a relogin, must not leave
    // the next one another player's heroes.
    if (HeroViewing* viewing = HeroViewing::existing())
        viewing->reset();
    m_heroFragmentTracePanel = nullptr;
}

// Builds one panel for each registered type, hidden until it is selected. A factory may return
// null; that type is then absent from m_rightPanels, or not found by leftPanel(), and the select
// functions cope with the gap.
void GameHeroPanel::buildPanels()
{
    for (const auto& [type, make] : rightFactories())
        if (HeroRightPanel* panel = make()) {
            m_rightPanels[type] = add(panel, {.z = 3, .tag = static_cast<int>(type) + 1, .visible = false});
        }
    for (const auto& [type, make] : leftFactories())
        if (HeroLeftBasePanel* panel = make())
            add(panel, {.z = 0, .tag = kLeftTagBase + static_cast<int>(type), .visible = false});
}

void GameHeroPanel::buildSquareButtons()
{
    const auto square = [this](Button tag, std::string_view key, Point at, MenuItem::Callback callback) {
        auto* item = m_header->add(button("t_anniu_054.png", std::move(callback)),
                                   {.at = at, .anchor = kTopLeft, .tag = tag, .scale = kSquareScale});
        // The caption is enlarged by as much as the button is shrunk, so its text appears at its
        // full size of 25.
        item->add(label(text(key), 25, kButtonText),
                  {.at = centerOf(item), .z = 2, .tag = 101, .scale = 1 / kSquareScale});
        m_buttons[tag] = item;
        return item;
    };
    square(kAttribute, "shuxing", fromTopLeft(359, 421), [this] { _menu_attribute(); });
    utilUi::setOneNodeGrayScale(square(kExpDrug, "jingyandan", fromTopLeft(507, 421), [this] { _menu_expDrug(); }));
    guide().registerButton(kRankUpButton,
                           square(kInvest, "liangong", fromTopLeft(359, 490), [this] { _menu_investiture(); }));
    MenuItem* aptitude = square(kAptitude, "zizhi", fromTopLeft(507, 490), [this] { _menu_aptitude(); });
    guide().registerButton(kAptitudeButton, aptitude);
    // The plus and the arrow share one corner, which works because _updateAptitudeMarks shows at
    // most one of them.
    const Point corner{aptitude->getWidth() - 20, 20};
    m_aptitudePlus = aptitude->add(sprite("zhujiemian_zengjia_004.png"),
                                   {.at = corner, .z = 1, .tag = 801, .scale = 0.8f, .visible = false});
    m_aptitudeArrow = aptitude->add(sprite("t_jiantou_0007.png"),
                                    {.at = corner, .z = 1, .tag = 802, .scale = 0.8f, .visible = false});
    m_aptitudeArrow->run(forever(sequence(moveBy(0.5f, {0, 5}), moveBy(0.5f, {0, -5}))));
    // The lower rows are where the guides send the player next: the fairy's words keep off them.
    for (const Button tag : {kExpDrug, kInvest, kAptitude})
        keepClearOfGuideWords(m_buttons[tag]);
}

void GameHeroPanel::buildTabs()
{
    m_buttons[kEquipTab] = m_header->add(
        captionButton(
            "xiakecaoz_anniu_02.png", {"zhuanbei", 25, kButtonText, {-10, 0}}, [this] { _menu_equip(); }, Press::Still),
        {.at = fromTopLeft(655, 490), .anchor = kTopLeft, .tag = kEquipTab});
    m_buttons[kHeartTab] = m_header->add(
        captionButton(
            "xiakecaoz_anniu_01.png", {"xinfa2", 25, kButtonText, {10, 0}}, [this] { _menu_heart(); }, Press::Still),
        {.at = fromTopLeft(763, 490), .anchor = kTopLeft, .tag = kHeartTab});
    for (const Button tag : {kEquipTab, kHeartTab})
        keepClearOfGuideWords(m_buttons[tag]);
}

void GameHeroPanel::buildHeader()
{
    auto* left = add(mirroredSprite("t_jiantou_003.png"), {.at = fromTopLeft(20, 290), .z = 2});
    auto* right = add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(931, 290), .z = 2});
    left->run(forever(
        sequence(spawn(moveBy(0.8f, {-5, 0}), fadeTo(0.8f, 51)), spawn(moveBy(0.8f, {5, 0}), fadeTo(0.8f, 255)))));
    right->run(forever(
        sequence(spawn(moveBy(0.8f, {5, 0}), fadeTo(0.8f, 51)), spawn(moveBy(0.8f, {-5, 0}), fadeTo(0.8f, 255)))));

    const Size visible = getContentSize();
    // The moving arrows are mere pictures. Taps are taken by these two invisible strips along the
    // edges, 32 wide on the left and 50 on the right, over the whole height.
    m_header->add(tapArea({32, visible.height}, [this] { _menu_prevHero(); }), {.anchor = kBottomLeft});
    m_header->add(tapArea({50, visible.height}, [this] { _menu_nextHero(); }),
                  {.at = Point{visible.width - 50, 0}, .anchor = kBottomLeft});
}

HeroLeftBasePanel* GameHeroPanel::leftPanel(HeroLeftPanelType type) const
{
    return findChild<HeroLeftBasePanel>(kLeftTagBase + static_cast<int>(type));
}

// The counts come from resetHeroList, which fills them for heroes not yet recruited. An id without
// an entry counts as 0 fragments.
int GameHeroPanel::getHeroFragment(int heroId) const
{
    const auto found = m_visit.fragments.find(heroId);
    return found == m_visit.fragments.end() ? 0 : found->second;
}

// Slots are numbered from 1 while the array starts at 0, so slot 2 reads equipUids[1]. An unknown
// hero or a slot out of range gives 0, the same as no equipment.
int GameHeroPanel::GetEquipRemove() const
{
    const HeroInfo* hero = heroes().GetHeroByID(m_visit.heroId);
    if (!check(hero, "GetEquipRemove") || m_selectEquipPos < 1 || m_selectEquipPos > HeroInfo::kEquipSlots)
        return 0;
    return hero->equipUids[static_cast<std::size_t>(m_selectEquipPos - 1)];
}

void GameHeroPanel::ShowHeroPanel(int type)
{
    open([this, type] {
        loadAtlas("hero_panel.plist");
        // The left and right panels stay from the last opening, so that the opening's own choice replaces them. The
        // hero does not: another view can show a hero of the same id, which must not keep the last view's figures.
        m_visit.heroId = 0;
        // The list has to be fresh before firstHero, which reads it through viewHeroList.
        resetHeroList();
        firstHero();
        const HeroScreenOpening opening = openingOf(type);
        selectLeftPanel(opening.left);
        _selectRightPanel(opening.right);
        if (opening.fragments)
            if (auto* list = dynamic_cast<HeroLeftPanelHero*>(leftPanel(HeroLeftPanelType::HLPT_HERO)))
                list->selectPanel(false);
        if (opening.heroId > 0)
            selectHeroId(opening.heroId);
        // Runs after the opening's own hero has been selected, so a guide that needs a certain
        // hero has the last word.
        applyGuide();
        // The old backdrop goes first, so repeated openings do not stack several and darken the
        // scene further.
        removeChildByTag(kBackdropTag);
        if (viewType() == HeroViewing::Type::OtherPlayer)
            add(dimmer(204), {.z = -2, .tag = kBackdropTag});
        updateRight(true, false);
    });
}

// With an empty list nothing is selected and the hero id stays as it was, 0 during an opening.
void GameHeroPanel::firstHero()
{
    const std::vector<int> ids = viewHeroList();
    if (!ids.empty())
        selectHeroId(ids.front());
}

void GameHeroPanel::applyGuide()
{
    // The guides are tested one after another without an else, so when several apply the later one
    // decides which hero is shown.
    if (guide().isAt(GuideId::Combine))
        if (const int id = heroes().GetHeroEquipToNewGuide(); id > 0)
            selectHeroId(id);
    if (guide().isAt(GuideId::Promote) && heroes().getIsHeroActive(kGuidedHero))
        selectHeroId(kGuidedHero);
    // The menu bar's heroes button leaves the guide one step short of the aptitude button until this screen shows.
    if (guide().isAt(kAptitudeButton) || guide().isAt(kAptitudeButton.previous())) {
        // aptitudeGuideHero works on plain ids and levels, so the active heroes are copied into
        // that form first.
        std::vector<HeroLevel> levels;
        for (const HeroInfo* hero : heroes().GetActiveHeros())
            levels.push_back({hero->heroId, hero->level});
        // Without a hero of that level the first hero stays, rather than one that nobody holds.
        if (const std::optional<int> id = aptitudeGuideHero(levels, gameLimits().SendPowerOpenLevel))
            selectHeroId(*id);
        else
            check(false, "none hero over 60");
    }
}

void GameHeroPanel::HideHeroPanel()
{
    close();
    removeChildByTag(kBackdropTag);
    // Windows share one tag and several may be open, so the search goes on until none is found.
    while (Node* window = findChild(kWindowTag))
        window->removeFromParent();
    HeroViewing::instance()->reset();
    // The fragment trace may have led here from another panel, which is shown again now. The Ref
    // keeps it alive while the member is cleared, and clearing it before the default panel opens
    // means that the next close does not come back here.
    if (Ref<Node> back = m_heroFragmentTracePanel.get()) {
        m_heroFragmentTracePanel = nullptr;
        back->setVisible(true);
        createAndShowPanel(static_cast<int>(OpenHeroPanelType::OHPT_DEFAULT));
    }
}

void GameHeroPanel::addWindow(Node* window)
{
    // The common tag is what HideHeroPanel looks for when it clears the windows away.
    add(window, {.z = 6, .tag = kWindowTag});
}

// Closing by the button also moves the guides on. HideHeroPanel alone, as used when tracing
// equipment, leaves them where they are.
void GameHeroPanel::_exit()
{
    HideHeroPanel();
    if (GetCurSceneState() == sceneState::City)
        guide().showGuidePanelWithLevel(true, false, true);
    for (const GuideStep at : {kPromoteExit, kCombineExit})
        if (guide().isAt(at)) {
            guide().finishId(at.id);
            guide().showGuidePanelWithLevel(true, false, true);
        }
    guide().advance(kStrengthenExit);
}

// For the player's own heroes this is the list kept by resetHeroList, so its order holds until a
// notice or an opening rebuilds it. Other views are asked afresh on each call.
std::vector<int> GameHeroPanel::viewHeroList() const
{
    return viewType() == HeroViewing::Type::Own ? m_visit.heroIds : viewHeroIds();
}

// Does nothing for other views, which do not use these lists; what was kept from the player's own
// view stays untouched.
void GameHeroPanel::resetHeroList()
{
    if (viewType() != HeroViewing::Type::Own)
        return;
    m_visit.heroIds = viewHeroIds();
    for (const int id : m_visit.heroIds)
        HeroConfig::instance()->heroToShow(id);
    m_visit.notInviteHeroIds = heroes().getVecNotRecruitedHero();
    // The counts must be complete before sortNotInviteHeros below, which is handed them for the
    // order. A hero without a config row gets no entry.
    m_visit.fragments.clear();
    for (const int id : m_visit.notInviteHeroIds)
        if (const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(id))
            m_visit.fragments[id] = pack().GetPackItemNum(row->PieceId);
    sortNotInviteHeros(m_visit.notInviteHeroIds, m_visit.fragments);
}

// Puts a panel on the left by sliding the old one out and the new one in at the same time.
// Selecting the type already shown starts no slide; it refreshes the hero list or the equipment
// panel and leaves the others alone.
void GameHeroPanel::selectLeftPanel(HeroLeftPanelType type)
{
    // A kind that no feature has brought yet gives way to the view's home panel, rather than leave the left empty.
    if (!leftPanel(type))
        type = viewType() == HeroViewing::Type::NotRecruited ? HeroLeftPanelType::HLPT_ATTRIBUTE
                                                             : HeroLeftPanelType::HLPT_HERO;
    if (type == m_visit.left) {
        // true is the opposite of the page that ShowHeroPanel asks for when it opens on fragments.
        if (type == HeroLeftPanelType::HLPT_HERO)
            if (auto* list = dynamic_cast<HeroLeftPanelHero*>(m_visit.leftPanel))
                list->selectPanel(true);
        if (type == HeroLeftPanelType::HLPT_HERO || type == HeroLeftPanelType::HLPT_EQUIP)
            if (m_visit.leftPanel)
                m_visit.leftPanel->updateData();
        return;
    }
    HeroLeftBasePanel* next = leftPanel(type);
    // Remembered even when there is no such panel; the old one then stays in place.
    m_visit.left = type;
    if (!next)
        return;
    // Stays set until _leftPanelFinishMoving is called at the end of the slide. Meanwhile the
    // attribute and experience buttons ignore presses.
    m_visit.moving = true;
    if (HeroLeftBasePanel* old = m_visit.leftPanel) {
        old->hideBackMenuItem();
        // An old panel may still be sliding in. Stopping it drops its own finish call, but the new
        // panel's sequence brings one.
        old->stopAllActions();
        old->run(sequence(moveTo(kSlide, {kSlideWidth, 0}), hide()));
    }
    m_visit.leftPanel = next;
    next->showBackMenuItem();
    // The panel may still be on its way out from an earlier change. Without the stop, the hide()
    // at the end of that slide would make it vanish after it has come back.
    next->stopAllActions();
    next->run(sequence(show(), place({kSlideWidth, 0}), moveTo(kSlide, {0, 0}),
                       call(this, [this] { _leftPanelFinishMoving(); })));
    next->updateData();
}

// Shows the panel of the given type and hides the rest. A type without a panel leaves them all
// hidden, though it is still remembered as the current one.
void GameHeroPanel::_selectRightPanel(HeroRightPanelType type)
{
    if (type == m_visit.right)
        return;
    m_visit.right = type;
    for (const auto& [kind, panel] : m_rightPanels)
        panel->setVisible(kind == type);
}

void GameHeroPanel::selectHeroId(int heroId)
{
    // The same id is no change, which is why ShowHeroPanel sets the id to 0 before it selects a
    // hero of a new view.
    if (heroId == m_visit.heroId)
        return;
    // Stored before the refreshes, because _updateMenuState and the panels' data depend on the
    // current hero.
    m_visit.heroId = heroId;
    m_info->setHeroId(heroId);
    _updateMenuState();
    // Hidden right panels get the hero too, so _selectRightPanel can show one without any further
    // update.
    for (const auto& [kind, panel] : m_rightPanels)
        panel->setHeroId(heroId);
    // The hero list is left out, so choosing a hero does not rebuild the list the choice was made
    // from.
    if (m_visit.leftPanel && m_visit.left != HeroLeftPanelType::HLPT_HERO)
        m_visit.leftPanel->updateData();
}

void GameHeroPanel::_updateLeftPanel(HeroLeftPanelType type)
{
    // Looks the panel up whether or not it is visible, so a hidden one is refreshed as well; a
    // type without a panel is skipped.
    if (HeroLeftBasePanel* panel = leftPanel(type))
        panel->updateData();
}

void GameHeroPanel::_updateLeftPanels(std::initializer_list<HeroLeftPanelType> types)
{
    for (const HeroLeftPanelType type : types)
        _updateLeftPanel(type);
}

void GameHeroPanel::updateInfo()
{
    m_info->updateData();
}

// The two flags differ in effect: equipment is redrawn at once, hearts are marked dirty for the
// panel to deal with. Calls with both false do nothing.
void GameHeroPanel::updateRight(bool equip, bool heartsDirty)
{
    if (equip)
        if (const auto found = m_rightPanels.find(HeroRightPanelType::HRPT_EQUIP); found != m_rightPanels.end())
            found->second->updateData();
    if (heartsDirty)
        if (const auto found = m_rightPanels.find(HeroRightPanelType::HRPT_HEART); found != m_rightPanels.end())
            found->second->setIsDirty(true);
}

// Sets the lock marks and the aptitude signs for the current view and hero. The marks are a
// display only, so each rule that must hold is checked again in the button's own handler.
void GameHeroPanel::_updateMenuState()
{
    const std::optional<HeroView> hero = viewHero(m_visit.heroId);
    const NewOpenLevelConfigData& opens = openLevels();
    const int level = user().level;
    switch (viewType()) {
    case HeroViewing::Type::Own:
        // The opening level itself counts as open: with Exercise at 10, level 9 shows the lock and
        // level 10 does not.
        setLocked(m_buttons[kInvest], level < opens.Exercise);
        setLocked(m_buttons[kAptitude], level < opens.Aptitude);
        setLocked(m_buttons[kHeartTab], level < opens.Xinfa);
        setLocked(m_buttons[kExpDrug], false);
        break;
    case HeroViewing::Type::OtherPlayer:
        // Another player's hero needs a xuanRank of at least 1 here, as in _menu_investiture; a
        // hero that cannot be found counts as locked.
        setLocked(m_buttons[kInvest], !hero || hero->xuanRank < 1);
        setLocked(m_buttons[kAptitude], true);
        setLocked(m_buttons[kHeartTab], false);
        setLocked(m_buttons[kExpDrug], true);
        break;
    case HeroViewing::Type::NotRecruited:
        for (const Button button : {kInvest, kAptitude, kHeartTab, kExpDrug})
            setLocked(m_buttons[button], true);
        break;
    }
    _updateAptitudeMarks();
}

void GameHeroPanel::_updateAptitudeMarks()
{
    // Both signs are cleared first, so every early return below leaves the button without one.
    m_aptitudePlus->setVisible(false);
    m_aptitudeArrow->setVisible(false);
    const HeroInfo* hero = heroes().GetHeroByID(m_visit.heroId);
    if (viewType() != HeroViewing::Type::Own || !hero || user().level < openLevels().Aptitude)
        return;
    const AptitudeExpConfig& steps = *AptitudeExpConfig::instance();
    // The need is read from the row of the next level: a hero at level 3 with 120 experience
    // qualifies when row 4 asks for 100.
    const auto* next = steps.GetAptitudeExpConfigData(hero->aptitudeLevel + 1);
    if (hero->aptitudeLevel >= steps.getMaxLevel() || !next || hero->aptitudeExp < next->ExpNeed)
        return;
    const bool hasPill = pack().GetPackItemNum(next->AptitudePill) > 0;
    // The experience suffices in either case. The plus tells that the pill is still lacking, the
    // arrow that it is in the pack.
    m_aptitudePlus->setVisible(!hasPill);
    m_aptitudeArrow->setVisible(hasPill);
}

void GameHeroPanel::update(float dt)
{
    if (!utilUi::getIsReallyVisible(this))
        return;
    const bool own = viewType() == HeroViewing::Type::Own;
    const bool open = user().level >= openLevels().Xinfa;
    m_buttons[kInvest]->SetRedPointSpr(own && open && heroes().getIsCanInvest(m_visit.heroId));
    m_buttons[kHeartTab]->SetRedPointSpr(own && open && heroes().getIsXinfaBlank(m_visit.heroId));
    // Counts on whether or not a finger is down. onTouchBegan sets it to 0, so at the end of a
    // touch it holds how long that touch lasted.
    m_visit.touchTime += dt;
}

bool GameHeroPanel::onTouchBegan(const Touch& touch)
{
    if (!utilUi::getIsReallyVisible(this))
        return false;
    m_visit.touchStart = touch.location;
    m_visit.touchTime = 0;
    return true;
}

void GameHeroPanel::onTouchEnded(const Touch& touch)
{
    // swipeStep judges start, end and duration together: -1 goes to the previous hero, 1 to the
    // next, and any other result is no swipe.
    switch (swipeStep(m_visit.touchStart, touch.location, m_visit.touchTime)) {
    case -1: _menu_prevHero(); break;
    case 1: _menu_nextHero(); break;
    default: break;
    }
}

void GameHeroPanel::_menu_attribute()
{
    if (m_visit.moving)
        return;
    playSound(kButtonSound);
    const bool notRecruited = viewType() == HeroViewing::Type::NotRecruited;
    // A second press returns to the hero list. Unrecruited heroes have the attribute panel as
    // their home, so there it stays.
    selectLeftPanel(m_visit.left == HeroLeftPanelType::HLPT_ATTRIBUTE && !notRecruited
                        ? HeroLeftPanelType::HLPT_HERO
                        : HeroLeftPanelType::HLPT_ATTRIBUTE);
}

void GameHeroPanel::_menu_expDrug()
{
    if (viewType() != HeroViewing::Type::Own || m_visit.moving)
        return;
    playSound(kButtonSound);
    // Works as a switch: pressing it with the experience panel open goes back to the hero list.
    selectLeftPanel(m_visit.left == HeroLeftPanelType::HLPT_EXP ? HeroLeftPanelType::HLPT_HERO
                                                                : HeroLeftPanelType::HLPT_EXP);
}

// Leads to the invest panel for the player's own heroes and for another player's from xuanRank 1.
// The other cases return without sound or message.
void GameHeroPanel::_menu_investiture()
{
    const std::optional<HeroView> hero = viewHero(m_visit.heroId);
    if (viewType() == HeroViewing::Type::NotRecruited ||
        (viewType() == HeroViewing::Type::OtherPlayer && (!hero || hero->xuanRank < 1)))
        return;
    playSound(kButtonSound);
    // The step ends with the press itself, before the level is checked, so the guide does not hang
    // on a player who is turned away below.
    if (guide().isAt(kRankUpButton))
        guide().finishId(GuideId::RankUp);
    if (user().level < openLevels().Exercise)
        return showLockedMessage(openLevels().Exercise);
    showPanel(RecordId::Invest, m_visit.heroId);
}

void GameHeroPanel::_menu_aptitude()
{
    if (viewType() != HeroViewing::Type::Own)
        return;
    playSound(kButtonSound);
    // The refusals run from the hero to the player: a hero that cannot be trained, one already at
    // the highest level, then a player below the opening level. The first that applies gives the
    // message.
    const HeroInfo* hero = heroes().GetHeroByID(m_visit.heroId);
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_visit.heroId);
    if (!hero || !row)
        return;
    if (row->Nurturance == 0)
        return showText(text("gaixiakebunengpeiyang"));
    if (hero->aptitudeLevel >= AptitudeExpConfig::instance()->getMaxLevel())
        return showText(text("zizhiyimanji"));
    if (user().level < openLevels().Aptitude)
        return showLockedMessage(openLevels().Aptitude);
    // The panel comes from a hook that another feature sets. While the hook is empty or returns
    // null, no window opens.
    if (const auto& make = heroScreenHooks().makeAptitudePanel)
        if (Node* panel = make(m_visit.heroId))
            addWindow(panel);
    // Reached only when no refusal applied, unlike the guide step in _menu_investiture, which ends
    // before the level check.
    if (guide().isAt(kAptitudeButton))
        guide().finishId(GuideId::Aptitude);
}

void GameHeroPanel::_menu_equip()
{
    playSound(kButtonSound);
    // The equipment tab has no condition of its own and works in every view.
    _selectRightPanel(HeroRightPanelType::HRPT_EQUIP);
}

void GameHeroPanel::_menu_heart()
{
    if (viewType() == HeroViewing::Type::NotRecruited)
        return;
    playSound(kButtonSound);
    if (user().level < openLevels().Xinfa)
        return showLockedMessage(openLevels().Xinfa);
    _selectRightPanel(HeroRightPanelType::HRPT_HEART);
}

void GameHeroPanel::showProfessionPanel()
{
    const HeroConfigData* row = HeroConfig::instance()->GetHeroConfig(m_visit.heroId);
    // Made at the first use and kept for later ones. The highest possible z puts it above the
    // other children.
    if (!m_profession)
        m_profession = add(create<ProfessionPanel>(), {.z = INT_MAX, .tag = 5});
    m_profession->ShowPanel(row ? row->Hero_Type : 0);
}

void GameHeroPanel::TraceEquip(int slot)
{
    // Carries the choice to callbackTraceEquip: 0 means the tower, a positive id the stage to
    // fight. Cleared first so that an earlier trace does not leak into this one.
    m_visit.traceCopyId = 0;
    std::string words;
    if (slot >= 3) {
        // The pieces beginning with %c are passed as arguments, because inside the format string
        // they would be read as a conversion.
        words = Strprintf("%s%s %s%s?", "%cffffff", text("qianwang"), "%cffea00", text("shilianzhen"));
    } else {
        const HeroConfigData* hero = HeroConfig::instance()->GetHeroConfig(m_visit.heroId);
        if (!check(hero, "GetHeroConfig failed"))
            return;
        const ProfessInfoConfigData* career = ProfessInfoConfig::instance()->GetProfessInfoConfigData(hero->Hero_Type);
        if (!check(career, "GetProfessInfoConfigData failed"))
            return;
        // Slot 1 leads to the career's weapon stage, slot 2 to its armour stage; higher slots were
        // handled above.
        m_visit.traceCopyId = slot == 1 ? career->WeaponFindRoadID : career->DefEquipFindRoadID;
        const CopyConfigData* copy = copyRow(m_visit.traceCopyId);
        if (!check(copy, "GetCopyConfigData failed"))
            return;
        words = Strprintf("%s%s %s%s %s%s?", "%cffffff", text("qianwang"), "%cffea00", copy->CopyName, "%cffffff",
                          text("huoquzhuanbei"));
    }
    CGameMessageDlg::create(
        true, [this] { callbackTraceEquip(); }, this)
        ->ShowGameMessageDlg(words, true);
}

// Runs once the player agrees to the trace. Where the target is not open yet, a message is shown
// and the screen stays; otherwise the trace is started and the screen closes at the end.
void GameHeroPanel::callbackTraceEquip()
{
    const sceneState scene = GetCurSceneState();
    if (const int copyId = m_visit.traceCopyId; copyId > 0) {
        const CopyConfigData* copy = copyRow(copyId);
        if (!check(copy, "GetCopyConfigData failed"))
            return;
        const MapId map{copy->LocatedMap, copy->CopyType};
        if (!CheckOpenMap(map))
            return showText(text("dituweikaifang"));
        // Registered before the notice or the map change, so that whatever handles them can
        // already find the stage to go to.
        traceEvents().registerEvent(eTraceEventType::Gate)->id = copyId;
        // From the city the campaign building has to be opened first; within the campaign the map
        // can be changed at once.
        if (scene == sceneState::City) {
            notify(kTraceBuilding, building::kCampaign);
        } else if (scene == sceneState::Campaign) {
            if (CFBScene* maps = CFBScene::getSingletonPtr())
                maps->CreateFBMap(map, EM_FBMAP_SCROLLTYPE::Auto);
            if (CFBUi* ui = CFBUi::getSingletonPtr())
                ui->TraceFB(copyId);
        }
    } else {
        // The same test as for a map, but with the building: a closed tower gives a message naming
        // its opening level.
        if (!gameData().CheckBuildOpen(building::kTower))
            return showText(text("shoufengtaizhuizhong", openLevels().ShiLianZhen));
        if (scene == sceneState::City) {
            traceEvents().registerEvent(eTraceEventType::OpenBuilding)->id = building::kTower;
            notify(kTraceBuilding, building::kTower);
        } else if (scene == sceneState::Campaign) {
            InitSceneTo(SceneInitType::Tower);
        }
    }
    HideHeroPanel();
}

// Compares two pieces of equipment and floats a line for each attribute that differs, such as +30
// when blood goes from 100 to 130.
void GameHeroPanel::ShowLevelUpAttribute(int oldUid, int newUid)
{
    const auto attributes = [](int uid) {
        // No piece counts as all zeros. Putting on into an empty slot thus shows the full gain,
        // and taking off shows the full loss.
        if (uid <= 0)
            return EquipAttributeData{};
        const PackItemInfo* item = pack().GetPackItemInfo(uid);
        if (!check(item, "GetPackItemInfo failed"))
            return EquipAttributeData{};
        return EquipConfig::instance()->GetEquipAttributeData(item->itemId, item->count);
    };
    const EquipAttributeData before = attributes(oldUid), after = attributes(newUid);
    if (newUid > 0)
        if (const PackItemInfo* item = pack().GetPackItemInfo(newUid)) {
            const HeroConfigData* wearer = HeroConfig::instance()->GetHeroConfig(m_visit.heroId);
            const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(item->itemId);
            if (wearer && goods)
                showText(text("equip_tip_1", wearer->Hero_Name, goods->name));
        }
    struct Word {
        std::string_view key;
        // A pointer to member lets one loop read the same attribute from both the old and the new
        // piece.
        int EquipAttributeData::*value;
    };
    int shown = 0;
    for (const Word word : {Word{"qixue", &EquipAttributeData::blood}, Word{"wugong", &EquipAttributeData::phyAttack},
                            Word{"wufang", &EquipAttributeData::phyDF}, Word{"juegong", &EquipAttributeData::uniAttack},
                            Word{"juefang", &EquipAttributeData::uniDF}}) {
        const int was = before.*word.value, now = after.*word.value;
        if (was == now)
            continue;
        const bool fell = now < was;
        // The sign comes from the format and the subtraction is turned round for a loss, so the
        // number printed is positive either way.
        auto* line = add(label(Strprintf(fell ? "%s-%d" : "%s+%d", text(word.key), fell ? was - now : now - was), 25,
                               fell ? kLackText : kGainText),
                         {.at = fromTopLeft(514, 258), .anchor = kLeft, .z = 4});
        // Invisible until its delay is over, since the lines start from the same spot and would
        // otherwise cover one another.
        line->setOpacity(0);
        // Lines follow each other by 0.3 seconds, the third starting at 0.6. Each rises, fades and
        // removes itself, so nothing has to keep track of it.
        line->run(sequence(delay(0.3f * static_cast<float>(shown)), fadeIn(0.02f), moveBy(1, {0, 120}),
                           spawn(moveBy(0.2f, {0, 20}), fadeOut(0.2f)), removeSelf()));
        // Counts the lines shown rather than the attributes tested, so an unchanged attribute
        // leaves no gap in time.
        ++shown;
    }
}

} // namespace wuxia
