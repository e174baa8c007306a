/*
 * Plays the closing board of a battle as timed steps that start one another: the stamp shrinks
 * into place, a copy of it swells and fades, the result line writes itself out while the shortcuts
 * pop in, and the back button follows the line, or the shortcuts when there is no line. The type
 * and result have to be set before PlayShowAni(), which builds the buttons invisible until their
 * turn. Going back hides the board and the fight scene, and the type then decides which screen
 * follows. After an automatic boss attack the board goes back by itself.
 */
#include "features/battle/result/FightBalancePanel2.h"

#include "base/Check.h"
#include "base/EventSet.h"
#include "data/GameData.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "features/battle/FightScene.h"
#include "features/battle/result/AfterBattle.h"
#include "shell/loading/SceneBase.h"
#include "shell/window/Panel.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/text/ColorMultiLabel.h"

namespace wuxia {
namespace {

constexpr int kMenuPriority = priority::kFightResult;
constexpr int kDefeatSound = 5034;

struct Shortcut {
    int building;
    std::string_view picture;
    // Offset from the middle of the screen, before the shift of the row is added.
    float x;
    eTraceEventType event;
    /// In the button menu.
    int tag;
};

constexpr Shortcut kShortcuts[] = {
    {building::kSpiritHall, "jingjichang_yuanshen_001.png", -330, eTraceEventType::OpenBuilding, 1},
    {building::kMethodHall, "zhujiemian_ico_024.png", -220, eTraceEventType::OpenBuilding, 3},
    {building::kHeartHill, "button_kuaijie_17.png", -110, eTraceEventType::OpenBuilding, 2},
    {building::kForge, "button_kuaijie_32.png", 0, eTraceEventType::OpenForge, 4},
};
constexpr int kMenuTag = 0, kBackTag = 5, kStampTag = 6;
/// Centres the row, by the number of open buildings.
constexpr float kRowShifts[] = {0, 0, 61, 112, 160};

bool isOpen(const Shortcut& shortcut)
{
    return gameData().CheckBuildOpen(shortcut.building);
}

void follow(const Shortcut& shortcut)
{
    traceEvents().registerEvent(shortcut.event)->id = shortcut.building;
    InitSceneTo(SceneInitType::City);
}

// The event may end while the replay is still running, as its end is stored on the user at once.
// The state is therefore read only on leaving: with the event over, the boss screen is told to
// leave and the city follows.
void returnToBoss()
{
    if (user().boss.state > BossState::NotRunning)
        return notify(kBackToBoss);
    notify(kLeaveBoss);
    InitSceneTo(SceneInitType::City);
}

} // namespace

FightBalancePanel2::FightBalancePanel2()
{
    keep(GameEventSet::instance()->SubscribeEvent(kEventPvpFightBalance,
                                                  MemberFunctionSlot(this, &FightBalancePanel2::onEventBalance)));
    add(dimmer());
    setZ(FightScene::kResultZ);
    setVisible(false);
}

// Has to come before SetPanelVisible(true), which picks the sound by the result, and before
// PlayShowAni(), which checks that neither value is None.
void FightBalancePanel2::SetPanelType(BalanceType type, BalanceResult result)
{
    m_type = type;
    m_result = result;
}

void FightBalancePanel2::SetPanelVisible(bool visible)
{
    findAncestor<PanelContainer>()->SetMarkVisible(visible);
    setVisible(visible);
    musicPlayer().downMusicVolume();
    if (visible)
        playSound(isLost() ? kDefeatSound : sound::kVictory);
}

bool FightBalancePanel2::onEventBalance(const EventArgs&)
{
    PlayShowAni();
    return true;
}

// True only for a boss fight with automatic attacks switched on. The hook is filled when the boss
// feature registers itself, so it is tested before it is called: calling an empty std::function
// throws.
bool FightBalancePanel2::leavesByItself() const
{
    const auto& isAutomatic = BattleHooks::instance()->IsAutoAttackBoss;
    return m_type == BalanceType::Boss && isAutomatic && isAutomatic();
}

void FightBalancePanel2::PlayShowAni()
{
    check(m_type != BalanceType::None && m_result != BalanceResult::None, "FightBalancePanel2::PlayShowAni");
    loadAtlases({"jingjichang_balance.plist", "gamescene_ui.plist"});
    addBanner(fromCenter(0, 40));

    Menu* buttons = add(menu(kMenuPriority), {.tag = kMenuTag});
    auto* back = button("xiakecaoz_fanhui_007.png", [this] { menu_backItem(); });
    CControlTools::FilpButton(back, true, true);
    m_back = buttons->add(back, {.at = fromCenter(390, -160), .tag = kBackTag, .visible = false});
    // Disabled when the board leaves by itself, so that a tap cannot go back ahead of
    // callbackAppearButton() and leave twice.
    m_back->setEnabled(!leavesByItself());
    // A lost boss fight gets no shortcuts, only the stamp, the line and the way back.
    if (isLost() && m_type != BalanceType::Boss)
        EnableBtns(*buttons);
    runBalanceAnimation();
}

// The picture is one half of the banner: it ends at the middle with its right edge, and its mirror
// image starts there.
void FightBalancePanel2::addBanner(Point middle)
{
    add(sprite("jingjichang_shenglibeijing_001.png"), {.at = middle, .anchor = kRight});
    add(mirroredSprite("jingjichang_shenglibeijing_001.png"), {.at = middle, .anchor = kLeft});
}

void FightBalancePanel2::EnableBtns(Menu& buttons)
{
    // Closed buildings leave no gap to fill at the right end only: the offsets stay fixed and the
    // shift depends on the count alone. With all four open it is 160, which puts the buttons at
    // -170, -60, 50 and 160. A fifth shortcut would need a sixth entry in kRowShifts.
    const float shift = kRowShifts[std::ranges::count_if(kShortcuts, isOpen)];
    for (const Shortcut& shortcut : kShortcuts) {
        if (isOpen(shortcut)) {
            // The handler may keep a reference to the shortcut, because kShortcuts has static
            // storage and outlives the buttons.
            m_shortcuts.push_back(
                buttons.add(button(shortcut.picture, [&shortcut] { follow(shortcut); }),
                            {.at = fromCenter(shift + shortcut.x, -150), .tag = shortcut.tag, .visible = false}));
        }
    }
    addBanner(fromCenter(0, -50));
    add(label(text("pvplostprompt_1"), 20), {.at = fromCenter(0, -50)});
}

// Drops the fractions of the position, so 512.5 becomes 512. The stamp itself uses z 1 and its
// fading copy z 0, which keeps the copy behind it.
Node* FightBalancePanel2::addStamp(int z)
{
    const Point place = fromCenter(0, 145);
    return add(sprite(isLost() ? "jingjichang_shibai_001.png" : "jingjichang_shengli_001.png"),
               {.at = {std::trunc(place.x), std::trunc(place.y)}, .z = z});
}

// The stamp waits 0.6 s unseen, shrinks from 3.35 times its size to normal in 0.3 s, and 0.2 s
// later hands over to BalanceAnimation().
void FightBalancePanel2::runBalanceAnimation()
{
    Node* stamp = addStamp(1);
    stamp->setTag(kStampTag);
    stamp->setScale(3.35f);
    stamp->setVisible(false);
    stamp->run(act::sequence(act::delay(0.6f), act::show(), act::spawn(act::fadeIn(0.3f), act::scaleTo(0.3f, 1)),
                             act::after(0.2f, [this] { BalanceAnimation(); })));
}

void FightBalancePanel2::BalanceAnimation()
{
    setBalnaceCharAni();
    // CharAnimation() starts the line and tells FailedButton() whether there is one, which settles
    // who brings in the back button.
    FailedButton(CharAnimation());
}

void FightBalancePanel2::setBalnaceCharAni()
{
    addStamp(0)->run(act::sequence(act::delay(0.05f), act::spawn(act::fadeOut(0.32f), act::scaleTo(0.32f, 1.6f)),
                                   act::removeSelf()));
}

// The coins appear in every line that reports a fight's reward, but a lost arena fight and a
// replayed report have fixed texts. Boss fights name the damage whether won or lost; the melee
// names its rounds only when won.
std::string FightBalancePanel2::resultLine() const
{
    const bool won = !isLost();
    const std::string coins = std::to_string(m_coins);
    switch (m_type) {
    case BalanceType::Arena: return won ? text("pvpwinprompt") + coins + text("pvpwinprompt2") : text("pvpwinprompt_2");
    case BalanceType::Boss:
        return text(won ? "pvpwinprompt4" : "pvpwinprompt3") + std::to_string(m_damage) + text("pvpwinprompt5") +
               coins + text("pvpwinprompt2");
    case BalanceType::Melee:
        return (won ? text("qunYingFightRes1") + std::to_string(m_rounds) + text("qunYingFightRes2")
                    : text("qunYingFightRes4")) +
               coins + text("qunYingFightRes3");
    case BalanceType::ArenaReport: return text(won ? "pvpwinprompt_1" : "pvpwinprompt_2");
    case BalanceType::Gate:
    case BalanceType::Tower: return won ? "" : text("pvplostprompt_2");
    case BalanceType::None: break;
    }
    return {};
}

bool FightBalancePanel2::CharAnimation()
{
    const std::string words = resultLine();
    if (words.empty())
        return false;
    ColorMultiLabel* line = richLabel({{words, kWhite}}, 20, 1000);
    add(line, {.at = fromCenter(-line->getWidth() / 2, 55)});
    line->showContentGradually([this] { CharAnimationFinish(); });
    return true;
}

void FightBalancePanel2::CharAnimationFinish()
{
    runButtonAppear(m_back, 0.05f);
}

// The shortcuts start 0.1 s apart: four of them at 0.15, 0.25, 0.35 and 0.45 s, and the back
// button then at 0.55 s. If a line is being revealed, the back button is left to
// CharAnimationFinish(), or it would be played in twice.
void FightBalancePanel2::FailedButton(bool lineShown)
{
    float delay = 0.15f;
    for (MenuItem* shortcut : m_shortcuts) {
        runButtonAppear(shortcut, delay);
        delay += 0.1f;
    }
    if (!lineShown)
        runButtonAppear(m_back, delay);
}

// Pops the button in from half size, past full size to 1.1, back to 0.9 and then to 1, which takes
// 0.32 s after the delay.
void FightBalancePanel2::runButtonAppear(MenuItem* item, float delay)
{
    item->setScale(0.5f);
    item->setOpacity(0);
    item->setVisible(true);
    item->run(act::sequence(act::delay(delay), act::spawn(act::fadeIn(0.12f), act::scaleTo(0.12f, 1.1f)),
                            act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1),
                            act::call([this, item] { callbackAppearButton(item); })));
}

// Every button ends its entrance here, but only the back button can trigger the automatic return,
// so the player still sees the whole board first.
void FightBalancePanel2::callbackAppearButton(const MenuItem* item)
{
    if (item == m_back && leavesByItself())
        menu_backItem();
}

void FightBalancePanel2::menu_backItem()
{
    SetPanelVisible(false);
    findAncestor<FightScene>()->setVisible(false);
    switch (m_type) {
    case BalanceType::Arena:
    case BalanceType::ArenaReport: return leaveBattle(kBackToArena);
    case BalanceType::Gate:
        leaveBattle(kBackToCampaign);
        // Sent after leaveBattle(), so that the campaign screen has been asked for before the gate
        // selection is to open on it.
        return notify(kShowGateSelection, {user().campaign.copyId, user().campaign.gateId});
    case BalanceType::Tower: return leaveBattle(kBackToTower);
    case BalanceType::Boss: return returnToBoss();
    case BalanceType::Melee: return ExitQunYingFightPlayback();
    case BalanceType::None: check(false, "FightBalancePanel2::menu_backItem");
    }
}

} // namespace wuxia
