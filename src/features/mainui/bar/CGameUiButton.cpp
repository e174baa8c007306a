/*
 * Builds the city's menu bar and keeps it current. A rebuild throws away the buttons, makes the
 * visible ones again by the bar's rules, and then puts the fan and the right row back into their
 * folded or unfolded pose. Each frame refreshes the player's figures and the red points, and
 * starts a rebuild when a timed button is due to come or go. Since a rebuild replaces the items, a
 * pointer to one must not be kept across it.
 */
#include "features/mainui/bar/CGameUiButton.h"

#include "base/Check.h"
#include "base/Configuration.h"
#include "base/EventSet.h"
#include "config/PlayerTables.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/rewards/TaskManager.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/mainui/MainUiGuideSteps.h"
#include "features/mainui/bar/BarMessages.h"
#include "features/mainui/bar/CTaskButton.h"
#include "features/mainui/bar/LUiButton.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/effects/GuideArrows.h"
#include "toolkit/text/StrokeLabel.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/goods/CGameReplyer.h"
#include "widgets/spirits/MethodItem.h"

namespace wuxia {
namespace {

constexpr int kTouchPriority = priority::kCityBar;
constexpr int kCircleTag = 10001;
constexpr BarGroup kGroups[] = {BarGroup::TopRow, BarGroup::LeftFan, BarGroup::RightRow};

struct GuidedButton {
    BarButton button;
    GuideStep at;
};

// A button may stand here several times: Heroes serves six steps. For that reason buildGroup goes
// through the whole table and does not stop at the first match.
constexpr GuidedButton kGuidedButtons[] = {
    {BarButton::Mail, kMailBarButton},         {BarButton::SignIn, kMailBarSignIn},
    {BarButton::Tasks, kFirstTaskBarTasks},    {BarButton::Formation, kFormationBarButton},
    {BarButton::Heroes, kStrengthenBarHeroes}, {BarButton::Heroes, kSkillUpgradeBarHeroes},
    {BarButton::Heroes, kAptitudeBarHeroes},   {BarButton::Heroes, kRankUpBarHeroes},
    {BarButton::Heroes, kRecruitBarHeroes},    {BarButton::Heroes, kEquipCityHeroes},
};

// Progress toward the next level: 150 prestige of a required 600 gives 25. At the highest level
// the row of that level itself is used, and a missing row or a requirement of 0 gives 0 instead of
// a division by zero.
float experiencePercent()
{
    const BanneretConfig& levels = *BanneretConfig::instance();
    const auto* next = levels.GetDataByLevel(std::min(user().level + 1, levels.GetMaxLevel()));
    return next && next->LevelPrestige > 0
               ? 100 * static_cast<float>(user().prestige) / static_cast<float>(next->LevelPrestige)
               : 0;
}

// Recharge has a fixed place counted from the left edge and ignores its index. The others count
// from the right edge: index 0 is 200 away from it, index 1 is 330.
Point topRowPosition(BarButton id, int index)
{
    return fromBarTop(id == BarButton::Recharge ? 272 : visibleSize().width - static_cast<float>(200 + 130 * index),
                      88);
}

} // namespace

void rebuildMenuBar()
{
    if (auto* bar = CGameUiButton::getSingletonPtr())
        bar->UpdateUIButtons();
}

CGameUiButton::CGameUiButton()
{
    buildPlayerInfo();
    buildToggles();
    m_rightBackground = add(nineSlice("zhujiemian_tubiaoheidi_001.png"),
                            {.at = GetRButtonFairPos(), .anchor = kTop, .z = -1, .visible = false});
    m_ring = add(sprite("zhujiemian_yuanhuan_001.png"), {.at = {0, screenCenter().y}, .anchor = kLeft});
    // The chat is optional. Without the hook m_chat keeps its empty state.
    if (const auto& makeChatPrompt = mainUiHooks().makeChatPrompt) {
        m_chat = makeChatPrompt(sceneState::City);
        add(m_chat.prompt, {.at = {0, barMargin()}, .z = 3});
    }
    m_traceArrow = add(create<BigArrowControl>(), {.z = 5, .visible = false});
    m_buttonMenu = add(menu(kTouchPriority), {.z = 2});

    observe(kHideDailyTaskArrow, [this] { hideDailyTaskArrow(); });
    observe(kOnlineBoxChanged, [this] { UpdateUIButtons(); });
    observe(kUnfoldTaskRow, [this](bool animate) { SetUIRButtonExpand(animate); });
    keep(GameEventSet::instance()->SubscribeEvent(kEventBuyThewSuccess, [](const EventArgs&) {
        onEventBuyThewSuccess();
        return true;
    }));
    // These come last because they write into the labels, toggles and menu made above.
    showPlayer();
    UpdateUIButtons();
    scheduleUpdate();
}

void CGameUiButton::buildPlayerInfo()
{
    m_info = add(create<Layer>());
    // The experience bar is added between the two pictures around it, as children of equal depth
    // are drawn in the order they were added.
    m_info->add(sprite("zhujiemian_touxiang_002.png"), {.at = fromBarTop(144, 60)});
    m_experience = m_info->add(create<ProgressTimer>("zhujiemian_jingyantiao_001.png"), {.at = fromBarTop(148, 62)});
    m_info->add(sprite("zhujiemian_touxiang_001.png"), {.at = fromBarTop(50, 54)});

    auto* face = sprite(user().GetUserIcon());
    auto* head = m_info->add(menu(kTouchPriority))
                     ->add(tapArea(face->getContentSize(), menu_GameUiHead), {.at = fromBarTop(56, 52)});
    // Only the face is scaled, not its tap area: a picture 94 wide is drawn 64 wide but can be
    // tapped across all 94.
    head->add(face, {.at = centerOf(head), .scale = 32.f / 47});

    m_info->add(sprite("zhujiemian_vip_001.png"), {.at = fromBarTop(148, 86), .anchor = kRight});
    // The sign ends and the number begins at the same x, so a longer number grows to the right and
    // the sign stays put.
    m_vipLevel = m_info->add(digitLabel("0", "zhujiemian_shuzi_001.png", {17, 25}),
                             {.at = fromBarTop(148, 86), .anchor = kLeft});
    m_name = m_info->add(strokeLabel("", 18), {.at = fromBarTop(160, 38)});
    m_level = m_info->add(strokeLabel("", 18), {.at = fromBarTop(23, 23)});
}

void CGameUiButton::buildToggles()
{
    // The toggles have a menu of their own, outside m_buttonMenu, so they and their guide
    // registrations outlast a rebuild.
    auto* toggles = add(menu(kTouchPriority), {.z = 1});
    const float middle = screenCenter().y;

    m_rightToggle =
        toggles->add(CControlTools::GetSpriteButton2("zhujiemian_sanjiaodikuang_001.png", "zhujiemian_sanjiao_001.png",
                                                     [this] { menu_RExpandItem(); }),
                     {.at = fromBarTop(visibleSize().width - 49, 45)});
    m_rightToggle->GetRedPointSpr()->setPosition(m_rightToggle->getWidth() - 18, m_rightToggle->getHeight() - 18);
    for (const GuideStep& at : kRightToggleSteps)
        guide().registerButton(at, m_rightToggle);

    m_leftToggle =
        toggles->add(button("zhujiemian_kuaijiezhankai_001.png", [this] { menu_LExpandItem(); }), {.at = {40, middle}});
    guide().registerButton(kMailLeftToggle, m_leftToggle);

    if (configuration::instance()->showsPortal())
        m_portal = toggles->add(button("itemdravo.png", menu_dravoItem), {.at = {40, middle + 100}});
}

void CGameUiButton::UpdateUIButtons()
{
    m_buttonMenu->removeAllChildren();
    // The task buttons hang in the same menu and have just been removed with it. Their pointers
    // must go too; updateTaskButton makes the buttons again when it is next called.
    m_taskButtons.clear();
    for (const BarGroup kind : kGroups)
        buildGroup(kind);

    L_Button_Init();
    R_Button_Init();
    // Posed without animation, so that a rebuild in mid-game does not replay the folding.
    m_leftUnfolded ? L_Button_Expand(false) : L_Button_Shrink(false);
    m_rightUnfolded ? R_Button_Expand(false) : R_Button_Shrink(false);
    // Circles and badges find their buttons through the groups, so the groups must be complete by
    // now.
    showCircleEffect();
    showBadges();
}

void CGameUiButton::buildGroup(BarGroup kind)
{
    Group& buttons = buttonsIn(kind);
    buttons.clear();
    for (const BarButton id : buttonsOf(kind)) {
        if (!CheckButtonVisible(id))
            continue;
        // Skipped buttons use up no index, so the later ones close the gap: if the second of three
        // is hidden, the third gets index 1.
        const int index = static_cast<int>(buttons.size());
        MenuItemScale* item = makeButton(id);
        // The fan turns its buttons by their angles, which only a fan button has.
        if (kind == BarGroup::LeftFan && !check(dynamic_cast<LUiButton*>(item), "eUIButton_BottomLeft failed"))
            continue;
        m_buttonMenu->add(item);
        // The top row does not fold and can be placed for good here. The places of the other
        // groups depend on their folding and are set after all groups exist.
        if (kind == BarGroup::TopRow)
            item->setPosition(topRowPosition(id, index));
        for (const auto& [guided, at] : kGuidedButtons)
            if (guided == id)
                guide().registerButton(at, item);
        // The unfolded fan stands whole in view: the guide's words do not hide one of its buttons behind another.
        if (kind == BarGroup::LeftFan)
            keepClearOfGuideWords(item);
        buttons.push_back({id, item, index});
    }
}

// Mail has to be tested before the fan's general case, which would make it a plain fan button
// without the watch on unread mail. It still passes the fan check in buildGroup, as GameMailButton
// derives from LUiButton.
MenuItemScale* CGameUiButton::makeButton(BarButton id)
{
    const auto press = [this, id] { menu_GameUiButton(id); };
    if (id == BarButton::Mail)
        return create<GameMailButton>(press);
    if (id == BarButton::Formation) {
        auto* item = create<MethodItem>(press);
        item->SetIsShowMetaTip(false);
        return item;
    }
    if (groupOf(id) == BarGroup::LeftFan)
        return GetLUiButton(GetButtonFile(id), press);
    return button(GetButtonFile(id), press);
}

// Null if the button is not shown. The result points into the group's vector and is void after the
// next rebuild.
const CGameUiButton::sUIButton* CGameUiButton::findButton(BarButton id) const
{
    return findElementBy(buttonsIn(groupOf(id)), &sUIButton::id, id);
}

MenuItemScale* CGameUiButton::GetUIButton(BarButton id) const
{
    const sUIButton* found = findButton(id);
    return found ? found->item : nullptr;
}

// For the folding groups the place is computed, because the item itself may be folded away or on
// its way. A button that is not shown fails the check and yields the zero point.
Point CGameUiButton::GetButtonPos(BarButton id) const
{
    const sUIButton* found = findButton(id);
    if (!check(found, "GetButtonPos failed"))
        return {};
    const int count = static_cast<int>(buttonsIn(groupOf(id)).size());
    switch (groupOf(id)) {
    case BarGroup::LeftFan: return LUiButtonBase::GetButtonPosWithAngle(GetLExpandEndAngle(count, found->index));
    case BarGroup::RightRow: return GetRExpandEndPos(count, found->index);
    default: return found->item->getPosition();
    }
}

// Works by the order of BarButton: items with a greater id move left, one after another, starting
// 0.05, 0.10, 0.15 seconds from now. Entries and indices stay as they are until a rebuild. The
// right row is refused.
void CGameUiButton::addNewButton(BarButton id)
{
    const BarGroup kind = groupOf(id);
    if (!check(kind != BarGroup::RightRow, "CGameUiButton::addNewButton type invalid"))
        return;
    const Point step{kind == BarGroup::TopRow ? -75 : -81, 0};
    for (float delay = 0; const sUIButton& other : buttonsIn(kind))
        if (other.id > id)
            other.item->run(act::sequence(act::delay(delay += 0.05f), act::moveBy(0.1f, step)));
}

// Asking IsRButtonChanging keeps the guide from starting the unfolding again in each frame while
// it runs. The rebuild waits until the search through the top row is over, because it clears the
// groups that the search reads.
void CGameUiButton::update(float)
{
    showPlayer();
    showBadges();
    // That guide has no step on the toggle: the row opens by itself to show the button it points at.
    if (guide().isAt(kEquipCityHeroes) && !m_rightUnfolded && !IsRButtonChanging())
        R_Button_Expand(true);
    if (std::ranges::any_of(buttonsOf(BarGroup::TopRow), [this](BarButton id) { return CheckButtonForUpdate(id); }))
        UpdateUIButtons();
}

// True in both directions: the rules show a button that has no entry, or hide one that still has.
// After a rebuild the two agree again, so the bar is not rebuilt in every frame.
bool CGameUiButton::CheckButtonForUpdate(BarButton id) const
{
    return comesWithTime(id) && CheckButtonVisible(id) != (findButton(id) != nullptr);
}

void CGameUiButton::showPlayer()
{
    m_vipLevel->setText(std::to_string(user().vipLevel));
    m_name->setText(user().name);
    m_level->setText(std::to_string(user().level));
    m_experience->setPercentage(experiencePercent());
}

void CGameUiButton::showBadges()
{
    // Sets the point of each button in the group and also tells whether any is red, for the toggle
    // that hides them.
    const auto showRedPoints = [this](BarGroup kind) {
        bool anyRed = false;
        for (const sUIButton& entry : buttonsIn(kind)) {
            const bool red = CheckButtonRedTip(entry.id);
            entry.item->SetRedPointSpr(red);
            anyRed |= red;
        }
        return anyRed;
    };
    showRedPoints(BarGroup::TopRow);
    // The call must stay on the left of the condition. Behind !m_leftUnfolded it would be skipped
    // while the fan is open, and the open buttons would keep outdated points. The same holds for
    // the right row below.
    m_leftToggle->SetRedPointSpr(showRedPoints(BarGroup::LeftFan) && !m_leftUnfolded);
    m_rightToggle->SetRedPointSpr(showRedPoints(BarGroup::RightRow) && !m_rightUnfolded);

    for (const sUIButton& entry : buttonsIn(BarGroup::TopRow))
        entry.item->setStrokeLabel(CheckButtonTimer(entry.id));

    // Until the guide has reached the mail, the fan's toggle is hidden and cannot be pressed.
    const bool fanIntroduced = guide().getIsIdPassed(GuideId::Mail) || guide().isAt(GuideId::Mail);
    m_leftToggle->setVisible(fanIntroduced);
    m_leftToggle->setEnabled(fanIntroduced);
}

// Runs on freshly made items, so circles do not pile up. A feature without a button, or with a
// hidden one, is passed over.
void CGameUiButton::showCircleEffect()
{
    for (const OpenNewButtonType feature : uiButtons().getVecShowCircleButtons()) {
        if (!OpenUiButtonManager::getNeedShowCircleEffect(feature))
            continue;
        const auto id = getButtonAndTypeWithOpenNewButtonType(feature);
        if (MenuItemScale* item = id ? GetUIButton(*id) : nullptr)
            item->add(playLooped("texiao/ui/zctx_yuan_01/zctx_yuan_01.ani"),
                      {.at = centerOf(item) - Point{0, 2}, .z = 7, .tag = kCircleTag});
    }
}

void CGameUiButton::removeCircleEffect(OpenNewButtonType feature)
{
    if (!uiButtons().getIsShowCircle(feature))
        return;
    // Cleared even if the button is hidden just now; otherwise the next rebuild could bring the
    // circle back.
    uiButtons().setIsShowCircle(feature, false);
    const auto id = getButtonAndTypeWithOpenNewButtonType(feature);
    if (MenuItemScale* item = id ? GetUIButton(*id) : nullptr)
        item->removeChildByTag(kCircleTag);
}

// Drops the buttons of ended chains, adds those of new ones, then places them all. The map is
// sorted by chain, so places follow the chain numbers: of chains 3, 5 and 9, when 5 ends, 9 moves
// from index 2 to 1.
void CGameUiButton::updateTaskButton()
{
    const std::vector<int> active = tasks().GetActiveTask();
    std::erase_if(m_taskButtons, [&](const auto& entry) {
        const bool ended = !holds(active, entry.first);
        // The item leaves the menu before its entry is erased, since the entry holds the bar's
        // pointer to it.
        if (ended)
            entry.second->removeFromParent();
        return ended;
    });
    for (const int chainId : active) {
        // Looking up an unknown chain inserts a null pointer, which the reference then fills with
        // the new button.
        if (CTaskButton*& item = m_taskButtons[chainId]; !item) {
            item = m_buttonMenu->add(create<CTaskButton>(menu_TaskButton));
            item->setTaskIdOne(chainId);
        }
    }
    for (int index = 0; CTaskButton * item : m_taskButtons | std::views::values) {
        item->setTag(index);
        item->setPosition(GetTaskButtonPos(index++));
        item->updateTaskButton();
    }
}

// The map goes by chain, so a task has to be searched for among the buttons.
Point CGameUiButton::GetTaskButtonPosId(int taskId) const
{
    const auto* item = findValueIf(m_taskButtons, [taskId](CTaskButton* shown) { return shown->taskId() == taskId; });
    return item ? (*item)->getPosition() : Point{};
}

void CGameUiButton::dailyTaskTraceTo(Point target)
{
    m_traceArrow->setPosition(target);
    m_traceArrow->setVisible(true);
}

void CGameUiButton::hideDailyTaskArrow()
{
    m_traceArrow->setVisible(false);
}

} // namespace wuxia
